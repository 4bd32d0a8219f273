/*
 * Pixel bytes enter through SetData and stay in `data_`, swizzled for an Xbox P8 texture;
 * `givenRows_` is filled only when such a texture is given rows, and row-order reads prefer it to
 * unswizzling. Each conversion reads TexWidth and TexHeight at the time of the call, so size and
 * format must be set before SetData and still match when the pixels are read.
 */
#include "pack/tpk_texture.h"

#include <algorithm>

#include "pack/pack_codes.h"
#include "pack/swizzle.h"

namespace quillet {
namespace {

bool SameBytes(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

}  // namespace

bool CTpkTexture::IsSwizzled() const { return FmtFormatXBOX != 0 && FmtFormat == codes::kFormatP8; }

void CTpkTexture::SetData(ByteSpan data, bool noSwizzle) {
  if (noSwizzle || !IsSwizzled()) {
    data_ = ByteArray(data.begin(), data.end());
    givenRows_.reset();
  } else {
    SetData(ByteArray(data.begin(), data.end()), false);
  }
}

void CTpkTexture::SetData(ByteArray&& data, bool noSwizzle) {
  if (noSwizzle || !IsSwizzled()) {
    data_ = std::move(data);
    givenRows_.reset();
  } else {
    // Swizzling comes first: it still needs `data`, and if it throws, both members keep their old
    // values.
    data_ = SwizzleData(*this, data);
    givenRows_ = std::move(data);
  }
}

ByteArray CTpkTexture::GetData(bool noSwizzle) const {
  if (noSwizzle || !IsSwizzled()) return data_;
  if (givenRows_) return *givenRows_;
  return UnswizzleData(*this);
}

ByteSpan CTpkTexture::GetDataView(ByteArray& converted) const {
  if (!IsSwizzled()) return data_;
  if (givenRows_) return *givenRows_;
  // The returned view then points into `converted`, which must outlive it.
  converted = UnswizzleData(*this);
  return converted;
}

void CTpkTexture::CopyDataFrom(const CTpkTexture& source) {
  data_ = source.data_;
  givenRows_ = source.givenRows_;
}

void CTpkTexture::ExtendData(ByteSpan tail) {
  data_.insert(data_.end(), tail.begin(), tail.end());
  if (givenRows_) givenRows_->insert(givenRows_->end(), tail.begin(), tail.end());
}

bool CTpkTexture::HoldsSameData(const CTpkTexture& other) const {
  if (!SameBytes(data_, other.data_)) return false;
  // Rows that differ can swizzle to equal bytes, so once either side has rows, equal `data_` is
  // not enough.
  if (!givenRows_ && !other.givenRows_) return true;
  ByteArray mine;
  ByteArray theirs;
  return SameBytes(GetDataView(mine), other.GetDataView(theirs));
}

bool CTpkTexture::SwizzledOrderHoldsAll() const {
  if (!IsSwizzled() || !givenRows_) return true;
  return SameBytes(UnswizzleData(*this), *givenRows_);
}

bool CTpkTexture::RowOrderHoldsAll() const {
  if (!IsSwizzled() || givenRows_) return true;
  // A round trip starting from the swizzled bytes; any byte lost on the way shows up as a
  // difference from `data_`.
  return SameBytes(SwizzleData(*this, UnswizzleData(*this)), data_);
}

CTpkTexture CTpkTexture::WithPixels(ByteArray pixels, ByteArray palette) const {
  CTpkTexture copy;
  copy.Header() = Header();
  copy.Format() = Format();
  copy.CompressedInfo() = CompressedInfo();
  copy.Hash = Hash;
  copy.FmtFormatUnknown = FmtFormatUnknown;
  copy.DataIsDecompressed = true;
  // No rows are set, so an Xbox P8 texture's `pixels` must already be swizzled.
  copy.data_ = std::move(pixels);
  copy.palette_ = std::move(palette);
  copy.affixData_ = affixData_;
  return copy;
}

void CTpkTexture::RemoveDecompData() {
  data_.clear();
  data_.shrink_to_fit();
  givenRows_.reset();
  DataIsDecompressed = false;
}

std::int32_t LevelCount(const CTpkTexture& texture) { return LevelCount(texture.TexWidth, texture.TexHeight); }

ByteArray SwizzleData(const CTpkTexture& texture, ByteSpan data) {
  return SwizzleLevels(texture.TexWidth, texture.TexHeight, data);
}

ByteArray UnswizzleData(const CTpkTexture& texture) {
  return UnswizzleLevels(texture.TexWidth, texture.TexHeight, texture.DataView());
}

}  // namespace quillet
