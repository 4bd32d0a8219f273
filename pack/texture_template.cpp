/*
 * Fills in the fields of a new texture from one already in the pack, and gives textures offsets
 * past everything the pack holds. ChooseTemplate picks the lender by index, and TextureLike copies
 * its records, replaces what depends on the new shape and ends with PlaceAtEnd, which reads the
 * lengths set just before. PitchOrLinearSizeLike and PlaceAtEnd also work for a texture that only
 * changes. Nothing here adds a texture to the pack, so two new ones built before either is
 * inserted get the same start.
 */
#include "pack/texture_template.h"

#include <algorithm>
#include <limits>

#include "pack/pack_codes.h"

namespace quillet {
namespace {

// AlignmentKept halves its way from the widest to the narrowest, so both must be powers of two.
constexpr std::int64_t kWidestAlignment = 128;
constexpr std::int64_t kNarrowestAlignment = 4;
constexpr std::int32_t kPaletteBytes = 1024;

// 0 stands for a format without an Xbox record, and PlatformTakesFormat relies on that.
std::int32_t XboxCodeOf(std::int32_t format) {
  for (const codes::XboxFormatInfo& info : codes::kXboxFormats) {
    if (info.format == format) return info.xboxCode;
  }
  return 0;
}

std::int64_t TopLevelBytes(const codes::PixelFormatInfo& format, std::int64_t width, std::int64_t height) {
  return codes::LevelBytes(format, width, height);
}

// Bytes of one row of pixels, or of one row of 4 x 4 blocks.
std::int64_t RowBytes(const codes::PixelFormatInfo& format, std::int64_t width) {
  // A level just one block high is one row: for DXT1 at width 64 that is 16 blocks of 8 bytes, 128
  // in all.
  return codes::LevelBytes(format, width, format.blockSide);
}

// Levels down to 1 x 1, counted on the longer side: 64 x 16 gives 7.
std::int32_t FullChain(std::int64_t width, std::int64_t height) {
  std::int32_t levels = 1;
  for (std::int64_t side = std::max(width, height); side > 1; side >>= 1) ++levels;
  return levels;
}

// The offset of the byte past each region of the data area that a texture
// names (pixels and palette).
std::int64_t RegionEnd(const CTpkTexture& texture) {
  std::int64_t end = std::int64_t{texture.TexMemStart} + std::max(texture.TexLength, 0);
  if (texture.TexPaletteLength > 0) {
    // The later end wins, since nothing obliges a palette to lie after the pixels.
    end = std::max(end, std::int64_t{texture.TexPaletteOffset} + texture.TexPaletteLength);
  }
  return end;
}

// Finds the largest power of two, from 128 down to 4, that divides the data offsets. Offsets 256
// and 1040 give 16, as 1040 leaves 16 over at 128, 64 and 32. One pass is enough, because a halved
// alignment still divides the offsets already checked. An empty pack gives 128, and an offset that
// even 4 does not divide leaves 4.
std::int64_t AlignmentKept(const CTpkFile& pack) {
  std::int64_t alignment = kWidestAlignment;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& texture = pack.GetTexture(i);
    while (alignment > kNarrowestAlignment && texture.TexMemStart % alignment != 0) alignment /= 2;
  }
  return alignment;
}

// Where the palette lies after the pixel data's start. A new data area
// keeps it, since a compressed block's decoded pixel data run up to the
// palette: the length of the pixel data the texture holds, or, where it holds
// only its block, the room that block gives them; a new texture's palette
// follows the data its fields give it.
std::int64_t PaletteDistance(const CTpkTexture& texture) {
  if (!texture.HoldsPixels()) {
    const std::int64_t room = std::int64_t{texture.TexPaletteOffset} - texture.TexMemStart;
    // With pixels at 4096 and the palette at 20480 the distance is 16384. A palette that does not
    // lie after the start tells nothing, and TexLength is used instead.
    if (room > 0) return room;
  } else if (!texture.DataView().empty()) {
    // The size of the data really held goes before TexLength, which may differ from it.
    return static_cast<std::int64_t>(texture.DataView().size());
  }
  return std::max(texture.TexLength, 0);
}

std::int64_t AlignUp(std::int64_t value, std::int64_t alignment) {
  // 1000 at 128 becomes 1024, and a value already aligned stays.
  return (value + alignment - 1) / alignment * alignment;
}

}  // namespace

bool PlatformTakesFormat(std::int32_t platform, std::int32_t format) {
  if (platform == codes::kPlatformXbox) return XboxCodeOf(format) != 0;
  const codes::PixelFormatInfo* info = codes::FindPixelFormat(format);
  return info != nullptr && !info->premultiplied;
}

// One pass serves both preferences: a match of format and size ends the search, while the first
// texture of the same format is remembered in case none comes. The result is an index, so it must
// be used before textures are inserted, taken out or moved.
std::optional<std::int32_t> ChooseTemplate(const CTpkFile& pack, std::int32_t format, std::int32_t width,
                                           std::int32_t height) {
  std::optional<std::int32_t> sameFormat;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& texture = pack.GetTexture(i);
    if (texture.FmtFormat != format) continue;
    if (texture.TexWidth == width && texture.TexHeight == height) return i;
    if (!sameFormat) sameFormat = i;
  }
  if (sameFormat) return sameFormat;
  if (pack.TextureCount() > 0) return 0;
  return std::nullopt;
}

