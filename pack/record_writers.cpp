/*
 * Turns a texture's fields into the fixed-size records of a pack. HeaderCopyOf cuts the bytes the
 * model lacks out of an earlier copy, has TextureHeaderRecordBytes build the header around them
 * and appends the format record. The order of the Put calls is the layout of the record, so moving
 * one shifts every field after it.
 */
#include "pack/record_writers.h"

#include <algorithm>

#include "common/le_writer.h"
#include "common/text_1252.h"
#include "pack/pack_codes.h"

namespace quillet {

ByteArray TextureHeaderRecordBytes(const CTpkTexture& texture, ByteSpan tail) {
  ByteArray bytes;
  bytes.reserve(static_cast<std::size_t>(codes::kTextureHeaderLength));
  LeWriter out(bytes);
  out.PutI32(texture.TexNull1);
  out.PutI32(texture.TexNull2);
  out.PutI32(texture.TexNull3);
  out.PutBytes(EncodeFixedString(texture.TexName, static_cast<std::size_t>(codes::kTextureNameWidth)));
  out.PutI32(texture.Hash);
  out.PutI32(texture.TexF1);
  out.PutI32(texture.TexNull4);
  out.PutI32(texture.TexMemStart);
  out.PutI32(texture.TexPaletteOffset);
  out.PutI32(texture.TexLength);
  out.PutI32(texture.TexPaletteLength);
  out.PutI32(texture.TexPitchOrLinearSize);
  out.PutI16(texture.TexWidth);
  out.PutI16(texture.TexHeight);
  for (std::int32_t value : {texture.TexF2, texture.TexF3, texture.TexF4, texture.TexF5, texture.TexF6,
                             texture.TexF7, texture.TexF8, texture.TexF9}) {
    out.PutI32(value);
  }
  const auto tailLength = static_cast<std::size_t>(codes::kTextureHeaderTailLength);
  // The fields above fill 104 of the 124 bytes, so at most 20 bytes of the tail fit; a longer one
  // is cut here.
  out.PutBytes(tail.first(std::min(tail.size(), tailLength)));
  // Pads a short tail: one of 5 bytes leaves 15 zeros, an empty one 20.
  bytes.resize(static_cast<std::size_t>(codes::kTextureHeaderLength), 0);
  return bytes;
}

ByteArray PcFormatRecordBytes(const CTpkTexture& texture) {
  ByteArray bytes;
  LeWriter out(bytes);
  for (std::int32_t value : {texture.FmtNull1, texture.FmtNull2, texture.FmtAlphaChannel, texture.FmtD1,
                             texture.FmtD2, texture.FmtFormat, texture.FmtNull3, texture.FmtNull4}) {
    out.PutI32(value);
  }
  return bytes;
}

ByteArray HeaderCopyOf(const CTpkTexture& texture, ByteSpan previousCopy) {
  const auto tailStart =
      static_cast<std::size_t>(codes::kTextureHeaderLength - codes::kTextureHeaderTailLength);
  // A previous copy of 156 bytes yields 52 from offset 104 on, of which the header takes the first
  // 20; one of 104 bytes or fewer yields an empty tail.
  const ByteSpan tail = previousCopy.size() > tailStart ? previousCopy.subspan(tailStart) : ByteSpan{};
  ByteArray copy = TextureHeaderRecordBytes(texture, tail);
  const ByteArray format = PcFormatRecordBytes(texture);
  copy.insert(copy.end(), format.begin(), format.end());
  return copy;
}

}  // namespace quillet
