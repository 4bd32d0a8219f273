/*
 * Keeps a texture's levels in memory and moves raw bytes in and out of them. Init supplies the
 * root, Create the levels, and only then do SetData and GetData work. Create and SetData each take
 * a new stamp, by which a sprite notices that its decoded picture is out of date.
 */
#include "preview/d3d_texture.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "preview/d3d_error.h"
#include "preview/d3d_root.h"

namespace quillet::preview {
namespace {

// Counts from 1 across all textures, which leaves 0 for one never created.
std::uint64_t NextStamp() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

void D3DTexture::Init(std::shared_ptr<D3DRoot> root) { root_ = std::move(root); }

void D3DTexture::Create(std::int32_t width, std::int32_t height, std::int32_t mipLevels, D3DFormat format) {
  if (root_ == nullptr) throw D3DError(D3DFailure::kNotInitialised, "the texture has no device");
  // Comes before the other assignments, so a throw here leaves size, format and stamp matching the
  // old levels.
  levels_ = root_->Device().CreateTextureLevels(width, height, mipLevels, format);
  width_ = width;
  height_ = height;
  mipLevels_ = mipLevels;
  format_ = format;
  stamp_ = NextStamp();
}

const std::vector<Surface>& D3DTexture::Texture() const {
  if (levels_.empty()) throw D3DError(D3DFailure::kNotInitialised, "the texture was not created");
  return levels_;
}

std::size_t D3DTexture::LevelsCopied() const {
  // A texture made with the full chain is filled and read at its top level only.
  return mipLevels_ == 0 ? 1 : static_cast<std::size_t>(mipLevels_);
}

void D3DTexture::SetData(ByteSpan data) {
  if (levels_.empty()) throw D3DError(D3DFailure::kNotInitialised, "the texture was not created");
  std::size_t offset = 0;
  for (std::size_t level = 0; level < LevelsCopied(); ++level) {
    const std::span<std::uint8_t> bytes = levels_[level].Bytes();
    // offset never passes data.size(), so the subtraction cannot wrap. With levels of 16 and 4
    // bytes and 18 bytes of data, the second level takes 2 bytes and has 2 zeroed.
    const std::size_t take = std::min(bytes.size(), data.size() - offset);
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(offset), take, bytes.begin());
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(take), bytes.end(), std::uint8_t{0});
    offset += take;
  }
  stamp_ = NextStamp();
}

ByteArray D3DTexture::GetData() const {
  const std::vector<Surface>& levels = Texture();
  const std::size_t count = LevelsCopied();
  const std::size_t top = levels.front().Bytes().size();
  // Twice the top level is not always enough: DXT1 at 4 x 4 with three levels needs 8 bytes for
  // each, so a capacity of 16 leaves out the third.
  const std::size_t capacity = count == 1 ? top : 2 * top;
  ByteArray result;
  result.reserve(capacity);
  for (std::size_t level = 0; level < count; ++level) {
    const std::span<const std::uint8_t> bytes = levels[level].Bytes();
    if (bytes.size() > capacity - result.size()) break;
    result.insert(result.end(), bytes.begin(), bytes.end());
  }
  return result;
}

}  // namespace quillet::preview
