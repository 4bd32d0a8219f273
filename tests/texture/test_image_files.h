#pragma once

// Picture files of every kind the import reads, written by small encoders of
// our own (PNG with stored deflate blocks, TGA, BMP) and by stb's JPEG writer,
// so that the tests need no picture from anywhere else.

#include <cstdint>

#include "common/byte_array.h"
#include "texture/rgba_image.h"

namespace quillet::test_support {

enum class PngColour { kGrey, kGreyAlpha, kRgb, kRgba, kPalette };

// A PNG file of the picture. Grey kinds take the red channel; kinds without
// alpha drop it; a palette file holds the picture's distinct colours (at most
// 256) with their alpha in a tRNS chunk. A depth of 16 stores every sample as
// v * 257, which readers bring back to v.
ByteArray Png(const RgbaImage& image, PngColour colour, int bitDepth = 8);

// A TGA file: 24 or 32 bits a pixel, plain or run-length encoded, rows from
// the top or from the bottom.
ByteArray Tga(const RgbaImage& image, bool alpha, bool runLength, bool topOrigin);

// A BMP file of 24 bits (no alpha) or 32 bits with an alpha mask.
ByteArray Bmp(const RgbaImage& image, bool alpha);

// A JPEG file of the picture's colours at the given quality.
ByteArray Jpeg(const RgbaImage& image, int quality);

// Test pictures: colours that change across and down, and alpha that is 255,
// only 0 or 255 (cut-outs), or any value (soft shapes).
enum class AlphaCase { kOpaque, kCutOut, kSoft };
RgbaImage TestPicture(std::int32_t width, std::int32_t height, AlphaCase alpha, bool grey = false);

// A picture with `colours` distinct colours (up to 1024) in a repeating order.
RgbaImage FewColours(std::int32_t width, std::int32_t height, int colours);

}  // namespace quillet::test_support
