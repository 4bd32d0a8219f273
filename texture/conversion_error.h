#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pack/swizzle.h"
#include "pack/tpk_texture.h"

namespace quillet {

// Why a texture could not be written as a DDS or BMP file, or could not take a
// DDS file in. A file that the import refuses is no error: the import returns
// its refusal.
enum class ConversionFailure {
  kNoLevelCount,     // the larger side is 0 or negative
  kNegativeSize,     // a negative side (BMP) or pixel data length (import)
  kPaddingOverflow,  // 2 x pitch - length does not fit in 32 bits
  kFileTooLarge,     // the file would be larger than 32-bit signed offsets reach
  kBmpWrongFormat,   // only P8 and A8R8G8B8 textures have a BMP form
  kBmpDataShort,     // fewer pixel bytes than the top level needs
};

// Raised by the DDS and BMP conversions. The front ends word it.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(ConversionFailure failure)
      : std::runtime_error("conversion failure"), failure_(failure) {}
  ConversionFailure Failure() const { return failure_; }

 private:
  ConversionFailure failure_;
};

// The largest file the conversions write: its offsets must fit in 32-bit
// signed values, as the formats' readers commonly hold them.
inline constexpr std::int64_t kMaxConvertedFileSize = 0x7FFFFFFF;

// The texture's level count, or ConversionError when it has none.
inline std::int32_t ConversionLevelCount(const CTpkTexture& texture) {
  try {
    return LevelCount(texture);
  } catch (const SwizzleError&) {
    throw ConversionError(ConversionFailure::kNoLevelCount);
  }
}

}  // namespace quillet
