#include "preview/d3d_sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "preview/d3d_error.h"
#include "preview/d3d_root.h"

namespace quillet::preview {
namespace {

inline constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Which column (or row) of the picture each pixel of the target shows: the
// picture pixel under the target pixel's centre.
std::vector<int> SourceIndexes(int pictureSide, float scale, int targetSide) {
  const double extent = std::ceil(static_cast<double>(pictureSide) * scale);
  const int count = static_cast<int>(std::min<double>(extent, targetSide));
  std::vector<int> indexes(static_cast<std::size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    const int source = static_cast<int>((static_cast<double>(i) + 0.5) / scale);
    indexes[static_cast<std::size_t>(i)] = std::min(pictureSide - 1, source);
  }
  return indexes;
}

// The colour's bytes in the picture's order: blue, green, red, alpha.
std::array<std::uint8_t, 4> ModulationBytes(std::uint32_t colour) {
  const auto byte = [colour](int shift) { return static_cast<std::uint8_t>((colour >> shift) & 0xFFu); };
  return {byte(0), byte(8), byte(16), byte(24)};
}

// `source` (multiplied by its alpha) over the blue, green and red of `target`.
inline void BlendPixel(const std::uint8_t* source, std::uint8_t* target) {
  const unsigned alpha = source[3];
  if ((alpha | source[0] | source[1] | source[2]) == 0) return;  // fully transparent
  if (alpha == 255) {
    target[0] = source[0];
    target[1] = source[1];
    target[2] = source[2];
    return;
  }
  const unsigned rest = 255 - alpha;
  for (int c = 0; c < 3; ++c) {
    // Colours larger than their alpha (DXT2 and DXT4 may hold them) add light.
    target[c] = static_cast<std::uint8_t>(std::min(255u, unsigned{source[c]} + MulByte(target[c], rest)));
  }
}

}  // namespace

void D3DSprite::Prepare(const D3DTexture& texture) {
  if (decodedStamp_ == texture.ContentStamp()) return;
  decoded_ = DecodeForSprite(texture.Texture().front());
  decodedStamp_ = texture.ContentStamp();
}

void D3DSprite::Begin() { drawing_ = true; }

void D3DSprite::End() { drawing_ = false; }

void D3DSprite::Draw(const D3DTexture& texture, Scaling scaling, std::uint32_t colour) {
  if (!drawing_) throw D3DError(D3DFailure::kNotDrawing, "a sprite drew outside Begin and End");
  Surface* target = root_->Device().RenderTarget();
  if (target == nullptr) throw D3DError(D3DFailure::kNotInitialised, "no render target to draw into");
  Prepare(texture);
  if (!(scaling.x > 0.0f && scaling.y > 0.0f && std::isfinite(scaling.x) && std::isfinite(scaling.y))) return;

  const std::vector<int> columns = SourceIndexes(decoded_.width, scaling.x, target->Width());
  const std::vector<int> rows = SourceIndexes(decoded_.height, scaling.y, target->Height());
  const std::array<std::uint8_t, 4> modulation = ModulationBytes(colour);
  const bool modulate = colour != kOpaqueWhite;
  std::uint8_t* const targetBytes = target->Bytes().data();
  const std::size_t targetStride = static_cast<std::size_t>(target->Width()) * 4;
  const std::size_t pictureStride = static_cast<std::size_t>(decoded_.width) * 4;

  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::uint8_t* pictureRow = decoded_.bgra.data() + static_cast<std::size_t>(rows[y]) * pictureStride;
    std::uint8_t* out = targetBytes + y * targetStride;
    for (const int column : columns) {
      const std::uint8_t* source = pictureRow + static_cast<std::size_t>(column) * 4;
      if (modulate) {
        // Colours already multiplied by alpha take the colour's alpha too.
        std::array<std::uint8_t, 4> pixel{};
        for (int c = 0; c < 3; ++c) pixel[c] = MulByte(MulByte(source[c], modulation[c]), modulation[3]);
        pixel[3] = MulByte(source[3], modulation[3]);
        BlendPixel(pixel.data(), out);
      } else {
        BlendPixel(source, out);
      }
      out += 4;
    }
  }
}

}  // namespace quillet::preview
