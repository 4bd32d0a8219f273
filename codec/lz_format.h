#pragma once

#include <cstddef>
#include <cstdint>

// The layout of an LZ block ("VRAK"), shared by the encoder and the decoder.
//
//   offset 0   "VRAK"
//   offset 4   version (2), then 0x10 and a 16-bit zero that nobody reads
//   offset 8   decompressed size, 32-bit little-endian
//   offset 12  compressed size: the whole block, header included
//   offset 16  first kind-flag byte (one bit per item: 0 literal, 1 match)
//   offset 17  first form-flag byte (one bit per match: 1 near, 0 far)
//   offset 18  the items, with further flag bytes between them
//
// A near match (b0, b1) has length ((b0 >> 4) << 8 | b1) + 3 and distance
// (b0 & 15) + 1; a far match has length (b0 & 31) + 3 and distance
// ((b0 >> 5) << 8 | b1) + 17. A flag byte falls due as soon as the previous
// one is spent, even when no item follows: a block whose last item completes
// a flag byte ends with one more flag byte.
namespace quillet::codec::lz {

inline constexpr std::uint8_t kMagic[4] = {'V', 'R', 'A', 'K'};
inline constexpr std::uint8_t kVersion = 2;
inline constexpr std::uint8_t kVersionTag = 0x10;  // the byte after the version

inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::size_t kVersionTagOffset = 5;
inline constexpr std::size_t kDecompressedSizeOffset = 8;
inline constexpr std::size_t kCompressedSizeOffset = 12;
inline constexpr std::size_t kKindFlagsOffset = 16;
inline constexpr std::size_t kFormFlagsOffset = 17;

inline constexpr std::size_t kHeaderLength = 16;
inline constexpr std::size_t kStreamStart = 18;  // also the shortest block

inline constexpr unsigned kMinMatch = 3;
inline constexpr unsigned kMaxNearLength = 4098;
inline constexpr unsigned kMaxNearDistance = 16;
inline constexpr unsigned kMaxFarLength = 34;
inline constexpr unsigned kMinFarDistance = 17;
inline constexpr unsigned kMaxFarDistance = 2064;

}  // namespace quillet::codec::lz
