#pragma once

#include <cstdint>
#include <vector>

#include "preview/d3d_surface.h"

namespace quillet::preview {

// A texture level as a sprite draws it: 4 bytes a pixel, blue, green, red
// and alpha, the colours already multiplied by the alpha, row after row.
struct SpriteImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bgra;
};

// a × b / 255, rounded, for bytes.
constexpr std::uint8_t MulByte(unsigned a, unsigned b) {
  const unsigned product = a * b + 128;
  return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}
static_assert(MulByte(255, 255) == 255 && MulByte(255, 0) == 0 && MulByte(128, 255) == 128 &&
              MulByte(10, 128) == 5);

// Decodes a texture level: DXT blocks through libsquish (DXT1 with its 1-bit
// alpha; DXT2 and DXT4 as DXT3 and DXT5 whose colours are already
// multiplied), A8R8G8B8 as it stands, X8R8G8B8 with alpha 255. Reads only the
// level's own bytes.
SpriteImage DecodeForSprite(const Surface& level);

}  // namespace quillet::preview
