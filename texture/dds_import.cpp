#include "texture/dds_import.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/file_io.h"
#include "common/le_reader.h"
#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "texture/conversion_error.h"
#include "texture/dds_format.h"

namespace quillet {
namespace {

// RGB and P8 files must carry the bit count and masks that the export writes;
// their flags and four-character code are not looked at.
bool MatchesBitsAndMasks(const dds::PixelFormat& found, const codes::DdsBitMasks& expected) {
  return found.rgbBitCount == expected.bitCount && found.rMask == expected.red &&
         found.gMask == expected.green && found.bMask == expected.blue && found.aMask == expected.alpha;
}

// The header checks, in the order in which a refusal names the first failure.
std::optional<DdsRefusal> CheckHeader(ByteSpan file, const CTpkTexture& texture, std::int32_t levels) {
  if (!dds::HasMagic(file)) return DdsRefusal::kNotDds;
  // Nothing below would come from the file if it ended inside its header.
  if (static_cast<std::int64_t>(file.size()) < dds::kFileHeaderLength) return DdsRefusal::kHeaderTruncated;
  const dds::Header header = dds::DecodeHeader(file);
  if (header.height != texture.TexHeight) return DdsRefusal::kHeightMismatch;
  if (header.width != texture.TexWidth) return DdsRefusal::kWidthMismatch;
  if (header.mipMapCount != levels) return DdsRefusal::kMipCountMismatch;

  const codes::PixelFormatInfo* format = codes::FindPixelFormat(texture.FmtFormat);
  if (format != nullptr && codes::IsDxt(format->layout)) {
    if (header.pixelFormat.fourCc != static_cast<std::uint32_t>(texture.FmtFormat)) {
      return DdsRefusal::kWrongDxtFormat;
    }
    return std::nullopt;
  }
  if (format == nullptr) return DdsRefusal::kUnknownFormat;
  if (!MatchesBitsAndMasks(header.pixelFormat, format->dds)) return DdsRefusal::kFormatError;
  return std::nullopt;
}

// The bytes of the file after its header that the import takes in: the
// palette of a P8 texture, then `TexLength` bytes of pixel data.
std::uint64_t PaletteLength(const CTpkTexture& texture) {
  return texture.FmtFormat == codes::kFormatP8 ? dds::kPaletteLength : 0;
}

// The texture's level count, after making sure that it can take a file in.
std::int32_t CheckTexture(const CTpkTexture& texture) {
  const std::int32_t levels = ConversionLevelCount(texture);
  if (texture.TexLength < 0) throw ConversionError(ConversionFailure::kNegativeSize);
  return levels;
}

}  // namespace

std::optional<DdsRefusal> CheckDdsHeader(ByteSpan file, const CTpkTexture& texture) {
  return CheckHeader(file, texture, CheckTexture(texture));
}

std::optional<DdsRefusal> ImportDDS(ByteSpan file, CTpkTexture& texture) {
  const std::int32_t levels = CheckTexture(texture);
  if (const auto refusal = CheckHeader(file, texture, levels)) return refusal;

  const std::uint64_t paletteLength = PaletteLength(texture);
  const std::uint64_t pixelLength = static_cast<std::uint64_t>(texture.TexLength);
  LeReader in(file, dds::kFileHeaderLength);
  if (in.Remaining() < paletteLength || in.Remaining() - paletteLength < pixelLength) {
    return DdsRefusal::kDataTruncated;
  }
  const ByteSpan palette = in.View(paletteLength);
  in.Skip(paletteLength);
  const ByteSpan pixels = in.View(pixelLength);

  // The palette goes in after the pixel data, whose store is the only step
  // that could still fail: a failure then leaves the texture as it was.
  ByteArray newPalette(palette.begin(), palette.end());
  texture.SetData(pixels, false);
  if (paletteLength > 0) texture.SetPalette(std::move(newPalette));
  return std::nullopt;
}

std::uint64_t DdsBytesImported(const CTpkTexture& texture) {
  return dds::kFileHeaderLength + PaletteLength(texture) +
         static_cast<std::uint64_t>(std::max(texture.TexLength, 0));
}

std::optional<DdsRefusal> ImportDDS(const std::filesystem::path& path, CTpkTexture& texture) {
  // A texture that cannot take any file fails before the file is opened.
  CheckTexture(texture);
  const ByteArray file = ReadFileBytes(path, DdsBytesImported(texture));
  return ImportDDS(ByteSpan(file), texture);
}

}  // namespace quillet
