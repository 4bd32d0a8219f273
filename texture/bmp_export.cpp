/*
 * Builds a complete BMP of a texture's top mipmap level in memory, then hands the bytes to the
 * file writer. The format code is looked up first and gives the bit count and colour table length,
 * on which the header offsets, the palette step and the file length depend. The size checks come
 * before the first byte is put out, so the later casts and row spans stay in range. Output is then
 * appended in file order: headers, colour table, rows.
 */
#include "texture/bmp_export.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "common/file_io.h"
#include "common/le_writer.h"
#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "texture/conversion_error.h"

namespace quillet {
namespace {

constexpr std::array<std::uint8_t, 2> kBmpMagic = {'B', 'M'};
constexpr std::int64_t kFileHeaderLength = 14;
constexpr std::uint32_t kInfoHeaderLength = 40;
constexpr std::int64_t kColourTableLength = 256 * 4;
constexpr std::uint32_t kPelsPerMeter = 3780;  // 96 dots per inch

// The BMP form of a texture format: 8-bit rows with a colour table of 256
// entries, or 32-bit rows.
struct BmpFormat {
  // Never null in a value that FindBmpFormat returns; MakeBmp takes the bytes per pixel from it.
  const codes::PixelFormatInfo* format;
  std::uint16_t bitCount;
  std::uint32_t colourTableLength;
  std::uint32_t clrUsed;  // 2^24 for 32-bit rows, not the usual 0
};

// Empty both for an unknown code and for a known format whose bmpBitCount is 0.
std::optional<BmpFormat> FindBmpFormat(std::int32_t code) {
  const codes::PixelFormatInfo* format = codes::FindPixelFormat(code);
  if (format == nullptr || format->bmpBitCount == 0) return std::nullopt;
  if (format->bmpBitCount == 8) return BmpFormat{format, 8, kColourTableLength, 256};
  return BmpFormat{format, static_cast<std::uint16_t>(format->bmpBitCount), 0, 0x01000000};
}

BmpFormat FormatOf(const CTpkTexture& texture) {
  if (const auto format = FindBmpFormat(texture.FmtFormat)) return *format;
  throw ConversionError(ConversionFailure::kBmpWrongFormat);
}

void PutHeaders(const CTpkTexture& texture, const BmpFormat& format, std::int64_t fileLength, LeWriter& out) {
  // 1078 with a colour table (14 + 40 + 1024), 54 without.
  const std::uint32_t offBits =
      static_cast<std::uint32_t>(kFileHeaderLength + kInfoHeaderLength + format.colourTableLength);
  out.PutBytes(kBmpMagic);
  out.PutU32(static_cast<std::uint32_t>(fileLength));
  out.PutU32(0);  // bfReserved1 and bfReserved2
  out.PutU32(offBits);
  out.PutU32(kInfoHeaderLength);
  out.PutI32(texture.TexWidth);
  out.PutI32(texture.TexHeight);  // positive: rows bottom-up
  out.PutU16(1);                  // biPlanes
  out.PutU16(format.bitCount);
  out.PutU32(0);  // biCompression: BI_RGB
  out.PutI32(texture.TexPitchOrLinearSize);
  out.PutU32(kPelsPerMeter);
  out.PutU32(kPelsPerMeter);
  out.PutU32(format.clrUsed);
  out.PutU32(0);  // biClrImportant
}

}  // namespace

bool HasBmpForm(std::int32_t format) { return FindBmpFormat(format).has_value(); }

ByteArray MakeBmp(const CTpkTexture& texture) {
  const BmpFormat format = FormatOf(texture);
  if (texture.TexWidth < 0 || texture.TexHeight < 0) throw ConversionError(ConversionFailure::kNegativeSize);
  const std::int64_t height = texture.TexHeight;
  const std::int64_t rowLength = texture.TexWidth * format.format->blockBytes;
  // Rounds up to a multiple of 4: five P8 pixels take 5 bytes, and (5 + 3) / 4 * 4 = 8, so three
  // zeros end the row.
  const std::int64_t paddedRowLength = (rowLength + 3) / 4 * 4;

  // Xbox P8 pixels are fetched in row order, which takes a level count.
  if (texture.IsSwizzled()) ConversionLevelCount(texture);
  // Must outlive `pixels`, which may be a view into it.
  ByteArray rowOrder;
  const ByteSpan pixels = texture.GetDataView(rowOrder);
  // Longer data passes, and whatever follows the top level is left out of the file.
  if (static_cast<std::int64_t>(pixels.size()) < rowLength * height) {
    throw ConversionError(ConversionFailure::kBmpDataShort);
  }
  const std::int64_t fileLength =
      kFileHeaderLength + kInfoHeaderLength + format.colourTableLength + paddedRowLength * height;
  if (fileLength > kMaxConvertedFileSize) throw ConversionError(ConversionFailure::kFileTooLarge);

  ByteArray file;
  file.reserve(static_cast<std::size_t>(fileLength));
  LeWriter out(file);
  PutHeaders(texture, format, fileLength, out);
  if (format.colourTableLength > 0) {
    // The cap keeps first() inside the palette and the zero count below from wrapping under 0.
    const ByteSpan palette = texture.PaletteView().first(
        std::min<std::size_t>(texture.PaletteView().size(), format.colourTableLength));
    out.PutBytes(palette);
    out.PutZeros(format.colourTableLength - palette.size());
  }
  // Starts with the last row, since the positive biHeight announces bottom-up order. A height of 0
  // writes no rows.
  for (std::int64_t row = height - 1; row >= 0; --row) {
    out.PutBytes(
        pixels.subspan(static_cast<std::size_t>(row * rowLength), static_cast<std::size_t>(rowLength)));
    out.PutZeros(static_cast<std::uint64_t>(paddedRowLength - rowLength));
  }
  return file;
}

void ExportBMP(const std::filesystem::path& path, const CTpkTexture& texture) {
  WriteOutputFile(path, MakeBmp(texture));
}

}  // namespace quillet
