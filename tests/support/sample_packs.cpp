/*
 * Makes ready-made pack descriptions and matching names; the bytes come later, when a caller hands
 * a description to BuildPack or PackBytes. One pack covers a spread of formats and sizes, the
 * other reuses its header fields but holds textures whose kept values are computed from their
 * dimensions. Platform 3 gets the Xbox texture list, and any other number gets the PC one. The
 * functions share no state, so each call gives a fresh description that callers may alter.
 */
#include "sample_packs.h"

#include <vector>

namespace quillet::test_support {

// The block kind is set on every texture whatever the storage, so a plain pack carries it too.
PackLayout SamplePack(int platform, Storage storage, BlockKind block) {
  PackLayout layout;
  layout.platform = platform;
  layout.storage = storage;
  layout.identifier = platform == 3 ? "XboxTexturePack" : "TexturePack";
  // Differs by platform: 3 gives 0x8000ABD0, 4 gives 0x8000ABD1.
  layout.hash = 0x8000ABCDu + static_cast<std::uint32_t>(platform);
  if (platform == 3) {
    layout.textures = {
        MakeTexture("ROAD_P8", 0x11110001, PixelFormat::kP8, 32, 32, true),
        MakeTexture("SIGN_P8_FLAT", 0x11110002, PixelFormat::kP8, 16, 16, false),
        MakeTexture("SKY_DXT1", 0x91110003, PixelFormat::kDxt1, 64, 32, true, Pattern::kGradient),
        MakeTexture("CAR_DXT3", 0x11110004, PixelFormat::kDxt3, 16, 64, false),
        MakeTexture("ODD_FORMAT", 0x11110005, PixelFormat::kDxt1, 8, 8, false),
    };
    // Relies on ODD_FORMAT staying last: its pixels are DXT1 but the Xbox format code written is
    // 13.
    layout.textures.back().formatCode = 13;
  } else {
    // The list mixes mipmapped and single-level textures, and one name has a two-byte UTF-8
    // character that becomes one byte in the file.
    layout.textures = {
        MakeTexture("DXT1_CHECKER", 0x22220001, PixelFormat::kDxt1, 32, 32, true),
        MakeTexture("DXT1_ALPHA", 0x22220002, PixelFormat::kDxt1, 16, 8, false, Pattern::kGradient),
        MakeTexture("DXT2_PREMULTIPLIED", 0xA2220003, PixelFormat::kDxt2, 8, 16, false, Pattern::kGradient),
        MakeTexture("DXT3", 0x22220004, PixelFormat::kDxt3, 16, 16, true),
        MakeTexture("DXT4", 0x22220005, PixelFormat::kDxt4, 4, 4, false, Pattern::kGradient),
        MakeTexture("DXT5_GRADIENT_NAME_24_CH", 0x22220006, PixelFormat::kDxt5, 64, 16, true,
                    Pattern::kGradient),
        MakeTexture("ARGB_Caf\xC3\xA9", 0x22220007, PixelFormat::kA8R8G8B8, 8, 8, true, Pattern::kGradient),
        MakeTexture("XRGB", 0x22220008, PixelFormat::kX8R8G8B8, 4, 2, false),
        MakeTexture("P8_RINGS", 0x22220009, PixelFormat::kP8, 32, 16, true),
    };
    // Index 1 is DXT1_ALPHA, so entries added before it would move the flag to another texture.
    layout.textures[1].dxt1Alpha = true;
  }
  for (TextureLayout& texture : layout.textures) texture.block = block;
  return layout;
}

namespace {

// Rounds down for sides that are not powers of two (48 gives 5), and gives 0 for 1 or less.
int Log2(int side) {
  int log = 0;
  while ((side >> log) > 1) ++log;
  return log;
}

}  // namespace

// One byte each, from the lowest: log2 of width, log2 of height, level count, then a constant
// 0x5A. A 64 x 32 picture with mipmaps has 7 levels and gives 0x5A070506.
std::int32_t SizeFollowingValue(int width, int height, bool mipmaps) {
  const int levels = mipmaps ? FullChainLevels(width, height) : 1;
  return Log2(width) | (Log2(height) << 8) | (levels << 16) | (0x5A << 24);
}

// `stray` is the index of the one texture whose value breaks the rule; an index outside the list,
// such as -1, leaves them all consistent.
PackLayout SizeFollowingPack(int platform, Storage storage, int stray) {
  PackLayout layout = SamplePack(platform, storage, BlockKind::kLz);
  struct Shape {
    const char* name;
    PixelFormat format;
    int width, height;
    bool mipmaps;
  };
  const std::vector<Shape> shapes =
      platform == 3 ? std::vector<Shape>{{"ROAD_P8", PixelFormat::kP8, 32, 32, true},
                                         {"SIGN_P8", PixelFormat::kP8, 16, 8, false},
                                         {"SKY_DXT1", PixelFormat::kDxt1, 64, 32, true},
                                         {"CAR_DXT3", PixelFormat::kDxt3, 16, 64, false}}
                    : std::vector<Shape>{{"DXT1_FULL", PixelFormat::kDxt1, 32, 32, true},
                                         {"DXT5_WIDE", PixelFormat::kDxt5, 64, 16, true},
                                         {"ARGB_FLAT", PixelFormat::kA8R8G8B8, 8, 8, false},
                                         {"P8_RINGS", PixelFormat::kP8, 32, 16, true},
                                         {"XRGB_TALL", PixelFormat::kX8R8G8B8, 4, 16, false}};
  layout.textures.clear();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    TextureLayout texture = MakeTexture(shape.name, 0x44440001u + static_cast<std::uint32_t>(i), shape.format,
                                        shape.width, shape.height, shape.mipmaps);
    texture.block = BlockKind::kLz;
    // Set after MakeTexture, which fills the kept values with its own.
    texture.kept.texF2to9[3] = SizeFollowingValue(shape.width, shape.height, shape.mipmaps);  // TexF5
    // Replaces only the width byte: for a 32 x 32 full chain, 0x5A060505 becomes 0x5A060577.
    if (static_cast<int>(i) == stray) texture.kept.texF2to9[3] = (texture.kept.texF2to9[3] & ~0xFF) | 0x77;
    texture.kept.fmtD2 = shape.mipmaps ? FullChainLevels(shape.width, shape.height) : 1;
    layout.textures.push_back(std::move(texture));
  }
  return layout;
}

std::string LayoutName(int platform, Storage storage) {
  std::string name = (platform == 3 ? "Xbox" : "Pc") + std::to_string(platform);
  name += storage == Storage::kPlain        ? "Plain"
          : storage == Storage::kCompressed ? "Compressed"
          : storage == Storage::kAffix      ? "Affix"
                                            : "Headerless";
  return name;
}

// Plain packs leave the block kind out, so those differing only in it share a name, and files
// named from it would overwrite each other.
std::string SampleName(int platform, Storage storage, BlockKind block) {
  std::string name = LayoutName(platform, storage);
  if (storage != Storage::kPlain) {
    name += block == BlockKind::kStored ? "Stored" : block == BlockKind::kLz ? "Lz" : "Huffman";
  }
  return name;
}

}  // namespace quillet::test_support
