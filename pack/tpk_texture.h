#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/byte_array.h"

namespace quillet {

// The records a texture's values come from, as the file holds them. Each
// compares whole, so that code which asks "is it the same texture?" names the
// record instead of listing its fields.

// The texture header record (texture header chunk, or the header copy that
// ends a block): 124 bytes, of which the hash (the hash list's counts) and a
// tail of 20 bytes are not kept here.
struct TextureHeaderRecord {
  std::int32_t TexNull1 = 0;
  std::int32_t TexNull2 = 0;
  std::int32_t TexNull3 = 0;
  std::string TexName;  // UTF-8; Windows-1252 in the file
  std::int32_t TexF1 = 0;
  std::int32_t TexNull4 = 0;
  std::int32_t TexMemStart = 0;
  std::int32_t TexPaletteOffset = 0;
  std::int32_t TexLength = 0;
  std::int32_t TexPaletteLength = 0;
  std::int32_t TexPitchOrLinearSize = 0;
  std::int16_t TexWidth = 0;
  std::int16_t TexHeight = 0;
  std::int32_t TexF2 = 0;
  std::int32_t TexF3 = 0;
  std::int32_t TexF4 = 0;
  std::int32_t TexF5 = 0;
  std::int32_t TexF6 = 0;
  std::int32_t TexF7 = 0;
  std::int32_t TexF8 = 0;
  std::int32_t TexF9 = 0;
  bool operator==(const TextureHeaderRecord&) const = default;
};

// The format record: PC (32 bytes) or Xbox (60 bytes, with its own format
// code, from which FmtFormat is derived).
struct FormatRecord {
  std::int32_t FmtNull1 = 0;
  std::int32_t FmtNull2 = 0;
  std::int32_t FmtAlphaChannel = 0;
  std::int32_t FmtD1 = 0;
  std::int32_t FmtD2 = 0;
  std::int32_t FmtFormat = 0;
  std::int32_t FmtFormatXBOX = 0;
  std::int32_t FmtNull3 = 0;
  std::int32_t FmtNull4 = 0;
  bool operator==(const FormatRecord&) const = default;
};

// The compressed-info entry of a compressed pack.
struct CompressedInfoEntry {
  std::int32_t CompressedOffset = 0;
  std::int32_t CompressedLength = 0;
  std::int32_t CompressedDecompLength = 0;
  std::int32_t CompressedUnk1 = 0;
  bool operator==(const CompressedInfoEntry&) const = default;
};

// One texture of a pack: its hash, the values of its three records, and four
// byte arrays (pixel data, palette, compressed block, affix data), each empty
// until first set. An Xbox P8 texture may hold its pixel data in both orders
// (see SetData).
//
// Every Set stores its own copy and every Get returns a new copy, so a texture
// never shares an array with its callers (a span of the texture's own array
// may be passed back in). The rvalue Sets take over the
// caller's array instead of copying it, which shares nothing either. The Views
// let code that only reads look at an array without copying it; a view is
// valid until the next change of that array.
class CTpkTexture : public TextureHeaderRecord, public FormatRecord, public CompressedInfoEntry {
 public:
  // Whether the pixel data and palette are what a save writes: the texture
  // was decoded (or changed) and its block is made anew from them. Textures of
  // plain packs always hold their pixels.
  bool DataIsDecompressed = false;
  bool HoldsPixels() const { return DataIsDecompressed; }
  std::int32_t Hash = 0;
  // The format code is none that Quillet knows (set when the pack is opened).
  bool FmtFormatUnknown = false;

  const TextureHeaderRecord& Header() const { return *this; }
  const FormatRecord& Format() const { return *this; }
  const CompressedInfoEntry& CompressedInfo() const { return *this; }
  TextureHeaderRecord& Header() { return *this; }
  FormatRecord& Format() { return *this; }
  CompressedInfoEntry& CompressedInfo() { return *this; }

  // The same texture's values with the given pixel data and palette (stored
  // as they are) and no block: what decoding it shows, made without copying
  // its block.
  CTpkTexture WithPixels(ByteArray pixels, ByteArray palette) const;

