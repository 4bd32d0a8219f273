// The default level: hash chains over the window, and lazy matching. Every
// position goes into the chain of its three bytes' hash; a search walks the
// chain from the nearest position back, a bounded number of steps. Before a
// match is taken, the next position is searched too: when it offers a
// longer match, the byte is written as a literal and that match is taken
// instead (and the same question asked again).
#include <algorithm>
#include <vector>

#include "codec/lz_encoders.h"
#include "codec/lz_format.h"
#include "codec/lz_item_writer.h"
#include "codec/lz_match_length.h"

namespace quillet::codec {
namespace {

constexpr unsigned kHashBits = 15;
// The chain links of the last 4096 positions, more than the window's 2064.
constexpr std::size_t kRingSize = 4096;
constexpr std::size_t kRingMask = kRingSize - 1;
static_assert(kRingSize > lz::kMaxFarDistance, "the chain ring holds the whole window");
// Chain steps per search.
constexpr unsigned kChainSteps = 48;
constexpr std::int32_t kNone = -1;

struct Found {
  std::size_t length = 0;
  std::size_t distance = 0;
};

class HashChains {
 public:
  HashChains(const std::uint8_t* base, std::size_t n)
      : base_(base), n_(n), head_(std::size_t{1} << kHashBits, kNone), link_(kRingSize, kNone) {}

  // Puts every position before `end` not yet in a chain into its chain.
  void InsertUpTo(std::size_t end) {
    end = std::min(end, n_ - lz::kMinMatch + 1);
    for (; inserted_ < end; ++inserted_) {
      std::int32_t& head = head_[Hash3(Load3(base_ + inserted_), kHashBits)];
      link_[inserted_ & kRingMask] = head;
      head = static_cast<std::int32_t>(inserted_);
    }
  }

  // The longest match at `i` (n - i >= 3) among the positions before it, in
  // the chain of its bytes; positions up to `i` must be inserted already,
  // `i` itself not yet.
  Found Longest(std::size_t i) const {
    Found best;
    const std::size_t limit = n_ - i;
    const std::uint8_t* const here = base_ + i;
    std::int32_t candidate = head_[Hash3(Load3(here), kHashBits)];
    const std::size_t longest = std::min<std::size_t>(lz::kMaxNearLength, limit);
    for (unsigned steps = kChainSteps; candidate != kNone && steps > 0 && best.length < longest; --steps) {
      const std::size_t distance = i - static_cast<std::size_t>(candidate);
      if (distance > lz::kMaxFarDistance) break;
      const bool nearForm = distance <= lz::kMaxNearDistance;
      // Nothing further back can beat a far match of the longest length.
      if (!nearForm && best.length >= std::min<std::size_t>(lz::kMaxFarLength, limit)) break;
      const std::size_t cap = std::min<std::size_t>(nearForm ? lz::kMaxNearLength : lz::kMaxFarLength, limit);
      const std::uint8_t* const there = base_ + candidate;
      if (cap > best.length && there[best.length] == here[best.length]) {
        const std::size_t length = CommonPrefix(here, there, cap);
        if (length > best.length) best = {length, distance};
      }
      candidate = link_[static_cast<std::size_t>(candidate) & kRingMask];
    }
    if (best.length < lz::kMinMatch) return {};
    return best;
  }

 private:
  const std::uint8_t* base_;
  std::size_t n_;
  std::vector<std::int32_t> head_;
  std::vector<std::int32_t> link_;
  std::size_t inserted_ = 0;
};

}  // namespace

std::size_t EncodeLzLazy(std::span<const std::uint8_t> data, std::uint8_t* out) {
  const std::uint8_t* const base = data.data();
  const std::size_t n = data.size();
  LzItemWriter writer(out, base + n);
  if (n < lz::kMinMatch) {
    writer.Literals(base, n);
    return writer.Finish(n);
  }
  HashChains chains(base, n);
  std::size_t literalsFrom = 0;
  std::size_t i = 0;
  while (i + lz::kMinMatch <= n) {
    chains.InsertUpTo(i);
    Found match = chains.Longest(i);
    if (match.length == 0) {
      ++i;
      continue;
    }
    // A longer match one byte on is worth the literal before it.
    while (i + 1 + lz::kMinMatch <= n && match.length < lz::kMaxFarLength) {
      chains.InsertUpTo(i + 1);
      const Found next = chains.Longest(i + 1);
      if (next.length <= match.length) break;
      ++i;
      match = next;
    }
    writer.Literals(base + literalsFrom, i - literalsFrom);
    writer.MatchOf(match.length, match.distance);
    i += match.length;
    literalsFrom = i;
  }
  writer.Literals(base + literalsFrom, n - literalsFrom);
  return writer.Finish(n);
}

}  // namespace quillet::codec
