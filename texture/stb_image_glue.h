#pragma once

#include <cstdint>

#include "common/byte_array.h"

// The few calls of the stb single-file libraries that the conversions make,
// kept behind functions of our own so that their implementation is compiled
// once (stb_glue.cpp) and with the decoders it needs only.
namespace quillet::stb {

struct ImageInfo {
  bool recognised = false;
  int width = 0;
  int height = 0;
};

// The size of the picture in a PNG, TGA, BMP or JPEG file, from its header.
ImageInfo ReadInfo(ByteSpan file);
// The pixels as RGBA, or null; free them with FreeImage.
std::uint8_t* LoadRgba(ByteSpan file, int& width, int& height);
void FreeImage(std::uint8_t* pixels);
// Why the last LoadRgba of this thread failed, in the decoder's words; empty
// when it gave none.
const char* FailureReason();

// A PNG file of RGBA pixels, rows from the top; empty when it cannot be made.
ByteArray WritePng(const std::uint8_t* rgba, int width, int height);

// Scales RGBA pixels in linear light, colour weighted by alpha (sRGB colour,
// linear alpha), with the edges clamped. False when the scaler fails.
bool ResizeSrgb(const std::uint8_t* input, int inputWidth, int inputHeight, std::uint8_t* output,
                int outputWidth, int outputHeight);

// The colour half of a DXT block (8 bytes, four colours) for 16 RGBA pixels,
// with the encoder's refinement steps; alpha is not looked at.
void CompressDxtColour(std::uint8_t* block, const std::uint8_t* rgba);

}  // namespace quillet::stb
