#pragma once

#include <string>

#include "pack_builder.h"

namespace quillet::test_support {

// The platforms of the test packs, by the codes their packs carry.
inline constexpr int kPlatformXbox = 3;
inline constexpr int kPlatformPc4 = 4;  // PC, of the first game
inline constexpr int kPlatformPc5 = 5;  // PC, of the later games
inline constexpr int kPlatforms[] = {kPlatformXbox, kPlatformPc4, kPlatformPc5};

// A small pack with textures of every pixel format the platform uses: on PC
// DXT1 (plain and with alpha) to DXT5, A8R8G8B8, X8R8G8B8 and P8 (with
// mipmaps); on the Xbox P8 (square, with and without mipmaps), DXT1, DXT3
// and one texture of an unknown Xbox format. Sizes vary, square, wide and
// tall; names include a Windows-1252 letter and one of 24 characters.
PackLayout SamplePack(int platform, Storage storage, BlockKind block = BlockKind::kStored);

// A pack whose textures (every format the platform uses, sizes that differ,
// with and without mipmaps) confirm bytes that follow their size: byte 0 of
// TexF5 holds log2 of the width, byte 1 log2 of the height, byte 2 the level
// count (byte 3 is 0x5A), and byte 0 of FmtD2 the level count too. The
// texture `stray`, where not -1, holds 0x77 in byte 0 of TexF5 instead.
PackLayout SizeFollowingPack(int platform, Storage storage, int stray = -1);
// The value of TexF5 such a texture holds.
std::int32_t SizeFollowingValue(int width, int height, bool mipmaps);

// A readable name for a test parameter, such as "Pc5Affix", and with the
// kind of its blocks, such as "Pc5AffixLz".
std::string LayoutName(int platform, Storage storage);
std::string SampleName(int platform, Storage storage, BlockKind block);

}  // namespace quillet::test_support
