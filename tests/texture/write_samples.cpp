// Writes DDS and BMP files of known pictures through the export code, and a
// manifest that says what each file must show, for check_interop.py to open
// with other programs' readers.
//
//   write_samples OUTPUT_FOLDER
//
// Every picture is built from colours that all block decoders give exactly
// (5:6:5 endpoints of 0 or full intensity, DXT block indexes 0 and 1 only,
// alpha levels that 4-bit and interpolated alpha hold exactly), so each
// reader must give back the very same pixels.

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/byte_array.h"
#include "common/le_writer.h"
#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "texture/bmp_export.h"
#include "texture/dds_export.h"
#include "texture/png_export.h"

namespace quillet {
namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

// What a reader must show: the top level, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
};

struct Sample {
  std::string file;
  std::string kind;  // what check_interop.py looks up in its table of readers
  Picture picture;
  bool alphaChecked;  // whether the file's alpha channel is defined
};

// ---- DXT blocks --------------------------------------------------------------

struct Colour565 {
  std::uint16_t bits;
  Rgba rgba;
};

constexpr Colour565 kBlack = {0x0000, {0, 0, 0, 255}};
constexpr Colour565 kWhite = {0xFFFF, {255, 255, 255, 255}};
constexpr Colour565 kRed = {0xF800, {255, 0, 0, 255}};
constexpr Colour565 kGreen = {0x07E0, {0, 255, 0, 255}};
constexpr Colour565 kBlue = {0x001F, {0, 0, 255, 255}};
constexpr Colour565 kYellow = {0xFFE0, {255, 255, 0, 255}};
constexpr Colour565 kCyan = {0x07FF, {0, 255, 255, 255}};
constexpr Colour565 kMagenta = {0xF81F, {255, 0, 255, 255}};

// Endpoint pairs for the blocks, in block order. In the first set the first
// endpoint is the larger value (four-colour blocks); in the second the
// smaller (DXT1 blocks with a transparent index 3).
constexpr std::array<std::array<Colour565, 2>, 4> kOpaquePairs = {
    {{kWhite, kRed}, {kYellow, kGreen}, {kCyan, kBlue}, {kMagenta, kBlack}}};
constexpr std::array<std::array<Colour565, 2>, 4> kPunchThroughPairs = {
    {{kBlack, kBlue}, {kBlue, kRed}, {kGreen, kYellow}, {kRed, kWhite}}};

// How a block carries alpha: not at all (DXT1), as 4 bits a pixel (DXT2,
// DXT3) or as indexes between two levels (DXT4, DXT5).
enum class DxtLayout { kColourOnly, kExplicitAlpha, kInterpolatedAlpha };

struct DxtKind {
  const char* name;
  std::int32_t format;
  DxtLayout layout;
  bool punchThrough;  // DXT1 blocks with a transparent index 3
  // Premultiplied formats stay opaque, so that straight and premultiplied
  // decoding give the same colours.
  bool opaque;
  std::int32_t alphaChannel;  // `FmtAlphaChannel`
};

// Index of pixel (x, y) of a block: the left half shows the first endpoint,
// the right half the second; with punch-through alpha the last column is
// transparent.
int ColourIndex(int x, const DxtKind& kind) {
  if (kind.punchThrough && x == 3) return 3;
  return x < 2 ? 0 : 1;
}

// Alpha of block row y: opaque above, partly transparent below.
std::uint8_t ExplicitAlpha(int y, const DxtKind& kind) { return kind.opaque || y < 2 ? 15 : 6; }  // 255, 102
std::uint8_t InterpolatedAlphaIndex(int y, const DxtKind& kind) { return kind.opaque || y < 2 ? 0 : 1; }
constexpr std::uint8_t kAlpha0 = 255;
constexpr std::uint8_t kAlpha1 = 68;

Rgba BlockPixel(const std::array<Colour565, 2>& pair, int x, int y, const DxtKind& kind) {
  const int index = ColourIndex(x, kind);
  if (index == 3) return {0, 0, 0, 0};
  Rgba pixel = pair[static_cast<std::size_t>(index)].rgba;
  if (kind.layout == DxtLayout::kExplicitAlpha)
    pixel.a = static_cast<std::uint8_t>(ExplicitAlpha(y, kind) * 17);
  if (kind.layout == DxtLayout::kInterpolatedAlpha) {
    pixel.a = InterpolatedAlphaIndex(y, kind) == 0 ? kAlpha0 : kAlpha1;
  }
  return pixel;
}

