/*
 * Checks sizes and formats against the format table and the adapter before surfaces are made or
 * parameters stored. The constructor and Reset share one back buffer check, CreateSurface and
 * CreateTextureLevels one size and format check, so a refused request throws D3DError before
 * anything is allocated or replaced. Clearing needs SetRenderTarget first: Clear writes straight
 * into the bytes of the surfaces set there. Reset unsets them, so they must be set again before
 * the next Clear.
 */
#include "preview/d3d_device.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "preview/d3d_error.h"

namespace quillet::preview {
namespace {

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Fills `bytes` with copies of `pattern`, doubling what is written each step.
void FillPattern(std::span<std::uint8_t> bytes, const std::array<std::uint8_t, 4>& pattern) {
  const std::size_t total = bytes.size();
  const std::size_t first = std::min(total, pattern.size());
  std::memcpy(bytes.data(), pattern.data(), first);
  // Each pass copies the part already filled, so source and destination never overlap, as memcpy
  // requires; the minimum stops the last pass at the end. For 20 bytes, done goes 4, 8, 16, 20.
  for (std::size_t done = first; done < total;) {
    const std::size_t step = std::min(done, total - done);
    std::memcpy(bytes.data() + done, bytes.data(), step);
    done += step;
  }
}

// The bytes of one pixel of `colour` (0xAARRGGBB) in a colour format. The
// unused byte of X8R8G8B8 is written as 255, so that the surface reads as an
// opaque picture wherever it is shown.
std::array<std::uint8_t, 4> ColourBytes(std::uint32_t colour, TexelLayout layout) {
  const auto byte = [colour](int shift) { return static_cast<std::uint8_t>((colour >> shift) & 0xFFu); };
  // Lowest byte first, which puts blue first in memory: 0x80102030 becomes 30 20 10 80, or 30 20
  // 10 FF for kBgrx.
  return {byte(0), byte(8), byte(16), layout == TexelLayout::kBgrx ? std::uint8_t{255} : byte(24)};
}

// Together with UsageOf this gives the pair that CheckDeviceFormat takes: depth asks for a surface
// with depth-stencil usage, a texture for a texture without usage, any other use for a surface
// without usage.
std::int32_t ResourceOf(FormatUse use) {
  return use == FormatUse::kTexture ? kResourceTexture : kResourceSurface;
}
std::int32_t UsageOf(FormatUse use) { return use == FormatUse::kDepth ? kUsageDepthStencil : kUsageNone; }

}  // namespace

D3DDevice::D3DDevice(std::shared_ptr<const D3DAdapter> adapter, std::int32_t deviceType,
                     const PresentParams& params)
    : adapter_(std::move(adapter)), deviceType_(deviceType) {
  if (!adapter_->HasDeviceType(deviceType)) {
    throw D3DError(D3DFailure::kNoDeviceType,
                   "the adapter has no device of type " + std::to_string(deviceType));
  }
  // CheckParams reads adapter_ and deviceType_, so both must be set by now; params_ is stored only
  // once it passes.
  CheckParams(params);
  params_ = params;
}

void D3DDevice::CheckParams(const PresentParams& params) const {
  const SurfaceFormatInfo* info = FindSurfaceFormat(params.backBufferFormat);
  if (info == nullptr || !info->renderTarget ||
      !adapter_->CheckDeviceFormat(deviceType_, adapter_->DisplayFormat(), kUsageNone, kResourceSurface,
                                   params.backBufferFormat)) {
    throw D3DError(D3DFailure::kNoDisplayFormat,
                   "the device cannot draw in format " + std::to_string(params.backBufferFormat));
  }
}

const SurfaceFormatInfo& D3DDevice::CheckSurface(int width, int height, D3DFormat format,
                                                 FormatUse use) const {
  if (width <= 0 || height <= 0) {
    throw D3DError(D3DFailure::kInvalidSize, "a surface of " + SizeText(width, height) + " pixels");
  }
  const int maxSide = adapter_->MaxSurfaceSide();
  if (width > maxSide || height > maxSide) {
    throw D3DError(D3DFailure::kTooLarge, "a surface of " + SizeText(width, height) +
                                              " pixels is larger than " + SizeText(maxSide, maxSide));
  }
  const SurfaceFormatInfo* info = FindSurfaceFormat(format);
  // The null test must stay first, since FormatAllows dereferences info; the adapter is asked only
  // about formats the table allows for this use.
  if (info == nullptr || !FormatAllows(*info, use) ||
      !adapter_->CheckDeviceFormat(deviceType_, adapter_->DisplayFormat(), UsageOf(use), ResourceOf(use),
                                   format)) {
    throw D3DError(D3DFailure::kUnsupportedFormat,
                   "the device does not take format " + std::to_string(format));
  }
  return *info;
}

std::shared_ptr<Surface> D3DDevice::CreateSurface(int width, int height, D3DFormat format,
                                                  FormatUse use) const {
  return std::make_shared<Surface>(width, height, CheckSurface(width, height, format, use));
}

std::vector<Surface> D3DDevice::CreateTextureLevels(int width, int height, int levels,
                                                    D3DFormat format) const {
  const SurfaceFormatInfo& info = CheckSurface(width, height, format, FormatUse::kTexture);
  const int fullChain = FullChainLevels(width, height);
  if (levels < 0 || levels > fullChain) {
    throw D3DError(D3DFailure::kTooManyLevels, std::to_string(levels) + " mipmap levels for a texture of " +
                                                   SizeText(width, height) + " pixels");
  }
  // Zero passes the range check above and stands for the full chain; the result holds one surface
  // per level, level 0 first.
  const int count = levels == 0 ? fullChain : levels;
  std::vector<Surface> surfaces;
  surfaces.reserve(static_cast<std::size_t>(count));
  for (int level = 0; level < count; ++level) {
    surfaces.emplace_back(LevelSide(width, level), LevelSide(height, level), info);
  }
  return surfaces;
}

void D3DDevice::SetRenderTarget(std::shared_ptr<Surface> target, std::shared_ptr<Surface> depth) {
  // Shared ownership keeps both surfaces alive while they are set, even after the caller lets go
  // of them.
  target_ = std::move(target);
  depth_ = std::move(depth);
}

void D3DDevice::Clear(std::uint32_t colour) {
  if (target_ == nullptr) throw D3DError(D3DFailure::kNotInitialised, "no render target to clear");
  FillPattern(target_->Bytes(), ColourBytes(colour, target_->FormatInfo().layout));
  // Depth 0 and stencil 0 are zero bytes in every depth format.
  if (depth_ != nullptr) std::ranges::fill(depth_->Bytes(), std::uint8_t{0});
}

void D3DDevice::Reset(const PresentParams& params) {
  // A refused format throws here, leaving the old parameters and render target in place.
  CheckParams(params);
  params_ = params;
  SetRenderTarget(nullptr, nullptr);
}

}  // namespace quillet::preview
