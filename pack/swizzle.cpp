#include "pack/swizzle.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillet {
namespace {

// One conversion of one array. Both directions walk the same blocks in the same
// order; they differ only in which array is read and which one is written.
class BlockWalk {
 public:
  BlockWalk(ByteSpan input, ByteArray& output, bool toSwizzled)
      : input_(input), output_(output), toSwizzled_(toSwizzled) {}

  std::int64_t position = 0;

  void Block(std::int64_t start, std::int64_t width, std::int64_t height, std::int64_t pitch) {
    // A block is converted only when its first read lies inside the input.
    const std::int64_t firstRead = toSwizzled_ ? start : position;
    if (firstRead > InputSize() - 1) return;

    if (width < 2 || height < 2) {
      // A strip: consecutive bytes in row order, even when it is one pixel wide.
      Move(start, position, width * height);
      position += width * height;
    } else if (width == 2 && height == 2) {
      Move(start, position, 2);
      Move(start + pitch, position + 2, 2);
      position += 4;
    } else {
      // The quadrants' starts use exact halves, rounded once for the whole sum;
      // doubling everything keeps that exact in integers.
      const std::int64_t halfWidth = HalveLevelSize(width);
      const std::int64_t halfHeight = HalveLevelSize(height);
      Block(start, halfWidth, halfHeight, pitch);
      Block(HalveLevelSize(2 * start + width), halfWidth, halfHeight, pitch);
      Block(HalveLevelSize(2 * start + height * pitch), halfWidth, halfHeight, pitch);
      Block(HalveLevelSize(2 * start + height * pitch + width), halfWidth, halfHeight, pitch);
    }
  }

 private:
  std::int64_t InputSize() const { return static_cast<std::int64_t>(input_.size()); }
  std::int64_t OutputSize() const { return static_cast<std::int64_t>(output_.size()); }

  // Moves `count` bytes between row-order index `row` and swizzled index
  // `swizzled`; only the bytes whose source and destination both lie inside
  // their arrays are moved.
  void Move(std::int64_t row, std::int64_t swizzled, std::int64_t count) {
    const std::int64_t source = toSwizzled_ ? row : swizzled;
    const std::int64_t target = toSwizzled_ ? swizzled : row;
    const std::int64_t first = std::max<std::int64_t>({0, -source, -target});
    const std::int64_t end = std::min<std::int64_t>({count, InputSize() - source, OutputSize() - target});
    if (first >= end) return;
    std::memcpy(output_.data() + target + first, input_.data() + source + first,
                static_cast<std::size_t>(end - first));
  }

  ByteSpan input_;
  ByteArray& output_;
  bool toSwizzled_;
};

ByteArray ConvertLevels(std::int32_t width, std::int32_t height, ByteSpan input, bool toSwizzled) {
  const std::int32_t levels = LevelCount(width, height);
  // Bytes that no block moves keep their place: the levels occupy the same
  // ranges in both orders, so a byte past the last level (or of a level that
  // halving skips, such as the 1 x 1 level after 2 x 1) is the same byte in
  // both. Zero there would lose it on every load and save.
  ByteArray output(input.begin(), input.end());
  BlockWalk walk(input, output, toSwizzled);
  std::int64_t levelWidth = width;
  std::int64_t levelHeight = height;
  for (std::int32_t level = 0; level < levels; ++level) {
    walk.Block(walk.position, levelWidth, levelHeight, levelWidth);
    levelWidth = HalveLevelSize(levelWidth);
    levelHeight = HalveLevelSize(levelHeight);
    if (walk.position > static_cast<std::int64_t>(input.size()) - 1) break;
  }
  return output;
}

}  // namespace

std::int64_t HalveLevelSize(std::int64_t size) {
  // Of the two integers next to size / 2, the even one; size / 2 itself when
  // it is an integer.
  const std::int64_t below = size >= 0 ? size / 2 : -((-size + 1) / 2);
  if (below * 2 == size) return below;
  return below % 2 == 0 ? below : below + 1;
}

std::int32_t LevelCount(std::int32_t width, std::int32_t height) {
  const std::int32_t larger = height > width ? height : width;
  if (larger <= 0) throw SwizzleError(SwizzleFailure::kNoLevelCount, width, height);
  // The default rounding mode rounds to the nearest integer, halves to even.
  return static_cast<std::int32_t>(std::nearbyint(std::log(static_cast<double>(larger)) / std::log(2.0) + 1));
}

ByteArray SwizzleLevels(std::int32_t width, std::int32_t height, ByteSpan rowOrder) {
  return ConvertLevels(width, height, rowOrder, true);
}

ByteArray UnswizzleLevels(std::int32_t width, std::int32_t height, ByteSpan swizzled) {
  return ConvertLevels(width, height, swizzled, false);
}

void SwizzleBlock(ByteArray& output, ByteSpan input, std::int64_t& position, std::int64_t start,
                  std::int64_t width, std::int64_t height, std::int64_t pitch) {
  BlockWalk walk(input, output, true);
  walk.position = position;
  walk.Block(start, width, height, pitch);
  position = walk.position;
}

void UnswizzleBlock(ByteSpan input, ByteArray& output, std::int64_t& position, std::int64_t start,
                    std::int64_t width, std::int64_t height, std::int64_t pitch) {
  BlockWalk walk(input, output, false);
  walk.position = position;
  walk.Block(start, width, height, pitch);
  position = walk.position;
}

}  // namespace quillet
