// The best level: the cheapest parse over the longest match at every
// position, and the plain greedy parse over the same matches.
#include <algorithm>
#include <vector>

#include "codec/lz_encoders.h"
#include "codec/lz_format.h"
#include "codec/lz_item_writer.h"
#include "codec/lz_longest_matches.h"
#include "codec/rle_encoder.h"

namespace quillet::codec {
namespace {

/*
 * What an item costs, in eighths of a byte: a literal is its byte and its
 * kind bit, a match its two bytes, its kind bit and its form bit. A block
 * is these costs summed, rounded down to whole flag bytes, plus the header
 * and the first two flag bytes; the rounding moves a parse's length by less
 * than two bytes.
 */
constexpr std::uint64_t kLiteralCost = 9;
constexpr std::uint64_t kMatchCost = 18;

// The ring of suffix costs: a match reaches at most 4098 positions on.
constexpr std::size_t kCostRing = 8192;
static_assert(kCostRing > lz::kMaxNearLength, "the cost ring spans the longest match");

// One choice per position: take the longest match there, or a literal.
using Choices = std::vector<bool>;

/*
 * The cheapest parse, from the last position back. Let cost(i) be the least
 * cost of the bytes from i on. It never grows with i: a parse of the bytes
 * from i on, less its first byte, is a parse of those from i + 1 on that
 * costs no more (a first literal goes, a first match becomes one byte
 * shorter, or two literals where it was three bytes long). So of all the
 * matches at i, the longest reaches the cheapest rest:
 *   cost(i) = min(literal + cost(i + 1), match + cost(i + longest(i))).
 */
Choices CheapestParse(const LongestMatches& matches) {
  const std::size_t n = matches.size();
  Choices match(n, false);
  std::vector<std::uint64_t> cost(kCostRing, 0);  // cost(n) = 0
  for (std::size_t i = n; i-- > 0;) {
    const std::uint64_t byLiteral = kLiteralCost + cost[(i + 1) % kCostRing];
    std::uint64_t best = byLiteral;
    const std::size_t length = matches.Length(i);
    if (length >= lz::kMinMatch) {
      const std::uint64_t byMatch = kMatchCost + cost[(i + length) % kCostRing];
      if (byMatch <= byLiteral) {
        best = byMatch;
        match[i] = true;
      }
    }
    cost[i % kCostRing] = best;
  }
  return match;
}

// The greedy parse: the longest match wherever one starts.
Choices GreedyParse(const LongestMatches& matches) {
  Choices match(matches.size(), false);
  for (std::size_t i = 0; i < matches.size(); ++i) match[i] = matches.Length(i) >= lz::kMinMatch;
  return match;
}

// The block's length for a parse, with every flag byte it makes.
std::uint64_t ParseLength(const LongestMatches& matches, const Choices& match) {
  std::uint64_t literals = 0;
  std::uint64_t matchCount = 0;
  for (std::size_t i = 0; i < matches.size();) {
    if (match[i]) {
      ++matchCount;
      i += matches.Length(i);
    } else {
      ++literals;
      ++i;
    }
  }
  return LzBlockLength(literals, matchCount);
}

std::size_t WriteParse(std::span<const std::uint8_t> data, const LongestMatches& matches,
                       const Choices& match, std::uint8_t* out) {
  const std::uint8_t* const base = data.data();
  LzItemWriter writer(out, base + data.size());
  std::size_t literalsFrom = 0;
  for (std::size_t i = 0; i < data.size();) {
    if (!match[i]) {
      ++i;
      continue;
    }
    writer.Literals(base + literalsFrom, i - literalsFrom);
    writer.MatchOf(matches.Length(i), matches.Distance(i));
    i += matches.Length(i);
    literalsFrom = i;
  }
  writer.Literals(base + literalsFrom, data.size() - literalsFrom);
  return writer.Finish(data.size());
}

}  // namespace

/*
 * The cheapest parse is the shortest block but for the rounding of flag
 * bytes, by which another parse may come out a byte shorter. The greedy
 * parse of the same matches and the run-length encoder's block are measured
 * too, and the shortest of the three is written: so this level is never
 * longer than either.
 */
std::size_t EncodeLzOptimal(std::span<const std::uint8_t> data, std::uint8_t* out) {
  const LongestMatches matches(data);
  const Choices cheapest = CheapestParse(matches);
  const Choices greedy = GreedyParse(matches);
  const std::uint64_t cheapestLength = ParseLength(matches, cheapest);
  const std::uint64_t greedyLength = ParseLength(matches, greedy);
  const std::size_t runLength = EncodeRleBlock(data, out);
  if (runLength <= std::min(cheapestLength, greedyLength)) return runLength;
  return WriteParse(data, matches, cheapestLength <= greedyLength ? cheapest : greedy, out);
}

std::size_t EncodeLzGreedy(std::span<const std::uint8_t> data, std::uint8_t* out) {
  const LongestMatches matches(data);
  return WriteParse(data, matches, GreedyParse(matches), out);
}

}  // namespace quillet::codec
