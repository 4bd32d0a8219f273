#pragma once

// What the phases of the LZ decoder share: where decoding stands, and the
// copies that write past the end of what they copy (into room the caller
// keeps). Internal to the decoder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codec/word_access.h"

namespace quillet::codec::lz {

inline constexpr unsigned kFlagSentinel = 0x100;

// Where decoding stands: what is left of the block and of the output, and
// the two flag registers (the unused bits above a sentinel bit; 1 when spent).
// At a group's start (its kind-flag byte just read) `kind` is that byte with
// the sentinel at bit 8.
struct LzCursor {
  const std::uint8_t* in;
  const std::uint8_t* inEnd;
  std::uint8_t* outStart;
  std::uint8_t* op;
  std::uint8_t* outEnd;
  unsigned kind;
  unsigned form;
};

// How a fast phase ended: at its margins (the next phase goes on from the
// cursor), at a match that reaches back before the start of the output, at
// a run of groups without matches (the two-pass phase), or once it has
// decoded the groups it was to count.
enum class FastEnd { kMargins, kBadDistance, kLiteralRun, kCounted };

inline void Copy8(std::uint8_t* dst, const std::uint8_t* src) { std::memcpy(dst, src, 8); }
inline void Copy16(std::uint8_t* dst, const std::uint8_t* src) { std::memcpy(dst, src, 16); }

// 8 mod distance, for the distances 2 to 7 (division is slow).
inline constexpr unsigned kPhase[8] = {0, 0, 0, 2, 0, 3, 2, 1};

/*
 * Copies a near match of `length` bytes from `distance` (1 to 16) back,
 * with the result of a byte-by-byte copy, writing whole 8-byte words: 32
 * bytes at least, and fewer than 8 past the match beyond that, which the
 * caller has room for. Each word is read only once all of its bytes are
 * final: from 8 back or more, words are read from `distance` back; shorter
 * periods are written from a register that holds the pattern (one byte
 * repeated for distance 1).
 */
inline void CopyNearMatch(std::uint8_t* op, unsigned distance, unsigned length) {
  const std::uint8_t* src = op - distance;
  if (distance >= 8) {
    Copy8(op, src);
    Copy8(op + 8, src + 8);
    Copy8(op + 16, src + 16);
    Copy8(op + 24, src + 24);
    for (unsigned i = 32; i < length; i += 8) Copy8(op + i, src + i);
    return;
  }
  if (distance == 1) {
    const std::uint64_t word = op[-1] * 0x0101010101010101ull;
    for (unsigned i = 0; i < 32; i += 8) std::memcpy(op + i, &word, 8);
    if (length > 64) {
      std::memset(op + 32, op[-1], length - 32);
    } else {
      for (unsigned i = 32; i < length; i += 8) std::memcpy(op + i, &word, 8);
    }
    return;
  }
  // Distances 2 to 7: the pattern of `distance` bytes before the match,
  // doubled in a register until it fills a word; each next word is the
  // pattern moved on by 8 bytes, that is by 8 mod distance of its bytes,
  // which two shifts make (where they overlap they give the same bytes).
  // The word loaded first reads past `op`, inside the room the caller has;
  // those bytes are masked off.
  const unsigned periodBits = 8 * distance;
  std::uint64_t pattern = LoadLe64(src) & ((std::uint64_t{1} << periodBits) - 1);
  pattern |= pattern << periodBits;
  if (2 * periodBits < 64) pattern |= pattern << (2 * periodBits);
  const unsigned down = 8 * kPhase[distance];
  const unsigned up = periodBits - down;
  for (unsigned i = 0; i < std::max(length, 32u); i += 8) {
    StoreLe64(op + i, pattern);
    pattern = (pattern >> down) | (pattern << up);
  }
}

}  // namespace quillet::codec::lz
