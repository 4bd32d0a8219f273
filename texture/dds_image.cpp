/*
 * Turns the bytes of a DDS file into an RGBA image of its top level. ReadDdsImage checks the
 * magic, header length and picture size before it chooses a path by the pixel format's flags: DXT
 * blocks first, then 8-bit palette pixels, and ReadMasked for whatever is left. Each path makes
 * sure that enough bytes follow the header before it decodes, and bytes beyond the top level, such
 * as smaller levels, are ignored. Every failure found here leaves as an ImageError.
 */
#include "texture/dds_image.h"

#include <bit>
#include <cstdint>
#include <string>

#include "common/le_reader.h"
#include "pack/pack_codes.h"
#include "texture/dds_format.h"
#include "texture/dxt_blocks.h"
#include "texture/image_file.h"
#include "texture/texture_image.h"

namespace quillet {
namespace {

constexpr std::uint32_t kPfLuminance = 0x20000;

[[noreturn]] void Unsupported() { throw ImageError(ImageFailure::kDdsUnsupported); }
[[noreturn]] void Truncated() { throw ImageError(ImageFailure::kDdsDataTruncated); }

// One channel of a packed pixel, scaled to 8 bits; `fallback` when the mask is
// empty.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask, std::uint8_t fallback) {
  if (mask == 0) return fallback;
  const int shift = std::countr_zero(mask);
  // The largest value the mask can hold becomes 255, and adding half of it rounds to nearest: mask
  // 0xF800 gives shift 11 and max 31, so a value of 16 becomes (4080 + 15) / 31 = 132. The product
  // is 64 bits wide because a mask of up to 32 bits would overflow it.
  const std::uint32_t max = mask >> shift;
  const std::uint32_t value = (pixel & mask) >> shift;
  return static_cast<std::uint8_t>((static_cast<std::uint64_t>(value) * 255 + max / 2) / max);
}

RgbaImage ReadMasked(const dds::PixelFormat& format, ByteSpan pixels, std::int32_t width,
                     std::int32_t height) {
  const std::uint32_t bits = format.rgbBitCount;
  // This also keeps a bit count of 0 from reaching the division by bytesPerPixel below.
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) Unsupported();
  const std::uint64_t bytesPerPixel = bits / 8;
  const bool luminance = (format.flags & kPfLuminance) != 0;
  const bool alphaOnly = (format.flags & (kPfLuminance | dds::kPfRgb)) == 0;
  // Alpha is taken wherever the file names its bits: the DDS export writes
  // A8R8G8B8 files without the alpha-pixels flag when the texture's alpha flag
  // is off, and their alpha is still the texture's.
  const bool hasAlpha = format.aMask != 0;
  RgbaImage image(width, height);
  // Dividing the size, not multiplying the pixel count, cannot overflow; a partial pixel at the
  // end does not count.
  if (pixels.size() / bytesPerPixel < image.PixelCount()) Truncated();
  for (std::size_t i = 0; i < image.PixelCount(); ++i) {
    std::uint32_t pixel = 0;
    // The lowest byte comes first: 0x34 0x12 makes the pixel 0x1234.
    for (std::uint64_t b = 0; b < bytesPerPixel; ++b)
      pixel |= std::uint32_t{pixels[i * bytesPerPixel + b]} << (8 * b);
    std::uint8_t* out = image.rgba.data() + 4 * i;
    if (luminance) {
      out[0] = out[1] = out[2] = Channel(pixel, format.rMask, 0);
    } else if (alphaOnly) {
      out[0] = out[1] = out[2] = 255;
    } else {
      out[0] = Channel(pixel, format.rMask, 0);
      out[1] = Channel(pixel, format.gMask, 0);
      out[2] = Channel(pixel, format.bMask, 0);
    }
    out[3] = hasAlpha ? Channel(pixel, format.aMask, 255) : 255;
  }
  return image;
}

}  // namespace

RgbaImage ReadDdsImage(ByteSpan file) {
  if (!dds::HasMagic(file)) throw ImageError(ImageFailure::kDdsNotValid);
  if (static_cast<std::int64_t>(file.size()) < dds::kFileHeaderLength) {
    throw ImageError(ImageFailure::kDdsHeaderTruncated);
  }
  const dds::Header header = dds::DecodeHeader(file);
  const std::int64_t width = header.width;
  const std::int64_t height = header.height;
  if (width <= 0 || height <= 0) throw ImageError(ImageFailure::kEmpty);
  // The sides are tested first, so the product is only formed from sides within the limit.
  if (width > kMaxImageSide || height > kMaxImageSide || width * height * 4 > kMaxImageBytes) {
    throw ImageError(ImageFailure::kTooLarge, width, height);
  }
  const auto w = static_cast<std::int32_t>(width);
  const auto h = static_cast<std::int32_t>(height);
  LeReader in(file, dds::kFileHeaderLength);
  const dds::PixelFormat& format = header.pixelFormat;

  if ((format.flags & dds::kPfFourCc) != 0) {
    DxtEncoding encoding;
    const auto code = static_cast<std::int32_t>(format.fourCc);
    if (!DxtEncodingOf(code, encoding)) Unsupported();
    // DecompressDxt does not check the length of its blocks, so this must come before it.
    if (static_cast<std::int64_t>(in.Remaining()) < DxtLevelBytes(encoding.kind, width, height)) Truncated();
    return DecompressDxt(in.View(in.Remaining()), encoding, w, h);
  }
  if ((format.flags & dds::kPfPaletteIndexed8) != 0) {
    if (format.rgbBitCount != 8 && format.rgbBitCount != 0) Unsupported();
    if (in.Remaining() < static_cast<std::uint64_t>(dds::kPaletteLength)) Truncated();
    const ByteSpan palette = in.View(dds::kPaletteLength);
    // The view leaves the reader where it was; without this step the palette would be read as
    // pixels.
    in.Skip(dds::kPaletteLength);
    const auto image = SurfaceToImage(codes::kFormatP8, in.View(in.Remaining()), palette, w, h);
    if (!image) Truncated();
    return *image;
  }
  return ReadMasked(format, in.View(in.Remaining()), w, h);
}

}  // namespace quillet
