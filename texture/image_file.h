#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/byte_array.h"
#include "texture/rgba_image.h"

namespace quillet {

// Why a picture file cannot be read, or a texture made into one.
enum class ImageFailure {
  kUnknownKind,           // neither DDS nor PNG, TGA, BMP or JPEG
  kDamaged,               // `Damage()` says how
  kFileTooLarge,          // the file is larger than kMaxImageBytes
  kTooLarge,              // `Width()` x `Height()` pixels, beyond the limits below
  kEmpty,                 // no pixels
  kDdsNotValid,           // no DDS magic
  kDdsHeaderTruncated,    // the file ends inside its header
  kDdsDataTruncated,      // the file ends before its pixels or palette do
  kDdsUnsupported,        // a DDS pixel format that is not converted
  kUnknownTextureFormat,  // a texture of a format with no picture form
  kTextureDataShort,      // a texture whose pixel data end before its top level
};

// How a damaged picture file is damaged.
enum class ImageDamage {
  kHuffmanTableTooLarge,  // a JPEG Huffman table of more than 256 codes
  kChunkPastEnd,          // a PNG chunk that runs past the end of the file
  kDecoder,               // the decoder's own words (`Detail()`), or none
};

// A picture file that cannot be read or made. The front ends word it.
class ImageError : public std::runtime_error {
 public:
  explicit ImageError(ImageFailure failure) : std::runtime_error("image failure"), failure_(failure) {}
  ImageError(ImageFailure failure, std::int64_t width, std::int64_t height) : ImageError(failure) {
    width_ = width;
    height_ = height;
  }
  ImageError(ImageDamage damage, std::string detail) : ImageError(ImageFailure::kDamaged) {
    damage_ = damage;
    detail_ = std::move(detail);
  }
  ImageFailure Failure() const { return failure_; }
  std::int64_t Width() const { return width_; }
  std::int64_t Height() const { return height_; }
  ImageDamage Damage() const { return damage_; }
  const std::string& Detail() const { return detail_; }

 private:
  ImageFailure failure_;
  std::int64_t width_ = 0;
  std::int64_t height_ = 0;
  ImageDamage damage_ = ImageDamage::kDecoder;
  std::string detail_;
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
