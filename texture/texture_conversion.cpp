/*
 * Converts an RGBA picture into the pixel data of a texture, with its mip chain and, for P8, a
 * palette. TargetOf reads what the texture demands, CanConvertTo must then accept the format, and
 * ScaleImage can bring a picture to the target's size before ConvertImage does the work. It
 * settles alpha first, builds the palette and the smaller levels from that same picture, then
 * encodes level after level into a buffer of fixed length. The format lookups here are not
 * checked, so a format that CanConvertTo refuses must not get as far as ConvertImage.
 */
#include "texture/texture_conversion.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "texture/conversion_error.h"
#include "texture/dxt_blocks.h"
#include "texture/mip_levels.h"
#include "texture/palette_quantiser.h"
#include "texture/stb_image_glue.h"
#include "texture/texture_image.h"

namespace quillet {
namespace {

std::int32_t LevelSide(std::int32_t side, std::int32_t level) {
  return static_cast<std::int32_t>(codes::LevelSide(side, level));
}

// Whether the format keeps alpha at all.
bool KeepsAlpha(const ConversionTarget& target) {
  switch (*LayoutOf(target.format)) {
    case SurfaceLayout::kBgra:
      return true;
    case SurfaceLayout::kBgrx:
    case SurfaceLayout::kIndexed:
      return false;
    case SurfaceLayout::kDxt:
      // DXT1 keeps alpha only when the flag asks for it; the other DXT formats keep it whatever
      // the flag says.
      return target.format != codes::kFormatDxt1 || target.alphaFlag;
  }
  return true;
}

std::int64_t LevelBytes(const ConversionTarget& target, std::int32_t width, std::int32_t height) {
  return codes::LevelBytes(*codes::FindPixelFormat(target.format), width, height);
}

void WriteBgra(const RgbaImage& level, std::uint8_t* out) {
  for (std::size_t i = 0; i < level.PixelCount(); ++i) {
    const std::uint8_t* in = level.rgba.data() + 4 * i;
    out[4 * i + 0] = in[2];
    out[4 * i + 1] = in[1];
    out[4 * i + 2] = in[0];
    out[4 * i + 3] = in[3];
  }
}

// Puts `count` bytes into the data at `at`, as far as the data reach.
void PutBytes(ByteArray& data, std::int64_t at, const std::uint8_t* bytes, std::int64_t count) {
  // With 40 bytes of data, a level of 16 bytes at 32 has room for 8 and loses the rest; at 40 or
  // beyond the room is zero or less and nothing is copied.
  const std::int64_t room = static_cast<std::int64_t>(data.size()) - at;
  if (room > 0) std::memcpy(data.data() + at, bytes, static_cast<std::size_t>(std::min(room, count)));
}

// The pixels of all levels: what the progress counts.
std::int64_t ChainPixels(const ConversionTarget& target) {
  std::int64_t total = 0;
  for (std::int32_t level = 0; level < target.levels; ++level) {
    // An 8 x 4 target with four levels counts 32 + 8 + 2 + 1 = 43 pixels. The first side is
    // widened to 64 bits before the multiplication.
    total += std::int64_t{LevelSide(target.width, level)} * LevelSide(target.height, level);
  }
  return total;
}

// The quantiser's colours as a texture's palette: 256 entries of blue, green,
// red and 255, as the preview and the PNG export read them.
ByteArray PaletteOf(const PaletteQuantiser& quantiser) {
  ByteArray palette(1024, 0);
  const std::vector<std::uint8_t>& colours = quantiser.Colours();
  for (std::size_t e = 0; e < colours.size() / 3; ++e) {
    palette[4 * e + 0] = colours[3 * e + 2];
    palette[4 * e + 1] = colours[3 * e + 1];
    palette[4 * e + 2] = colours[3 * e + 0];
    palette[4 * e + 3] = 255;
  }
  return palette;
}

}  // namespace

ConversionTarget TargetOf(const CTpkTexture& texture) {
  ConversionTarget target;
  target.levels = ConversionLevelCount(texture);
  if (texture.TexLength < 0) throw ConversionError(ConversionFailure::kNegativeSize);
  target.format = texture.FmtFormat;
  target.width = texture.TexWidth;
  target.height = texture.TexHeight;
  target.alphaFlag = texture.FmtAlphaChannel != 0;
  target.dataLength = texture.TexLength;
  // The palette's entries: as many as the texture's palette length holds, at
  // most 256; a texture that announces none may take a full palette.
  const std::int32_t entries = texture.TexPaletteLength / 4;
  // A palette length of 64 gives 16 entries; 0, a negative length or one under 4 gives 256; 2048
  // is held to 256.
  target.paletteEntries = entries <= 0 ? 256 : std::min(256, entries);
  return target;
}

bool CanConvertTo(std::int32_t format) { return LayoutOf(format).has_value(); }

RgbaImage ScaleImage(const RgbaImage& image, std::int32_t width, std::int32_t height) {
  RgbaImage scaled(width, height);
  if (!stb::ResizeSrgb(image.rgba.data(), image.width, image.height, scaled.rgba.data(), width, height)) {
    throw std::bad_alloc();
  }
  return scaled;
}

std::optional<ConvertedSurface> ConvertImage(RgbaImage image, const ConversionTarget& target,
                                             const ConversionOptions& options,
                                             const ConversionProgress& progress) {
  const SurfaceLayout layout = *LayoutOf(target.format);
  if (!KeepsAlpha(target)) {
    // This comes before the quantiser and the level maker read the picture: the smaller levels
    // weight colour by alpha, so with the old alpha the colours of transparent pixels would fade
    // out of them.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  }
  const std::int64_t total = ChainPixels(target);

  ConvertedSurface result;
  result.data.assign(static_cast<std::size_t>(target.dataLength), 0);
  DxtEncoding encoding;
  DxtEncodingOf(target.format, encoding);
  encoding.oneBitAlpha = target.alphaFlag;
  encoding.fast = options.fast;
  encoding.threads = options.threads;
  std::unique_ptr<PaletteQuantiser> quantiser;
  // One quantiser, built from the top level, serves the whole chain, because the indexes of every
  // level point into the same single palette.
  if (layout == SurfaceLayout::kIndexed)
    quantiser = std::make_unique<PaletteQuantiser>(image, target.paletteEntries);

  const std::vector<RgbaImage> lower = target.levels > 1
                                           ? LevelMaker(image, options.threads).LowerLevels(target.levels - 1)
                                           : std::vector<RgbaImage>{};
  std::int64_t offset = 0;
  std::int64_t done = 0;
  // The loop also ends once the data are full, so levels that would lie wholly past the end are
  // not encoded; the last `done` is then less than `total`.
  for (std::int32_t level = 0; level < target.levels && offset < target.dataLength; ++level) {
    const RgbaImage& pixels = level == 0 ? image : lower[static_cast<std::size_t>(level - 1)];
    const std::int64_t bytes = LevelBytes(target, pixels.width, pixels.height);
    // Each level is made whole, then as much of it as the data hold is kept.
    ByteArray out(static_cast<std::size_t>(bytes));
    switch (layout) {
      case SurfaceLayout::kDxt: {
        // A block counts as 16 pixels even where the level is smaller: a 2 x 2 level is one block
        // but 4 pixels, so the count is capped to keep `done` from running past the level.
        const auto blockProgress = [&](std::int64_t blocks) {
          return !progress ||
                 progress(done + std::min<std::int64_t>(blocks * 16, pixels.PixelCount()), total);
        };
        if (!CompressDxt(pixels, encoding, out.data(), blockProgress)) return std::nullopt;
        break;
      }
      case SurfaceLayout::kBgra:
      case SurfaceLayout::kBgrx:
        WriteBgra(pixels, out.data());
        break;
      case SurfaceLayout::kIndexed:
        out = quantiser->Map(pixels);
        break;
    }
    PutBytes(result.data, offset, out.data(), bytes);
    offset += bytes;
    done += static_cast<std::int64_t>(pixels.PixelCount());
    if (progress && !progress(done, total)) return std::nullopt;
  }

  if (quantiser) result.palette = PaletteOf(*quantiser);
  return result;
}

}  // namespace quillet
