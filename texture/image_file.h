#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "common/byte_array.h"
#include "texture/rgba_image.h"

namespace quillet {

// A picture file that cannot be read or made; what() is the text to show.
class ImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest picture taken in: this many pixels on a side, and at most
// kMaxImageBytes of RGBA pixels.
inline constexpr std::int64_t kMaxImageSide = 16384;
inline constexpr std::int64_t kMaxImageBytes = std::int64_t{1} << 30;

// The size a PNG, TGA, BMP or JPEG file announces in its header, or nothing
// for a file of no known kind.
struct ImageSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};
std::optional<ImageSize> PeekImageSize(ByteSpan file);

// The picture in a PNG (8 or 16 bits, grey, palette, with or without alpha),
// TGA (plain or run-length, either origin), BMP or JPEG file, told apart by
// content. Throws ImageError for a damaged file, an unknown kind, or a
// picture larger than the limits above (checked before its pixels are
// decoded).
RgbaImage ReadImage(ByteSpan file);

// The file at `path` read whole (at most kMaxImageBytes). Throws FileError
// when it cannot be read and ImageError when it is larger.
ByteArray ReadImageFileBytes(const std::filesystem::path& path);

}  // namespace quillet
