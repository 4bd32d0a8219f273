#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/byte_array.h"

namespace quillet {

// Why pixels cannot be put into or taken out of the swizzled order.
enum class SwizzleFailure {
  kNoLevelCount,  // the larger side is 0 or negative
};

// A failure of the swizzle of a texture of `Width()` x `Height()` pixels.
class SwizzleError : public std::runtime_error {
 public:
  SwizzleError(SwizzleFailure failure, std::int32_t width, std::int32_t height)
      : std::runtime_error("swizzle failure"), failure_(failure), width_(width), height_(height) {}
  SwizzleFailure Failure() const { return failure_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

 private:
  SwizzleFailure failure_;
  std::int32_t width_;
  std::int32_t height_;
};

// Xbox packs keep the pixels of P8 textures in a swizzled order: each mipmap
// level in its own byte range (the same range as in row order), and inside it
// the bytes of 2 x 2 leaves in the order of a recursive split into quadrants.
//
// Sizes are halved from level to level by rounding to the nearest integer,
// halves to even (1 -> 0, 3 -> 2, 5 -> 2). Conversion stops after the level
// count, or earlier once the running position has passed the end of the data.
//
// Incomplete data: a block whose first byte lies inside the data is converted,
// but any single byte whose source or destination falls outside its array is
// not moved. Bytes that nothing moves keep their index (so data past the last
// level, and a level that halving skips, pass through unchanged both ways).

// Half of a size, rounded to the nearest integer with halves to even.
std::int64_t HalveLevelSize(std::int64_t size);

// The number of mipmap levels: log2 of the larger side, plus one, rounded to
// the nearest integer with halves to even. Throws SwizzleError when the larger
// side is 0 or negative.
std::int32_t LevelCount(std::int32_t width, std::int32_t height);

// Row order -> swizzled order for a texture of the given size; the result has
// the length of `rowOrder`. Throws SwizzleError (no level count).
ByteArray SwizzleLevels(std::int32_t width, std::int32_t height, ByteSpan rowOrder);
// Swizzled order -> row order; the result has the length of `swizzled`.
ByteArray UnswizzleLevels(std::int32_t width, std::int32_t height, ByteSpan swizzled);

// One block of a level. `position` is the running index into the swizzled
// array, advanced by the bytes each leaf or strip moves; `start` the block's
// first index in the row-order array; `pitch` the row length of the level.
void SwizzleBlock(ByteArray& output, ByteSpan input, std::int64_t& position, std::int64_t start,
                  std::int64_t width, std::int64_t height, std::int64_t pitch);
void UnswizzleBlock(ByteSpan input, ByteArray& output, std::int64_t& position, std::int64_t start,
                    std::int64_t width, std::int64_t height, std::int64_t pitch);

}  // namespace quillet
