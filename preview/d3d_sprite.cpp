#include "preview/d3d_sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "preview/d3d_error.h"
#include "preview/d3d_root.h"
#include "preview/pixel_math.h"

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
    // Limited before it becomes an int: a tiny scale puts it far past any int.
    const double source = (static_cast<double>(i) + 0.5) / scale;
    indexes[static_cast<std::size_t>(i)] = static_cast<int>(std::min<double>(pictureSide - 1, source));
  }
  return indexes;
}

// A premultiplied pixel multiplied by a colour (0xAARRGGBB): each colour by
// the colour's own and by its alpha, the alpha by its alpha.
std::uint32_t Modulated(std::uint32_t source, std::uint32_t colour) {
  const unsigned alpha = colour >> 24;
  std::uint32_t result = std::uint32_t{pixel::MulByte(source >> 24, alpha)} << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint8_t tinted = pixel::MulByte((source >> shift) & 0xFFu, (colour >> shift) & 0xFFu);
    result |= std::uint32_t{pixel::MulByte(tinted, alpha)} << shift;
  }
  return result;
}

// `source` over the pixel at `target`, whose fourth byte (the unused byte of
// X8R8G8B8) is 255 and stays so.
inline void BlendPixel(std::uint32_t source, std::uint8_t* target, bool overbright) {
  const std::uint32_t below = pixel::Load(target);
  pixel::Store(target, overbright ? pixel::OverSaturating(source, below) : pixel::Over(source, below));
}

// `count` pixels of a picture row over a target row, one to one. Without
// branches per pixel: an opaque or a transparent pixel costs what any other
// does, and pictures whose alpha varies from pixel to pixel draw as fast.
void BlendRow(const std::uint8_t* source, std::uint8_t* target, std::size_t count, bool overbright) {
  if (overbright) {
    for (std::size_t i = 0; i < count; ++i, source += 4, target += 4) {
      pixel::Store(target, pixel::OverSaturating(pixel::Load(source), pixel::Load(target)));
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i, source += 4, target += 4) {
    pixel::Store(target, pixel::Over(pixel::Load(source), pixel::Load(target)));
  }
}

// A picture row over a target row through a column map and a colour.
void BlendMappedRow(const std::uint8_t* source, const std::vector<int>& columns, std::uint32_t colour,
                    bool overbright, std::uint8_t* target) {
  for (const int column : columns) {
    const std::uint32_t value = pixel::Load(source + static_cast<std::size_t>(column) * 4);
    BlendPixel(colour == kOpaqueWhite ? value : Modulated(value, colour), target, overbright);
    target += 4;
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
  const bool oneToOne = scaling.x == 1.0f && scaling.y == 1.0f && colour == kOpaqueWhite;
  std::uint8_t* const targetBytes = target->Bytes().data();
  const std::size_t targetStride = static_cast<std::size_t>(target->Width()) * 4;

  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::uint8_t* pictureRow = decoded_.Row(rows[y]);
    std::uint8_t* out = targetBytes + y * targetStride;
    if (oneToOne) {
      BlendRow(pictureRow, out, columns.size(), decoded_.overbright);
    } else {
      BlendMappedRow(pictureRow, columns, colour, decoded_.overbright, out);
    }
  }
}

}  // namespace quillet::preview
