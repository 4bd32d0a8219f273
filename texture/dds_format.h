#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/byte_array.h"
#include "common/le_reader.h"
#include "common/le_writer.h"
#include "pack/pack_codes.h"

// What a DDS file holds: the 4-byte magic "DDS ", a 124-byte header that ends
// with a 32-byte pixel format, then the surface data (for 8-bit palette
// indexes: a 1024-byte palette first). The export writes and the import
// checks these facts; both take them from here.
namespace quillet::dds {

inline constexpr std::array<std::uint8_t, 4> kMagic = {'D', 'D', 'S', ' '};
inline constexpr std::uint32_t kHeaderSize = 124;      // dwSize
inline constexpr std::uint32_t kPixelFormatSize = 32;  // ddspf.dwSize
inline constexpr std::int64_t kFileHeaderLength = 4 + kHeaderSize;
// The palette of a P8 file as the import reads it: 256 entries of 4 bytes.
inline constexpr std::int64_t kPaletteLength = 1024;

// dwFlags: caps, height, width, pixel format and mipmap count; never the
// pitch or linear-size flag.
inline constexpr std::uint32_t kFlagCaps = 0x1;
inline constexpr std::uint32_t kFlagHeight = 0x2;
inline constexpr std::uint32_t kFlagWidth = 0x4;
inline constexpr std::uint32_t kFlagPixelFormat = 0x1000;
inline constexpr std::uint32_t kFlagMipMapCount = 0x20000;
inline constexpr std::uint32_t kHeaderFlags =
    kFlagCaps | kFlagHeight | kFlagWidth | kFlagPixelFormat | kFlagMipMapCount;
static_assert(kHeaderFlags == 0x00021007);

// dwCaps: a complex surface, a texture, with mipmaps.
inline constexpr std::uint32_t kCapsComplex = 0x8;
inline constexpr std::uint32_t kCapsTexture = 0x1000;
inline constexpr std::uint32_t kCapsMipMap = 0x400000;
inline constexpr std::uint32_t kCaps = kCapsComplex | kCapsTexture | kCapsMipMap;
static_assert(kCaps == 0x00401008);

// ddspf.dwFlags.
inline constexpr std::uint32_t kPfAlphaPixels = 0x1;
inline constexpr std::uint32_t kPfFourCc = 0x4;
inline constexpr std::uint32_t kPfPaletteIndexed8 = 0x20;
inline constexpr std::uint32_t kPfRgb = 0x40;

struct PixelFormat {
  std::uint32_t flags = 0;
  std::uint32_t fourCc = 0;
  std::uint32_t rgbBitCount = 0;
  std::uint32_t rMask = 0;
  std::uint32_t gMask = 0;
  std::uint32_t bMask = 0;
  std::uint32_t aMask = 0;
  friend constexpr bool operator==(const PixelFormat&, const PixelFormat&) = default;
};

// The header fields after the magic. The eleven reserved values and
// dwReserved2 are written as zeros and never looked at, so they are not kept.
struct Header {
  std::uint32_t size = kHeaderSize;
  std::uint32_t flags = 0;
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::uint32_t pitchOrLinearSize = 0;
  std::uint32_t depth = 0;
  std::int32_t mipMapCount = 0;
  PixelFormat pixelFormat;
  std::uint32_t caps = 0;
  std::uint32_t caps2 = 0;
  std::uint32_t caps3 = 0;
  std::uint32_t caps4 = 0;
};

// ---- Texture formats -------------------------------------------------------

// The pixel format written for a texture. The texture's `FmtAlphaChannel` is
// ORed into the flags (its value 1 is the alpha-pixels flag), except for P8.
// A format with no entry gets the RGB flag and nothing else.
constexpr PixelFormat ExportPixelFormat(std::int32_t format, std::int32_t alphaChannel) {
  const std::uint32_t alpha = static_cast<std::uint32_t>(alphaChannel);
  const codes::PixelFormatInfo* info = codes::FindPixelFormat(format);
  if (info == nullptr) return {.flags = alpha | kPfRgb};
  const codes::DdsBitMasks& masks = info->dds;
  if (codes::IsDxt(info->layout))
    return {.flags = alpha | kPfFourCc, .fourCc = static_cast<std::uint32_t>(format)};
  if (info->layout == codes::PixelLayout::kIndexed)
    return {kPfPaletteIndexed8, 0, masks.bitCount, 0, 0, 0, 0};
  return {alpha | kPfRgb, 0, masks.bitCount, masks.red, masks.green, masks.blue, masks.alpha};
}

// ---- Header ----------------------------------------------------------------

// Writes the magic and the 124-byte header.
inline void EncodeHeader(const Header& header, LeWriter& out) {
  out.PutBytes(kMagic);
  out.PutU32(header.size);
  out.PutU32(header.flags);
  out.PutI32(header.height);
  out.PutI32(header.width);
  out.PutU32(header.pitchOrLinearSize);
  out.PutU32(header.depth);
  out.PutI32(header.mipMapCount);
  out.PutZeros(11 * 4);
  out.PutU32(kPixelFormatSize);
  out.PutU32(header.pixelFormat.flags);
  out.PutU32(header.pixelFormat.fourCc);
  out.PutU32(header.pixelFormat.rgbBitCount);
  out.PutU32(header.pixelFormat.rMask);
  out.PutU32(header.pixelFormat.gMask);
  out.PutU32(header.pixelFormat.bMask);
  out.PutU32(header.pixelFormat.aMask);
  out.PutU32(header.caps);
  out.PutU32(header.caps2);
  out.PutU32(header.caps3);
  out.PutU32(header.caps4);
  out.PutU32(0);  // dwReserved2
}

inline bool HasMagic(ByteSpan file) {
  return file.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), file.begin());
}

// The header fields of a file, read from offset 4 on; fields past the end of
// the file read as zero.
inline Header DecodeHeader(ByteSpan file) {
  LeReader in(file, kMagic.size());
  Header header;
  header.size = in.ReadU32();
  header.flags = in.ReadU32();
  header.height = in.ReadI32();
  header.width = in.ReadI32();
  header.pitchOrLinearSize = in.ReadU32();
  header.depth = in.ReadU32();
  header.mipMapCount = in.ReadI32();
  in.Skip(11 * 4 + 4);  // reserved values and ddspf.dwSize
  header.pixelFormat.flags = in.ReadU32();
  header.pixelFormat.fourCc = in.ReadU32();
  header.pixelFormat.rgbBitCount = in.ReadU32();
  header.pixelFormat.rMask = in.ReadU32();
  header.pixelFormat.gMask = in.ReadU32();
  header.pixelFormat.bMask = in.ReadU32();
  header.pixelFormat.aMask = in.ReadU32();
  header.caps = in.ReadU32();
  header.caps2 = in.ReadU32();
  header.caps3 = in.ReadU32();
  header.caps4 = in.ReadU32();
  return header;
}

}  // namespace quillet::dds
