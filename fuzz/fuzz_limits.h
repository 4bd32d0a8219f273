#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "codec/vrakcodec.h"

namespace quillet::fuzz {

// Results up to the 256 MiB cap are sound but slow to make, and a random
// 32-bit size lands below the cap one time in sixteen. The targets leave
// blocks that declare more than this to the unit tests; sizes beyond the cap
// still go through, since they are refused before anything is made.
inline constexpr std::uint32_t kLargestResult = 1u << 20;

// Whether a block declares a result between kLargestResult and the cap (the
// 32-bit value at offset 8, in both block formats).
inline bool DeclaresLargeResult(std::span<const std::uint8_t> block) {
  if (block.size() < 12) return false;
  const std::uint32_t size = static_cast<std::uint32_t>(block[8] | block[9] << 8 | block[10] << 16) |
                             static_cast<std::uint32_t>(block[11]) << 24;
  return size > kLargestResult && size <= VRAK_MAX_RESULT_LENGTH;
}

}  // namespace quillet::fuzz
