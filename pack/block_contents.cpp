/*
 * Cuts a texture's decoded block into pixels, palette and header copy, and builds such contents
 * again from a texture. Decoding runs DecodeBlock and then the split; encoding runs the join and
 * then CompressData. Both directions read their layout from TexMemStart and the palette's offset
 * and length, so those fields must be set first. The comparisons apply the join's palette rule, so
 * a palette that was cut or zero-filled on the way in still matches. Contents that do not fit the
 * fields give nullopt or false.
 */
#include "pack/block_contents.h"

#include <algorithm>
#include <utility>

#include "pack/codec_glue.h"
#include "pack/pack_codes.h"
#include "pack/record_writers.h"

namespace quillet {
namespace {

// The room before the palette, or nothing where the fields place no palette
// after the pixels.
std::optional<std::size_t> PixelRoom(const CTpkTexture& texture) {
  // Subtracting in 64 bits keeps extreme field values from overflowing. With TexMemStart 4096 and
  // TexPaletteOffset 5120 the room is 1024 bytes; an offset at or below the start gives nothing,
  // so the cast never sees a negative value.
  const std::int64_t room = std::int64_t{texture.TexPaletteOffset} - texture.TexMemStart;
  if (room <= 0) return std::nullopt;
  return static_cast<std::size_t>(room);
}

bool HasPalette(const CTpkTexture& texture) { return texture.TexPaletteLength > 0; }

// `bytes` are `expected` followed by zeros only.
bool StartsWithThenZeros(ByteSpan bytes, ByteSpan expected) {
  // Must come first: the three-iterator std::equal below reads as many of `bytes` as `expected`
  // has.
  if (bytes.size() < expected.size()) return false;
  return std::equal(expected.begin(), expected.end(), bytes.begin()) &&
         std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(expected.size()), bytes.end(),
                     [](std::uint8_t b) { return b == 0; });
}

bool SameBytes(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// The parts of a block as views of its decoded contents.
struct PartViews {
  // The views own nothing, so the array they were cut from must outlive them.
  ByteSpan pixels;
  ByteSpan palette;
  ByteSpan headerCopy;
};

// The parts as views of the decoded block, which they cut up in order:
// pixels from the start, the palette after them, the header copy at the end.
std::optional<PartViews> SplitViews(ByteSpan decoded, const CTpkTexture& texture, bool withHeaderCopy) {
  PartViews parts;
  // The copy comes off first, so that without a palette the rest is exactly the pixels.
  if (withHeaderCopy) {
    constexpr auto kCopyLength = static_cast<std::size_t>(codes::kAffixLength);
    if (decoded.size() < kCopyLength) return std::nullopt;
    parts.headerCopy = decoded.last(kCopyLength);
    decoded = decoded.first(decoded.size() - kCopyLength);
  }
  // HasPalette takes a negative length for no palette, so it is refused here, before the cast to
  // an unsigned size.
  if (texture.TexPaletteLength < 0) return std::nullopt;
  if (!HasPalette(texture)) {
    parts.pixels = decoded;
    return parts;
  }
  const auto pixelRoom = PixelRoom(texture);
  const auto paletteLength = static_cast<std::size_t>(texture.TexPaletteLength);
  // Subtracting after the size check avoids a sum that could wrap. With a room of 1024 and a
  // palette of 64, 1087 decoded bytes are refused, and of 1100 the last 12 go to neither part.
  if (!pixelRoom || decoded.size() < *pixelRoom || decoded.size() - *pixelRoom < paletteLength)
    return std::nullopt;
  parts.pixels = decoded.first(*pixelRoom);
  parts.palette = decoded.subspan(*pixelRoom, paletteLength);
  return parts;
}

// The pixels and the header copy as the texture holds them, byte for byte;
// the palette as it goes into its room.
bool SameParts(const PartViews& found, const CTpkTexture& texture, bool withHeaderCopy) {
  if (withHeaderCopy && !SameBytes(found.headerCopy, texture.AffixDataView())) return false;
  if (!SameBytes(found.pixels, texture.DataView())) return false;
  if (!HasPalette(texture)) return found.palette.empty();
  const auto paletteRoom = static_cast<std::size_t>(texture.TexPaletteLength);
  // With a room of 64, a held palette of 80 bytes is compared by its first 64, and one of 48 needs
  // 16 zeros after it.
  const ByteSpan palette = texture.PaletteView().first(std::min(paletteRoom, texture.PaletteView().size()));
  return StartsWithThenZeros(found.palette, palette);
}

}  // namespace

// The pixels keep the decoded array, cut short, rather than a copy of it.
std::optional<BlockContents> SplitBlockContents(ByteArray decoded, const CTpkTexture& texture,
                                                bool withHeaderCopy) {
  const std::optional<PartViews> views = SplitViews(decoded, texture, withHeaderCopy);
  if (!views) return std::nullopt;
  BlockContents parts;
  parts.palette.assign(views->palette.begin(), views->palette.end());
  parts.headerCopy.assign(views->headerCopy.begin(), views->headerCopy.end());
  // Palette and header copy are copied out before this, because their views point into the part
  // cut off here. The pixels start at offset 0, so shrinking leaves them in place.
  decoded.resize(views->pixels.size());
  parts.pixels = std::move(decoded);
  return parts;
}

std::optional<ByteArray> JoinBlockContents(const CTpkTexture& texture, bool withHeaderCopy) {
  const ByteSpan pixels = texture.DataView();
  const ByteSpan copy = withHeaderCopy ? texture.AffixDataView() : ByteSpan{};
  if (!HasPalette(texture)) {
    ByteArray image;
    image.reserve(pixels.size() + copy.size());
    image.assign(pixels.begin(), pixels.end());
    image.insert(image.end(), copy.begin(), copy.end());
    return image;
  }
  const auto pixelRoom = PixelRoom(texture);
  if (!pixelRoom || pixels.size() != *pixelRoom) return std::nullopt;
  const auto paletteRoom = static_cast<std::size_t>(texture.TexPaletteLength);
  const ByteSpan palette = texture.PaletteView().first(std::min(paletteRoom, texture.PaletteView().size()));
  // The zero fill pads a short palette: with a room of 1024 and a palette length of 64, a held
  // palette of 48 bytes leaves bytes 1072 to 1087 zero.
  ByteArray image(*pixelRoom + paletteRoom + copy.size(), 0);
  std::copy(pixels.begin(), pixels.end(), image.begin());
  std::copy(palette.begin(), palette.end(), image.begin() + static_cast<std::ptrdiff_t>(*pixelRoom));
  // Placed from the end, so a short palette does not shift the copy.
  std::copy(copy.begin(), copy.end(), image.end() - static_cast<std::ptrdiff_t>(copy.size()));
  return image;
}

bool SameBlockContents(const BlockContents& found, const CTpkTexture& texture, bool withHeaderCopy) {
  return SameParts({found.pixels, found.palette, found.headerCopy}, texture, withHeaderCopy);
}

bool ContentsShowTexture(ByteSpan decoded, const CTpkTexture& texture, bool withHeaderCopy) {
  const std::optional<PartViews> parts = SplitViews(decoded, texture, withHeaderCopy);
  return parts && SameParts(*parts, texture, withHeaderCopy);
}

std::optional<BlockContents> DecodeTextureBlock(const CTpkFile& pack, const CTpkTexture& texture) {
  std::optional<ByteArray> decoded = DecodeBlock(texture.CmpDataView());
  if (!decoded) return std::nullopt;
  return SplitBlockContents(std::move(*decoded), texture, pack.BlocksCarryHeaderCopy());
}

std::optional<ByteArray> MakeTextureBlock(const CTpkFile& pack, const CTpkTexture& texture,
                                          Compression compression) {
  const std::optional<ByteArray> contents = JoinBlockContents(texture, pack.BlocksCarryHeaderCopy());
  if (!contents) return std::nullopt;
  // False only for a texture with a palette in a pack without InnerMeta.
  const bool storeRaw = !(texture.TexPaletteLength > 0 && !pack.InnerMeta);
  if (compression == Compression::kReference) return CompressData(*contents, storeRaw);
  ByteArray block = CompressData(*contents, compression);
  // An LZ block of equal size is kept; only a larger one gives way to the stored form. Where
  // storeRaw is false the LZ block stays, whatever its size.
  if (storeRaw && block.size() > contents->size() + kStoredBlockHeaderLength)
    return CompressData(*contents, true);
  return block;
}

void RenewHeaderCopy(const CTpkFile& pack, CTpkTexture& texture, ByteSpan previousCopy) {
  // `previousCopy` may view the texture's own copy, so the new one is made before SetAffixData
  // replaces it.
  if (pack.BlocksCarryHeaderCopy()) texture.SetAffixData(HeaderCopyOf(texture, previousCopy));
}

void SetDecodedLength(const CTpkFile& pack, CTpkTexture& texture) {
  if (!pack.CompressedData || !codes::HasDecompLength(pack.FileInfo.Platform)) return;
  // Joining gives the length with palette padding and header copy counted, so call this after
  // pixels, palette and fields are final. When the join gives nothing, the old length stays.
  if (const auto contents = JoinBlockContents(texture, pack.BlocksCarryHeaderCopy())) {
    texture.CompressedDecompLength = static_cast<std::int32_t>(contents->size());
  }
}

}  // namespace quillet