void PutBlock(const std::array<Colour565, 2>& pair, const DxtKind& kind, LeWriter& out) {
  if (kind.layout == DxtLayout::kExplicitAlpha) {
    for (int y = 0; y < 4; ++y) out.PutU16(static_cast<std::uint16_t>(ExplicitAlpha(y, kind) * 0x1111));
  } else if (kind.layout == DxtLayout::kInterpolatedAlpha) {
    out.PutU8(kAlpha0);
    out.PutU8(kAlpha1);
    std::uint64_t bits = 0;
    for (int i = 0; i < 16; ++i) {
      bits |= static_cast<std::uint64_t>(InterpolatedAlphaIndex(i / 4, kind)) << (3 * i);
    }
    for (int i = 0; i < 6; ++i) out.PutU8(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  out.PutU16(pair[0].bits);
  out.PutU16(pair[1].bits);
  for (int y = 0; y < 4; ++y) {
    std::uint8_t row = 0;
    for (int x = 0; x < 4; ++x) row = static_cast<std::uint8_t>(row | (ColourIndex(x, kind) << (2 * x)));
    out.PutU8(row);
  }
}

// A DXT texture of width x height pixels: blocks take the endpoint pairs in
// turn. Smaller levels, when asked for, repeat the first pair.
Sample DxtSample(const DxtKind& kind, int width, int height, bool fullChain, CTpkTexture& texture) {
  const auto& pairs = kind.punchThrough ? kPunchThroughPairs : kOpaquePairs;
  const int blocksAcross = width / 4;
  ByteArray data;
  LeWriter out(data);
  Sample sample{"", kind.name, {width, height, {}}, true};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto& pair = pairs[static_cast<std::size_t>((y / 4 * blocksAcross + x / 4) % 4)];
      sample.picture.pixels.push_back(BlockPixel(pair, x % 4, y % 4, kind));
    }
  }
  for (int block = 0; block < blocksAcross * (height / 4); ++block) {
    PutBlock(pairs[static_cast<std::size_t>(block % 4)], kind, out);
  }
  const std::int32_t linearSize = static_cast<std::int32_t>(data.size());
  for (int w = width / 2, h = height / 2; fullChain && (w >= 1 || h >= 1); w /= 2, h /= 2) {
    const int blocks = ((std::max(w, 1) + 3) / 4) * ((std::max(h, 1) + 3) / 4);
    for (int block = 0; block < blocks; ++block) PutBlock(pairs[0], kind, out);
  }
  texture.FmtFormat = kind.format;
  texture.FmtAlphaChannel = kind.alphaChannel;
  texture.TexWidth = static_cast<std::int16_t>(width);
  texture.TexHeight = static_cast<std::int16_t>(height);
  texture.TexPitchOrLinearSize = linearSize;
  texture.TexLength = static_cast<std::int32_t>(data.size());
  texture.SetData(std::move(data), false);
  return sample;
}

// ---- 32-bit and palette pictures ---------------------------------------------

Rgba GradientPixel(int x, int y) {
  return {static_cast<std::uint8_t>(255 - x * 20), static_cast<std::uint8_t>(16 + y * 28),
          static_cast<std::uint8_t>(16 + x * 28), static_cast<std::uint8_t>(255 - y * 24)};
}

// Blue, green, red, then alpha (or, for X8R8G8B8, an unused byte of 0).
Sample RgbSample(const char* kindName, std::int32_t format, std::int32_t alphaChannel, int width, int height,
                 bool fullChain, CTpkTexture& texture) {
  const bool hasAlpha = format == codes::kFormatA8R8G8B8;
  // Alpha is defined for other programs only where the DDS alpha-pixels flag
  // (`FmtAlphaChannel` 1) says so; 32-bit BMP rows have none.
  Sample sample{"", kindName, {width, height, {}}, hasAlpha && alphaChannel == 1};
  ByteArray data;
  for (int w = width, h = height, level = 0; w >= 1 || h >= 1; w /= 2, h /= 2, ++level) {
    if (level > 0 && !fullChain) break;
    for (int y = 0; y < std::max(h, 1); ++y) {
      for (int x = 0; x < std::max(w, 1); ++x) {
        Rgba pixel = GradientPixel(x, y);
        if (!hasAlpha) pixel.a = 255;
        if (level == 0) sample.picture.pixels.push_back(pixel);
        data.insert(data.end(), {pixel.b, pixel.g, pixel.r, hasAlpha ? pixel.a : std::uint8_t{0}});
      }
    }
  }
  texture.FmtFormat = format;
  texture.FmtAlphaChannel = alphaChannel;
  texture.TexWidth = static_cast<std::int16_t>(width);
  texture.TexHeight = static_cast<std::int16_t>(height);
  texture.TexPitchOrLinearSize = width * 4;
  texture.TexLength = static_cast<std::int32_t>(data.size());
  texture.SetData(std::move(data), false);
  return sample;
}

