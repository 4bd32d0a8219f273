#pragma once

#include "pack/pack_reader.h"
#include "pack/tpk_texture.h"

namespace quillet {

// The per-texture records, read at the reader's position. They serve the
// texture header and format record chunks and the header copy that ends a
// decoded block.

// 124 bytes: names, offsets, lengths, size and the values kept unchanged.
void ReadTextureHeader(PackReader& in, CTpkTexture& texture);
// 32 bytes (PC platforms).
void ReadPcFormatRecord(PackReader& in, CTpkTexture& texture);
// 60 bytes (Xbox); the pixel format follows from the Xbox format code.
void ReadXboxFormatRecord(PackReader& in, CTpkTexture& texture);
// One entry of the compressed-block list: 20 bytes, 24 where the platform
// keeps each block's decoded length.
void ReadCompressedEntry(PackReader& in, CTpkTexture& texture, bool withDecompLength);

}  // namespace quillet
