#pragma once

// Small helpers for the DDS and BMP conversion tests: textures made directly
// through CTpkTexture, byte patterns, field reads and scratch files.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "commands/texts/failure_text.h"
#include "common/byte_array.h"
#include "common/le_reader.h"
#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "texture/dds_import.h"

namespace quillet {

// Refusals print as their texts in test failures.
inline void PrintTo(DdsRefusal refusal, std::ostream* out) { *out << DdsRefusalText(refusal).source; }

}  // namespace quillet

namespace quillet::test_support {

// Bytes that differ from their neighbours and from other seeds' bytes.
inline ByteArray Pattern(std::size_t length, std::uint8_t seed = 1) {
  ByteArray bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + seed * 31 + (i >> 8));
  return bytes;
}

// A 256-entry palette whose entries are all different.
inline ByteArray TestPalette(std::uint8_t seed = 3) { return Pattern(1024, seed); }

struct TextureParams {
  std::int32_t format = codes::kFormatDxt1;
  std::int16_t width = 4;
  std::int16_t height = 4;
  std::int32_t pitch = 0;  // `TexPitchOrLinearSize`
  std::int32_t alphaChannel = 0;
  bool xbox = false;  // an Xbox pack: P8 pixels are held swizzled
};

// A texture holding `rowOrder` as its pixel data (`TexLength` is its length;
// an Xbox P8 texture stores it swizzled) and `palette`.
inline CTpkTexture MakeTexture(const TextureParams& params, ByteSpan rowOrder, ByteSpan palette = {}) {
  CTpkTexture texture;
  texture.FmtFormat = params.format;
  texture.FmtFormatXBOX = params.xbox ? 11 : 0;
  texture.FmtAlphaChannel = params.alphaChannel;
  texture.TexWidth = params.width;
  texture.TexHeight = params.height;
  texture.TexPitchOrLinearSize = params.pitch;
  texture.TexLength = static_cast<std::int32_t>(rowOrder.size());
  texture.TexPaletteLength = static_cast<std::int32_t>(palette.size());
  // Empty data need no swizzling, which a texture without level count could
  // not do.
  texture.SetData(rowOrder, rowOrder.empty());
  texture.SetPalette(palette);
  texture.DataIsDecompressed = true;
  return texture;
}

inline std::uint32_t U32At(ByteSpan bytes, std::size_t offset) { return LeReader(bytes, offset).ReadU32(); }
inline std::uint16_t U16At(ByteSpan bytes, std::size_t offset) { return LeReader(bytes, offset).ReadU16(); }

inline ByteArray Slice(ByteSpan bytes, std::size_t offset, std::size_t length) {
  const ByteSpan part = bytes.subspan(offset, length);
  return ByteArray(part.begin(), part.end());
}

inline bool AllZero(ByteSpan bytes) {
  for (std::uint8_t b : bytes) {
    if (b != 0) return false;
  }
  return true;
}

}  // namespace quillet::test_support
