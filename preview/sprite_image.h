#pragma once

#include <cstdint>

#include "preview/d3d_surface.h"
#include "preview/pixel_buffer.h"

namespace quillet::preview {

// A texture level as a sprite draws it: 4 bytes a pixel, blue, green, red
// and alpha, the colours already multiplied by the alpha, row after row.
struct SpriteImage {
  int width = 0;
  int height = 0;
  // width x height x 4 bytes; every one is written by the decoding.
  PixelBuffer bgra;
  // Some colour is larger than its alpha (DXT2 and DXT4 data may be so).
  bool overbright = false;

  const std::uint8_t* Row(int y) const { return bgra.Data() + static_cast<std::size_t>(y) * width * 4; }
};

// Decodes a texture level: DXT blocks as the conversions decode them (DXT1 with its 1-bit
// alpha; DXT2 and DXT4 as DXT3 and DXT5 whose colours are already
// multiplied), A8R8G8B8 as it stands, X8R8G8B8 with alpha 255. Reads only the
// level's own bytes. Throws std::bad_alloc.
SpriteImage DecodeForSprite(const Surface& level);

}  // namespace quillet::preview
