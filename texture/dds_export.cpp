/*
 * Builds a complete DDS file in memory from a texture and writes it out. The level count is
 * settled first, because both the header and the expected length of the mipmap chain depend on it.
 * The lengths of palette, pixels and zero fill are then added up and checked before the buffer is
 * reserved and filled in that same order. An unknown format does not stop the export; it is passed
 * back as a flag.
 */
#include "texture/dds_export.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/file_io.h"
#include "common/le_writer.h"
#include "pack/tpk_texture.h"
#include "texture/conversion_error.h"
#include "texture/dds_format.h"

namespace quillet {
namespace {

// The zero bytes after the pixel data: 2 x pitch - length, as 32-bit
// arithmetic gives it; a result outside 32 bits is refused rather than
// wrapped.
std::int64_t PaddingLength(const CTpkTexture& texture) {
  // Widened to 64 bits before doubling, so that the range check sees the true value.
  const std::int64_t padding = 2 * static_cast<std::int64_t>(texture.TexPitchOrLinearSize) -
                               static_cast<std::int64_t>(texture.TexLength);
  if (padding < std::numeric_limits<std::int32_t>::min() ||
      padding > std::numeric_limits<std::int32_t>::max()) {
    throw ConversionError(ConversionFailure::kPaddingOverflow);
  }
  // A negative result is ordinary: pitch 32 and length 340 give 64 - 340 = -276, hence no padding.
  return std::max<std::int64_t>(0, padding);
}

// The pitch and depth fields keep their default of 0, in line with flags that announce neither.
dds::Header HeaderFor(const CTpkTexture& texture, std::int32_t levels) {
  dds::Header header;
  header.flags = dds::kHeaderFlags;
  header.height = texture.TexHeight;
  header.width = texture.TexWidth;
  header.mipMapCount = levels;
  header.pixelFormat = dds::ExportPixelFormat(texture.FmtFormat, texture.FmtAlphaChannel);
  header.caps = dds::kCaps;
  return header;
}

}  // namespace

DdsFile MakeDds(const CTpkTexture& texture) {
  const std::int32_t levels = ConversionLevelCount(texture);
  const codes::PixelFormatInfo* format = codes::FindPixelFormat(texture.FmtFormat);
  const bool hasPalette = format != nullptr && format->layout == codes::PixelLayout::kIndexed;

  // Xbox P8 pixels are fetched in row order; every other texture's are written
  // as they are held.
  ByteArray rowOrder;
  const ByteSpan pixels = texture.GetDataView(rowOrder);
  const ByteSpan palette = hasPalette ? texture.PaletteView() : ByteSpan{};

  const std::int64_t padding = PaddingLength(texture);
  const std::int64_t surfaceLength = static_cast<std::int64_t>(pixels.size()) + padding;
  const std::int64_t chainLength =
      format == nullptr ? 0 : codes::ChainBytes(*format, texture.TexWidth, texture.TexHeight, levels);
  // An 8x8 32-bit texture with four levels needs 256 + 64 + 16 + 4 = 340 bytes. If it holds the
  // top level alone, with pitch 32, padding is 0 and completion is 84.
  const std::int64_t completion = std::max<std::int64_t>(0, chainLength - surfaceLength);
  const std::int64_t fileLength =
      dds::kFileHeaderLength + static_cast<std::int64_t>(palette.size()) + surfaceLength + completion;
  if (fileLength > kMaxConvertedFileSize) throw ConversionError(ConversionFailure::kFileTooLarge);

  DdsFile file;
  file.unknownFormat = format == nullptr;
  file.bytes.reserve(static_cast<std::size_t>(fileLength));
  LeWriter out(file.bytes);
  dds::EncodeHeader(HeaderFor(texture, levels), out);
  out.PutBytes(palette);
  out.PutBytes(pixels);
  out.PutZeros(static_cast<std::uint64_t>(padding + completion));
  return file;
}

// The file is written before the flag is returned, so true does not mean that the output is
// absent.
bool ExportDDS(const std::filesystem::path& path, const CTpkTexture& texture) {
  const DdsFile file = MakeDds(texture);
  WriteOutputFile(path, file.bytes);
  return file.unknownFormat;
}

}  // namespace quillet