// A palette whose entries hold bytes p0, p1, p2, 255 with p0 = 16 i mod 256,
// p1 = 255 - 8 i mod 256 and p2 = 37 i mod 256; BMP colour tables read them
// as blue, green, red, DDS palettes as red, green, blue.
ByteArray PaletteBytes() {
  ByteArray palette;
  for (int i = 0; i < 256; ++i) {
    palette.insert(palette.end(), {static_cast<std::uint8_t>(16 * i), static_cast<std::uint8_t>(255 - 8 * i),
                                   static_cast<std::uint8_t>(37 * i), 255});
  }
  return palette;
}

Sample PaletteSample(const char* kindName, bool bmpOrder, bool xbox, int width, int height, bool fullChain,
                     CTpkTexture& texture) {
  const ByteArray palette = PaletteBytes();
  Sample sample{"", kindName, {width, height, {}}, false};
  ByteArray indexes;
  for (int w = width, h = height, level = 0; w >= 1 || h >= 1; w /= 2, h /= 2, ++level) {
    if (level > 0 && !fullChain) break;
    for (int y = 0; y < std::max(h, 1); ++y) {
      for (int x = 0; x < std::max(w, 1); ++x) {
        const std::uint8_t index = static_cast<std::uint8_t>((x * 5 + y * 11) % 97);
        indexes.push_back(index);
        if (level > 0) continue;
        const std::uint8_t* entry = &palette[4 * index];
        sample.picture.pixels.push_back(bmpOrder ? Rgba{entry[2], entry[1], entry[0], 255}
                                                 : Rgba{entry[0], entry[1], entry[2], 255});
      }
    }
  }
  texture.FmtFormat = codes::kFormatP8;
  texture.FmtFormatXBOX = xbox ? 11 : 0;
  texture.TexWidth = static_cast<std::int16_t>(width);
  texture.TexHeight = static_cast<std::int16_t>(height);
  texture.TexPitchOrLinearSize = width;
  texture.TexLength = static_cast<std::int32_t>(indexes.size());
  texture.TexPaletteLength = static_cast<std::int32_t>(palette.size());
  texture.SetData(indexes, false);  // an Xbox texture holds them swizzled
  texture.SetPalette(palette);
  return sample;
}

// ---- Output ------------------------------------------------------------------

std::string ManifestEntry(const Sample& sample) {
  std::string text = "  {\"file\": \"" + sample.file + "\", \"kind\": \"" + sample.kind +
                     "\", \"width\": " + std::to_string(sample.picture.width) +
                     ", \"height\": " + std::to_string(sample.picture.height) +
                     ", \"alpha_checked\": " + (sample.alphaChecked ? "true" : "false") + ", \"rgba\": [";
  for (std::size_t i = 0; i < sample.picture.pixels.size(); ++i) {
    const Rgba& p = sample.picture.pixels[i];
    if (i > 0) text += ", ";
    text += std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
            std::to_string(p.a);
  }
  return text + "]}";
}

