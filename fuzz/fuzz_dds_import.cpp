// Any bytes as a DDS file taken into a texture: the first two bytes choose
// the texture's format and size, the rest is the file. A file of exactly the
// texture's format goes through the plain import, any other through the
// reader of DDS files and the conversion. Each must take the file or refuse
// it with a message, never read outside it, and leave the texture with
// exactly `TexLength` bytes of pixel data.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "texture/dds_format.h"
#include "texture/dds_image.h"
#include "texture/dds_import.h"
#include "texture/image_file.h"
#include "texture/texture_conversion.h"

namespace {

constexpr std::int64_t kLargestPicture = std::int64_t{1} << 22;

constexpr std::array<std::int32_t, 9> kFormats = {
    quillet::codes::kFormatDxt1, quillet::codes::kFormatDxt2, quillet::codes::kFormatDxt3,
    quillet::codes::kFormatDxt4, quillet::codes::kFormatDxt5, quillet::codes::kFormatA8R8G8B8,
    quillet::codes::kFormatX8R8G8B8, quillet::codes::kFormatP8, 12345};

quillet::CTpkTexture TextureFor(std::uint8_t formatByte, std::uint8_t sizeByte) {
  quillet::CTpkTexture texture;
  texture.FmtFormat = kFormats[formatByte % kFormats.size()];
  texture.FmtAlphaChannel = formatByte >> 7;
  texture.FmtFormatXBOX = (formatByte & 0x40) != 0 ? 11 : 0;
  texture.TexWidth = static_cast<std::int16_t>(1 + (sizeByte & 0x0F) * 4);
  texture.TexHeight = static_cast<std::int16_t>(1 + (sizeByte >> 4) * 4);
  const quillet::codes::PixelFormatInfo* format = quillet::codes::FindPixelFormat(texture.FmtFormat);
  texture.TexLength = static_cast<std::int32_t>(
      format != nullptr ? quillet::codes::ChainBytes(*format, texture.TexWidth, texture.TexHeight, 3) : 64);
  texture.TexPaletteLength = texture.FmtFormat == quillet::codes::kFormatP8 ? 1024 : 0;
  texture.DataIsDecompressed = true;
  return texture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  quillet::CTpkTexture texture = TextureFor(data[0], data[1]);
  const quillet::ByteSpan file(data + 2, size - 2);
  if (!quillet::CheckDdsHeader(file, texture)) {
    if (quillet::ImportDDS(file, texture)) return 0;  // refused: the data are too short
    if (texture.GetData(true).size() != static_cast<std::size_t>(texture.TexLength)) std::abort();
    return 0;
  }
  const quillet::dds::Header header = quillet::dds::DecodeHeader(file);
  if (std::int64_t{header.width} * header.height > kLargestPicture) return 0;
  try {
    const quillet::RgbaImage image = quillet::ReadDdsImage(file);
    if (!quillet::CanConvertTo(texture.FmtFormat)) return 0;
    const quillet::ConversionTarget target = quillet::TargetOf(texture);
    const auto converted =
        quillet::ConvertImage(quillet::ScaleImage(image, target.width, target.height), target, {true});
    if (!converted || converted->data.size() != static_cast<std::size_t>(texture.TexLength)) std::abort();
  } catch (const quillet::ImageError& error) {
    if (error.what()[0] == '\0') std::abort();
  }
  return 0;
}
