#pragma once

#include <string>

#include "pack_builder.h"

namespace quillet::test_support {

// A small pack with textures of every pixel format the platform uses: on PC
// DXT1 (plain and with alpha) to DXT5, A8R8G8B8, X8R8G8B8 and P8 (with
// mipmaps); on the Xbox P8 (square, with and without mipmaps), DXT1, DXT3
// and one texture of an unknown Xbox format. Sizes vary, square, wide and
// tall; names include a Windows-1252 letter and one of 24 characters.
PackLayout SamplePack(int platform, Storage storage, BlockKind block = BlockKind::kStored);

// A readable name for a test parameter, such as "Pc5AffixLz".
std::string SampleName(int platform, Storage storage, BlockKind block);

}  // namespace quillet::test_support
