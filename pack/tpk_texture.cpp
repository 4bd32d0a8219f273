/*
 * Converts pixel bytes between the row order callers use and the order kept in data_. SetData
 * swizzles and the getters unswizzle, going by the format and size fields at the time of the call,
 * so set those before the pixels. SetData leaves DataIsDecompressed as it was.
 */
#include "pack/tpk_texture.h"

#include "pack/pack_codes.h"
#include "pack/swizzle.h"

namespace quillet {

bool CTpkTexture::IsSwizzled() const { return FmtFormatXBOX != 0 && FmtFormat == codes::kFormatP8; }

void CTpkTexture::SetData(ByteSpan data, bool noSwizzle) {
  if (noSwizzle || !IsSwizzled()) {
    // The copy is complete before the assignment, so `data` may be a view of data_ itself.
    data_ = ByteArray(data.begin(), data.end());
  } else {
    data_ = SwizzleData(*this, data);
  }
}

void CTpkTexture::SetData(ByteArray&& data, bool noSwizzle) {
  if (noSwizzle || !IsSwizzled()) {
    data_ = std::move(data);
  } else {
    data_ = SwizzleData(*this, data);
  }
}

ByteArray CTpkTexture::GetData(bool noSwizzle) const {
  if (noSwizzle || !IsSwizzled()) return data_;
  return UnswizzleData(*this);
}

ByteSpan CTpkTexture::GetDataView(ByteArray& converted) const {
  if (!IsSwizzled()) return data_;
  converted = UnswizzleData(*this);
  return converted;
}

CTpkTexture CTpkTexture::WithPixels(ByteArray pixels, ByteArray palette) const {
  CTpkTexture copy;
  copy.Header() = Header();
  copy.Format() = Format();
  copy.CompressedInfo() = CompressedInfo();
  copy.Hash = Hash;
  copy.FmtFormatUnknown = FmtFormatUnknown;
  copy.DataIsDecompressed = true;
  // Bypasses SetData, so an Xbox P8 texture's pixels must arrive already swizzled.
  copy.data_ = std::move(pixels);
  copy.palette_ = std::move(palette);
  copy.affixData_ = affixData_;
  return copy;
}

void CTpkTexture::RemoveDecompData() {
  data_.clear();
  // clear() alone would keep the capacity allocated.
  data_.shrink_to_fit();
  DataIsDecompressed = false;
}

std::int32_t LevelCount(const CTpkTexture& texture) { return LevelCount(texture.TexWidth, texture.TexHeight); }

ByteArray SwizzleData(const CTpkTexture& texture, ByteSpan data) {
  return SwizzleLevels(texture.TexWidth, texture.TexHeight, data);
}

ByteArray UnswizzleData(const CTpkTexture& texture) {
  // Takes the stored bytes through DataView, since GetData(false) would call back here without
  // end.
  return UnswizzleLevels(texture.TexWidth, texture.TexHeight, texture.DataView());
}

}  // namespace quillet
