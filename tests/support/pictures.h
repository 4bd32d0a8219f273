#pragma once

#include <cstdint>
#include <vector>

#include "common/byte_array.h"

// Small pictures for test textures, and their pixel data in every pixel
// format a pack can hold.
namespace quillet::test_support {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;  // row by row, top row first

  Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Squares of `cell` pixels in two colours.
Picture Checkerboard(int width, int height, int cell, Rgba first, Rgba second);
// Red across, green down, blue and alpha along the diagonal.
Picture Gradient(int width, int height);

// An 8-bit picture: palette indexes and a palette of 256 entries of 4 bytes
// (blue, green, red, alpha).
struct IndexedPicture {
  int width = 0;
  int height = 0;
  ByteArray indexes;
  ByteArray palette;
};

// Rings of colour around the centre, drawn with a 256-colour ramp.
IndexedPicture PaletteImage(int width, int height);

// The sizes of mipmap level `level`: each side halved and at least 1.
int LevelSide(int side, int level);
// The number of levels of a full chain down to 1 x 1.
int FullChainLevels(int width, int height);

enum class PixelFormat { kDxt1, kDxt2, kDxt3, kDxt4, kDxt5, kA8R8G8B8, kX8R8G8B8, kP8 };

bool IsDxt(PixelFormat format);

// The pixel data of a picture and its smaller levels (one level, or the full
// chain), level after level: DXT blocks of 4 x 4 pixels; blue, green, red,
// alpha for the 32-bit formats (alpha 255 for X8R8G8B8). DXT2 and DXT4 hold
// premultiplied colours.
ByteArray EncodePicture(const Picture& picture, PixelFormat format, bool mipmaps);
// The indexes of an 8-bit picture and its smaller levels.
ByteArray EncodeIndexed(const IndexedPicture& picture, bool mipmaps);

// The pitch (32-bit and P8) or the linear size (DXT) of level 0.
std::int32_t PitchOrLinearSize(PixelFormat format, int width, int height);

}  // namespace quillet::test_support