int WriteSamples(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::vector<Sample> samples;
  const auto dds = [&](const std::string& file, Sample sample, const CTpkTexture& texture) {
    if (ExportDDS(folder / file, texture)) throw std::runtime_error(file + ": format unknown to the export");
    sample.file = file;
    samples.push_back(std::move(sample));
  };
  const auto bmp = [&](const std::string& file, Sample sample, const CTpkTexture& texture) {
    ExportBMP(folder / file, texture);
    sample.file = file;
    samples.push_back(std::move(sample));
  };

  const DxtKind dxtKinds[] = {
      {"dds-dxt1", codes::kFormatDxt1, DxtLayout::kColourOnly, false, false, 0},
      {"dds-dxt1-alpha", codes::kFormatDxt1, DxtLayout::kColourOnly, true, false, 1},
      {"dds-dxt2", codes::kFormatDxt2, DxtLayout::kExplicitAlpha, false, true, 0},
      {"dds-dxt3", codes::kFormatDxt3, DxtLayout::kExplicitAlpha, false, false, 0},
      {"dds-dxt4", codes::kFormatDxt4, DxtLayout::kInterpolatedAlpha, false, true, 0},
      {"dds-dxt5", codes::kFormatDxt5, DxtLayout::kInterpolatedAlpha, false, false, 0},
  };
  for (const DxtKind& kind : dxtKinds) {
    const std::string stem = std::string(kind.name).substr(4);
    CTpkTexture chain, topLevel, wide;
    dds(stem + ".dds", DxtSample(kind, 8, 8, true, chain), chain);
    dds(stem + "-top-level.dds", DxtSample(kind, 8, 8, false, topLevel), topLevel);
    dds(stem + "-16x8.dds", DxtSample(kind, 16, 8, true, wide), wide);
  }

  struct RgbKind {
    const char* name;
    std::int32_t format;
    std::int32_t alphaChannel;
  };
  const RgbKind rgbKinds[] = {
      {"dds-a8r8g8b8-alpha-flag", codes::kFormatA8R8G8B8, 1},
      {"dds-a8r8g8b8", codes::kFormatA8R8G8B8, 0},
      {"dds-x8r8g8b8", codes::kFormatX8R8G8B8, 0},
  };
  for (const RgbKind& kind : rgbKinds) {
    const std::string stem = std::string(kind.name).substr(4);
    CTpkTexture chain, topLevel, wide;
    dds(stem + ".dds", RgbSample(kind.name, kind.format, kind.alphaChannel, 8, 8, true, chain), chain);
    dds(stem + "-top-level.dds", RgbSample(kind.name, kind.format, kind.alphaChannel, 8, 8, false, topLevel),
        topLevel);
    dds(stem + "-8x4.dds", RgbSample(kind.name, kind.format, kind.alphaChannel, 8, 4, true, wide), wide);
  }

  CTpkTexture p8, p8Top, xboxP8;
  dds("p8.dds", PaletteSample("dds-p8", false, false, 8, 8, true, p8), p8);
  dds("p8-top-level.dds", PaletteSample("dds-p8", false, false, 8, 8, false, p8Top), p8Top);
  dds("xbox-p8.dds", PaletteSample("dds-p8", false, true, 8, 8, true, xboxP8), xboxP8);

  CTpkTexture bmpP8, bmpP8Odd, bmpXbox, bmpArgb, bmpArgbChain;
  bmp("p8.bmp", PaletteSample("bmp-p8", true, false, 8, 4, false, bmpP8), bmpP8);
  bmp("p8-5x3.bmp", PaletteSample("bmp-p8", true, false, 5, 3, false, bmpP8Odd), bmpP8Odd);
  bmp("xbox-p8.bmp", PaletteSample("bmp-p8", true, true, 8, 8, true, bmpXbox), bmpXbox);
  bmp("a8r8g8b8.bmp", RgbSample("bmp-a8r8g8b8", codes::kFormatA8R8G8B8, 0, 6, 3, false, bmpArgb), bmpArgb);
  bmp("a8r8g8b8-chain.bmp", RgbSample("bmp-a8r8g8b8", codes::kFormatA8R8G8B8, 0, 8, 8, true, bmpArgbChain),
      bmpArgbChain);

  // PNG exports of the same textures: every pixel with its alpha (palette
  // textures opaque, their entries read as blue, green, red).
  const auto png = [&](const std::string& file, Sample sample, const CTpkTexture& texture) {
    const ByteArray bytes = MakePng(texture);
    std::ofstream(folder / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    sample.file = file;
    sample.kind = "png";
    sample.alphaChecked = true;
    samples.push_back(std::move(sample));
  };
  for (const DxtKind& kind : dxtKinds) {
    CTpkTexture texture;
    png(std::string(kind.name).substr(4) + ".png", DxtSample(kind, 16, 8, true, texture), texture);
  }
  for (const RgbKind& kind : rgbKinds) {
    CTpkTexture texture;
    png(std::string(kind.name).substr(4) + ".png", RgbSample(kind.name, kind.format, kind.alphaChannel, 6, 5, true, texture),
        texture);
  }
  CTpkTexture pngP8, pngXboxP8;
  png("p8.png", PaletteSample("png", true, false, 8, 4, false, pngP8), pngP8);
  png("xbox-p8.png", PaletteSample("png", true, true, 8, 8, true, pngXboxP8), pngXboxP8);

  std::ofstream manifest(folder / "manifest.json", std::ios::binary);
  manifest << "[\n";
  for (std::size_t i = 0; i < samples.size(); ++i) {
    manifest << ManifestEntry(samples[i]) << (i + 1 < samples.size() ? ",\n" : "\n");
  }
  manifest << "]\n";
  if (!manifest) throw std::runtime_error("cannot write the manifest");
  std::cout << "wrote " << samples.size() << " samples to " << folder.string() << "\n";
  return 0;
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_samples OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    return quillet::WriteSamples(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "write_samples: " << error.what() << "\n";
    return 1;
  }
}