  void SetAffixData(ByteSpan data) { affixData_ = ByteArray(data.begin(), data.end()); }
  void SetAffixData(ByteArray&& data) { affixData_ = std::move(data); }
  ByteArray GetAffixData() const { return affixData_; }

  void SetPalette(ByteSpan data) { palette_ = ByteArray(data.begin(), data.end()); }
  void SetPalette(ByteArray&& data) { palette_ = std::move(data); }
  ByteArray GetPalette() const { return palette_; }

  // Pixel data. An Xbox P8 texture (FmtFormatXBOX not 0, FmtFormat 41) holds
  // them in the swizzled order that blocks store, and gives them in row order
  // unless `noSwizzle` is true; every other texture stores and returns the
  // bytes as they are.
  //
  // Given row order (`noSwizzle` false: a plain pack's data area, a picture),
  // an Xbox P8 texture stores their swizzle and also keeps the very bytes it
  // was given, which it then gives back in row order. Where the data do not
  // fill the texture's levels, or the texture is taller than wide, the two
  // orders do not carry the same bytes, and nothing is lost until it is
  // written in the other order (see SwizzledOrderHoldsAll). Throws
  // SwizzleError (the texture unchanged) when an Xbox P8 texture has no level
  // count.
  void SetData(ByteSpan data, bool noSwizzle);
  void SetData(ByteArray&& data, bool noSwizzle);
  ByteArray GetData(bool noSwizzle) const;
  // What GetData(false) returns, without a copy where nothing is converted: a
  // view of the texture's own pixel data (or of the rows it was given), or of
  // `converted`, which receives the unswizzled bytes of an Xbox P8 texture.
  // Throws as GetData does.
  ByteSpan GetDataView(ByteArray& converted) const;
  // The pixel data as `source` holds them, in both orders where it holds
  // both.
  void CopyDataFrom(const CTpkTexture& source);
  // Appends bytes past the levels that the pixel data hold, to both orders.
  void ExtendData(ByteSpan tail);
  // Whether the two hold the same pixel data, in the swizzled order and in
  // the rows either was given.
  bool HoldsSameData(const CTpkTexture& other) const;

  // Whether the swizzled order (what a block stores) holds every byte of the
  // rows the texture was given: always, unless it was given rows that the
  // swizzle does not carry whole. Whether the row order (what a plain pack's
  // data area stores) holds every byte of the swizzled data: always, unless
  // it holds only swizzled bytes that unswizzling does not carry whole. Each
  // throws SwizzleError where the texture has no level count.
  bool SwizzledOrderHoldsAll() const;
  bool RowOrderHoldsAll() const;

  void SetCmpData(ByteSpan data) { cmpData_ = ByteArray(data.begin(), data.end()); }
  void SetCmpData(ByteArray&& data) { cmpData_ = std::move(data); }
  ByteArray GetCmpData() const { return cmpData_; }

  // Erases the pixel data and marks the texture as held only compressed; the
  // other arrays stay.
  void RemoveDecompData();

  // Whether SetData and GetData convert between row and swizzled order.
  bool IsSwizzled() const;

  ByteSpan DataView() const { return data_; }
  ByteSpan PaletteView() const { return palette_; }
  ByteSpan CmpDataView() const { return cmpData_; }
  ByteSpan AffixDataView() const { return affixData_; }

 private:
  ByteArray data_;
  // The rows an Xbox P8 texture was given, from which `data_` was swizzled.
  std::optional<ByteArray> givenRows_;
  ByteArray palette_;
  ByteArray cmpData_;
  ByteArray affixData_;
};

// The Xbox swizzle (pack/swizzle.h) with the size of `texture` (`TexWidth`,
// `TexHeight`). Unswizzling reads the texture's stored pixel data as they are.
// Each throws SwizzleError when the size has no level count.
std::int32_t LevelCount(const CTpkTexture& texture);
ByteArray SwizzleData(const CTpkTexture& texture, ByteSpan data);
ByteArray UnswizzleData(const CTpkTexture& texture);

}  // namespace quillet