std::optional<CTpkTexture> TextureLike(const CTpkFile& pack, const CTpkTexture& templ,
                                       const NewTextureShape& shape) {
  CTpkTexture texture;
  // The records are copied whole first, so that each field set below replaces the template's value
  // and the rest stay.
  texture.Header() = templ.Header();
  texture.Format() = templ.Format();
  texture.CompressedInfo() = templ.CompressedInfo();
  // These would otherwise point at the template's own compressed block.
  texture.CompressedOffset = 0;
  texture.CompressedLength = 0;
  texture.TexName = shape.name;
  // The cast keeps all 32 bits: 0xFFFFFFFF is stored as -1.
  texture.Hash = static_cast<std::int32_t>(shape.hash);
  texture.TexWidth = static_cast<std::int16_t>(shape.width);
  texture.TexHeight = static_cast<std::int16_t>(shape.height);
  texture.FmtFormat = shape.format;
  if (pack.FileInfo.Platform == codes::kPlatformXbox) texture.FmtFormatXBOX = XboxCodeOf(shape.format);
  // The caller must pass a format that FindPixelFormat knows, as its record is used without a
  // test.
  const codes::PixelFormatInfo& format = *codes::FindPixelFormat(shape.format);
  // Textures of these two layouts get no alpha flag, even where the picture has pixels that are
  // not opaque.
  const bool keepsAlpha =
      format.layout != codes::PixelLayout::kBgrx && format.layout != codes::PixelLayout::kIndexed;
  texture.FmtAlphaChannel = keepsAlpha && shape.usesAlpha ? codes::kAlphaChannelUsed : 0;

  // The template's lower levels, pitch convention and palette place, where
  // its format tells them; else the full chain and the linear size.
  const codes::PixelFormatInfo* templFormat = codes::FindPixelFormat(templ.FmtFormat);
  // A template whose length is exactly its top level was stored without lower levels, such as
  // 16384 bytes for 64 x 64 at 4 bytes a pixel. A 1 x 1 template has no lower levels to leave out,
  // so it says nothing and the full chain is taken.
  const bool topLevelOnly = templFormat != nullptr &&
                            templ.TexLength == TopLevelBytes(*templFormat, templ.TexWidth, templ.TexHeight) &&
                            std::max(templ.TexWidth, templ.TexHeight) > 1;
  const std::int32_t levels = topLevelOnly ? 1 : FullChain(shape.width, shape.height);
  texture.TexLength = static_cast<std::int32_t>(codes::ChainBytes(format, shape.width, shape.height, levels));
  texture.TexPitchOrLinearSize =
      PitchOrLinearSizeLike(templ, shape.format, shape.width, shape.height)
          .value_or(static_cast<std::int32_t>(TopLevelBytes(format, shape.width, shape.height)));
  // Must be set before PlaceAtEnd, which gives a palette offset only where this length is above 0.
  texture.TexPaletteLength = format.layout == codes::PixelLayout::kIndexed ? kPaletteBytes : 0;
  texture.DataIsDecompressed = true;
  texture.FmtFormatUnknown = false;
  if (!PlaceAtEnd(pack, texture)) return std::nullopt;
  return texture;
}

std::optional<std::int32_t> PitchOrLinearSizeLike(const CTpkTexture& like, std::int32_t format,
                                                  std::int32_t width, std::int32_t height) {
  const codes::PixelFormatInfo* likeFormat = codes::FindPixelFormat(like.FmtFormat);
  const codes::PixelFormatInfo* newFormat = codes::FindPixelFormat(format);
  if (likeFormat == nullptr || newFormat == nullptr) return std::nullopt;
  const std::int64_t likeRow = RowBytes(*likeFormat, like.TexWidth);
  const std::int64_t likeTop = TopLevelBytes(*likeFormat, like.TexWidth, like.TexHeight);
  // At 4 bytes a pixel, a 64 x 64 texture with 256 here keeps a pitch, and a new width of 128 gets
  // 512. Where the whole top level is a single row, both readings match and the linear size is
  // taken.
  if (like.TexPitchOrLinearSize == likeRow && likeRow != likeTop) {
    return static_cast<std::int32_t>(RowBytes(*newFormat, width));
  }
  if (like.TexPitchOrLinearSize == likeTop) return static_cast<std::int32_t>(TopLevelBytes(*newFormat, width, height));
  return std::nullopt;
}

bool PlaceAtEnd(const CTpkFile& pack, CTpkTexture& texture) {
  std::int64_t end = 0;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& other = pack.GetTexture(i);
    // A texture already in the pack must not be pushed behind its own present place.
    if (&other != &texture) end = std::max(end, RegionEnd(other));
  }
  const std::int64_t start = AlignUp(end, AlignmentKept(pack));
  // Room is kept for the longer of the stated length and the data held, so neither can run into
  // what is placed next.
  const std::int64_t pixels = std::max<std::int64_t>(texture.TexLength, texture.DataView().size());
  // The distance may be measured from the old TexMemStart, so it has to be taken before that field
  // changes. With other textures ending at 1000 and an alignment of 128, data of 16384 bytes start
  // at 1024 and their palette at 17408.
  const std::int64_t palette = start + PaletteDistance(texture);
  const std::int64_t last = std::max(start + pixels, palette + std::max(texture.TexPaletteLength, 0));
  // Tested before the first assignment, so a refusal leaves both offsets untouched.
  if (last > std::numeric_limits<std::int32_t>::max()) return false;
  texture.TexMemStart = static_cast<std::int32_t>(start);
  texture.TexPaletteOffset = texture.TexPaletteLength > 0 ? static_cast<std::int32_t>(palette) : 0;
  return true;
}

}  // namespace quillet
