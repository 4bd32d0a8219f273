// The fast level: one table that remembers, for a hash of three bytes, the
// last position they were seen at, and a greedy parse that takes the match
// it offers whenever its bytes agree.
#include <algorithm>
#include <vector>

#include "codec/lz_encoders.h"
#include "codec/lz_format.h"
#include "codec/lz_item_writer.h"
#include "codec/lz_match_length.h"

namespace quillet::codec {
namespace {

// 8192 entries: more than the window holds positions, small enough to stay
// in the processor's nearest caches.
constexpr unsigned kHashBits = 13;

// After this many positions without a match in a row, the search steps over
// more and more of them (one more per 64 misses): data that does not
// compress is passed over quickly, and copied as literals all the same.
constexpr unsigned kMissShift = 6;

// The longest match from `distance` back that the format can hold there.
inline std::size_t LengthCap(std::size_t distance) {
  return distance <= lz::kMaxNearDistance ? lz::kMaxNearLength : lz::kMaxFarLength;
}

}  // namespace

std::size_t EncodeLzFast(std::span<const std::uint8_t> data, std::uint8_t* out) {
  const std::uint8_t* const base = data.data();
  const std::size_t n = data.size();
  LzItemWriter writer(out, base + n);
  std::vector<std::uint32_t> lastSeen(std::size_t{1} << kHashBits, 0);
  std::size_t literalsFrom = 0;
  std::size_t i = 0;
  std::size_t misses = 0;
  while (i + lz::kMinMatch <= n) {
    const std::uint32_t three = Load3(base + i);
    std::uint32_t& slot = lastSeen[Hash3(three, kHashBits)];
    const std::size_t candidate = slot;
    slot = static_cast<std::uint32_t>(i);
    const std::size_t distance = i - candidate;
    // An empty slot holds 0, a position like any other: its bytes are
    // compared before it is used.
    if (distance - 1 < lz::kMaxFarDistance && Load3(base + candidate) == three) {
      const std::size_t cap = std::min(LengthCap(distance), n - i);
      const std::size_t length =
          lz::kMinMatch +
          CommonPrefix(base + i + lz::kMinMatch, base + candidate + lz::kMinMatch, cap - lz::kMinMatch);
      writer.Literals(base + literalsFrom, i - literalsFrom);
      writer.MatchOf(length, distance);
      // The match's last position is remembered too, so that the bytes it
      // ends with can start the next one.
      i += length;
      if (i + lz::kMinMatch <= n + 1) {
        lastSeen[Hash3(Load3(base + i - 1), kHashBits)] = static_cast<std::uint32_t>(i - 1);
      }
      literalsFrom = i;
      misses = 0;
    } else {
      i += 1 + (misses++ >> kMissShift);
    }
  }
  writer.Literals(base + literalsFrom, n - literalsFrom);
  return writer.Finish(n);
}

}  // namespace quillet::codec
