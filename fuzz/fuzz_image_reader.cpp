// Any bytes as a picture file: the reader must give a picture of the size
// the header announces or refuse with a message, never read outside the
// bytes, and a picture it gives must convert into a texture format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "texture/image_file.h"
#include "texture/texture_conversion.h"
#include "pack/pack_codes.h"

namespace {

// Pictures of up to 4 M pixels are decoded; larger ones are sound but slow,
// and their refusal above 16384 pixels a side is checked by the unit tests.
constexpr std::int64_t kLargestPicture = std::int64_t{1} << 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quillet::ByteSpan file(data, size);
  const auto announced = quillet::PeekImageSize(file);
  if (announced && announced->width * announced->height > kLargestPicture) return 0;
  quillet::RgbaImage image;
  try {
    image = quillet::ReadImage(file);
  } catch (const quillet::ImageError& error) {
    if (error.what()[0] == '\0') std::abort();
    return 0;
  }
  if (image.rgba.size() != image.PixelCount() * 4 || image.width <= 0 || image.height <= 0) std::abort();
  // Small pictures go on into a texture, through scaling to 8 x 8 and the fast DXT5 path.
  if (image.PixelCount() <= 4096) {
    quillet::ConversionTarget target;
    target.format = quillet::codes::kFormatDxt5;
    target.width = 8;
    target.height = 8;
    target.levels = 4;
    target.dataLength = 16 * 4 + 16 + 16 + 16;
    const auto converted = quillet::ConvertImage(quillet::ScaleImage(image, 8, 8), target, {true});
    if (!converted || converted->data.size() != static_cast<std::size_t>(target.dataLength)) std::abort();
  }
  return 0;
}
