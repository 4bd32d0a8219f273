#include "codec/lz_longest_matches.h"

#include <algorithm>
#include <array>

#include "codec/lz_format.h"
#include "codec/lz_match_length.h"

namespace quillet::codec {
namespace {

constexpr std::size_t kNearDistances = lz::kMaxNearDistance;
static_assert(lz::kMaxNearLength < (1u << 13) && lz::kMaxFarDistance < (1u << 19), "an entry's fields");

/*
 * The far matches come from a binary tree of the positions in the window,
 * one tree for each value of a position's first two bytes. A tree is ordered
 * by the strings that start at its positions, compared over their first 34
 * bytes (the longest far match): strings equal that far count as equal. A
 * new position becomes its tree's root: the walk from the old root down
 * splits the tree into the positions that sort before the new one and those
 * that sort after it, and every string met on the way is compared with the
 * new one. The string sharing the longest prefix with the new one is its
 * neighbour in sorted order, and both neighbours lie on that walk; so the
 * longest match in the tree is always found.
 *
 * Each position is newer than every position below it, so the walk stops at
 * the first one beyond the window: all below it are older still. Positions
 * keep their two links in a ring of 4096 slots, which outlasts the window.
 */
class FarMatchTree {
 public:
  FarMatchTree() : roots_(std::size_t{1} << 16, kNone), links_(2 * kRingSize, kNone) {}

  struct Found {
    std::size_t length = 0;
    std::size_t distance = 0;
  };

  // Puts position `i` (with at least 3 bytes from it on) into its tree and
  // returns the longest match with a position before it, up to 34 bytes.
  Found Insert(const std::uint8_t* base, std::size_t n, std::size_t i) {
    const std::uint8_t* const here = base + i;
    const std::size_t longest = std::min<std::size_t>(lz::kMaxFarLength, n - i);
    std::int32_t& root = roots_[here[0] | here[1] << 8];
    std::int32_t node = root;
    root = static_cast<std::int32_t>(i);
    // Where the next position that sorts before the new one goes, and the
    // next one after it; and how many bytes each side is known to share.
    std::int32_t* before = &links_[2 * (i & kRingMask)];
    std::int32_t* after = before + 1;
    std::size_t sharedBefore = 0;
    std::size_t sharedAfter = 0;
    Found best;
    for (;;) {
      if (node == kNone || i - static_cast<std::size_t>(node) > lz::kMaxFarDistance) {
        *before = kNone;
        *after = kNone;
        return best;
      }
      const std::uint8_t* const there = base + node;
      std::size_t length = std::min(sharedBefore, sharedAfter);
      length += CommonPrefix(here + length, there + length, longest - length);
      if (length > best.length) best = {length, i - static_cast<std::size_t>(node)};
      std::int32_t* const links = &links_[2 * (static_cast<std::size_t>(node) & kRingMask)];
      if (length == longest) {
        // Equal as far as the tree compares: the new position takes the
        // old one's place and its links.
        *before = links[0];
        *after = links[1];
        return best;
      }
      if (there[length] < here[length]) {
        *before = node;
        before = &links[1];
        sharedBefore = length;
        node = links[1];
      } else {
        *after = node;
        after = &links[0];
        sharedAfter = length;
        node = links[0];
      }
    }
  }

 private:
  static constexpr std::size_t kRingSize = 4096;
  static constexpr std::size_t kRingMask = kRingSize - 1;
  static_assert(kRingSize > lz::kMaxFarDistance, "the ring outlasts the window");
  static constexpr std::int32_t kNone = -1;

  std::vector<std::int32_t> roots_;
  std::vector<std::int32_t> links_;
};

}  // namespace

LongestMatches::LongestMatches(std::span<const std::uint8_t> data) : entries_(data.size(), 0) {
  FindNear(data);
  FindFar(data);
}

/*
 * Near matches, from the last byte back: for each distance d, how many bytes
 * from here on equal the bytes d before them is one more than at the next
 * position where this byte equals the one d back, else 0 (counted to 4098).
 */
void LongestMatches::FindNear(std::span<const std::uint8_t> data) {
  std::array<std::uint16_t, kNearDistances> runs{};  // runs[d - 1]: from d back
  for (std::size_t i = data.size(); i-- > 0;) {
    const std::uint8_t byte = data[i];
    if (i >= kNearDistances) {
      const std::uint8_t* const back = data.data() + i - kNearDistances;  // back[16 - d]: d back
      for (std::size_t k = 0; k < kNearDistances; ++k) {
        const std::uint16_t longer =
            static_cast<std::uint16_t>(std::min<unsigned>(runs[k] + 1u, lz::kMaxNearLength));
        runs[k] = back[kNearDistances - 1 - k] == byte ? longer : 0;
      }
    } else {
      for (std::size_t k = 0; k < kNearDistances; ++k) {
        const std::uint16_t longer =
            static_cast<std::uint16_t>(std::min<unsigned>(runs[k] + 1u, lz::kMaxNearLength));
        runs[k] = k < i && data[i - 1 - k] == byte ? longer : 0;
      }
    }
    std::size_t best = 0;
    std::size_t distance = 0;
    for (std::size_t k = 0; k < kNearDistances; ++k) {
      if (runs[k] > best) {
        best = runs[k];
        distance = k + 1;
      }
    }
    if (best >= lz::kMinMatch) Keep(i, best, distance);
  }
}

// Far matches, from the first byte on; they replace a near match only where
// they reach further (a far match is at most 34 bytes long, a near one of as
// many bytes is as good).
void LongestMatches::FindFar(std::span<const std::uint8_t> data) {
  if (data.size() < lz::kMinMatch) return;
  FarMatchTree tree;
  for (std::size_t i = 0; i + lz::kMinMatch <= data.size(); ++i) {
    const FarMatchTree::Found found = tree.Insert(data.data(), data.size(), i);
    if (found.length >= lz::kMinMatch && found.length > Length(i)) Keep(i, found.length, found.distance);
  }
}

}  // namespace quillet::codec
