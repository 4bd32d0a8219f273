#include "preview/sprite_image.h"

#include <squish.h>

#include <algorithm>
#include <array>

namespace quillet::preview {
namespace {

struct DxtDecoding {
  int squishFlags;
  bool premultiplied;  // the colours come already multiplied by their alpha
};

DxtDecoding DxtDecodingOf(TexelLayout layout) {
  switch (layout) {
    case TexelLayout::kDxt1:
      return {squish::kDxt1, false};
    case TexelLayout::kDxt3:
      return {squish::kDxt3, false};
    case TexelLayout::kDxt3Premult:
      return {squish::kDxt3, true};
    case TexelLayout::kDxt5:
      return {squish::kDxt5, false};
    default:
      return {squish::kDxt5, true};
  }
}

// One pixel of straight blue, green, red, alpha into the image.
void PutPixel(std::uint8_t* out, std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a,
              bool multiplied) {
  out[0] = multiplied ? b : MulByte(b, a);
  out[1] = multiplied ? g : MulByte(g, a);
  out[2] = multiplied ? r : MulByte(r, a);
  out[3] = a;
}

void DecodeDxt(const Surface& level, SpriteImage& image) {
  const DxtDecoding decoding = DxtDecodingOf(level.FormatInfo().layout);
  const std::size_t blockBytes = static_cast<std::size_t>(level.FormatInfo().blockBytes);
  const int across = (level.Width() + 3) / 4;
  const int down = (level.Height() + 3) / 4;
  const std::uint8_t* block = level.Bytes().data();
  std::array<std::uint8_t, 64> rgba{};
  for (int by = 0; by < down; ++by) {
    for (int bx = 0; bx < across; ++bx, block += blockBytes) {
      squish::Decompress(rgba.data(), block, decoding.squishFlags);
      // Blocks at the right and bottom edges may reach past the picture.
      const int rows = std::min(4, level.Height() - by * 4);
      const int columns = std::min(4, level.Width() - bx * 4);
      for (int y = 0; y < rows; ++y) {
        std::uint8_t* out =
            image.bgra.data() + (static_cast<std::size_t>(by * 4 + y) * level.Width() + bx * 4) * 4;
        for (int x = 0; x < columns; ++x, out += 4) {
          const std::uint8_t* in = rgba.data() + (y * 4 + x) * 4;
          PutPixel(out, in[2], in[1], in[0], in[3], decoding.premultiplied);
        }
      }
    }
  }
}

void DecodeBgra(const Surface& level, SpriteImage& image, bool opaque) {
  const std::uint8_t* in = level.Bytes().data();
  std::uint8_t* out = image.bgra.data();
  const std::size_t pixels = image.bgra.size() / 4;
  for (std::size_t i = 0; i < pixels; ++i, in += 4, out += 4) {
    PutPixel(out, in[0], in[1], in[2], opaque ? std::uint8_t{255} : in[3], false);
  }
}

}  // namespace

SpriteImage DecodeForSprite(const Surface& level) {
  SpriteImage image{level.Width(), level.Height(), {}};
  image.bgra.resize(static_cast<std::size_t>(level.Width()) * static_cast<std::size_t>(level.Height()) * 4);
  switch (level.FormatInfo().layout) {
    case TexelLayout::kBgra:
      DecodeBgra(level, image, false);
      break;
    case TexelLayout::kBgrx:
      DecodeBgra(level, image, true);
      break;
    case TexelLayout::kDxt1:
    case TexelLayout::kDxt3:
    case TexelLayout::kDxt5:
    case TexelLayout::kDxt3Premult:
    case TexelLayout::kDxt5Premult:
      DecodeDxt(level, image);
      break;
    case TexelLayout::kNone:
      break;  // a depth surface has no colours: the image stays transparent
  }
  return image;
}

}  // namespace quillet::preview
