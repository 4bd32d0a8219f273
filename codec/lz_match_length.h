#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "codec/word_access.h"

namespace quillet::codec {

// How many bytes from `a` on equal those from `b` on, up to `limit`; reads
// no byte at or past a + limit or b + limit. Eight bytes at a time: the
// first differing byte is the lowest set byte of the words' difference.
inline std::size_t CommonPrefix(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
  std::size_t length = 0;
  while (limit - length >= 8) {
    const std::uint64_t differ = LoadLe64(a + length) ^ LoadLe64(b + length);
    if (differ != 0) return length + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
    length += 8;
  }
  while (length < limit && a[length] == b[length]) ++length;
  return length;
}

// The three bytes at `p` as one number, for hashing and quick comparison.
inline std::uint32_t Load3(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16;
}

// A hash of three bytes into `bits` bits (Knuth's multiplicative hash).
inline std::uint32_t Hash3(std::uint32_t three, unsigned bits) {
  return (three * 2654435761u) >> (32 - bits);
}

}  // namespace quillet::codec
