#include "codec/lz_two_pass_decoder.h"

#include <algorithm>
#include <bit>

#include "codec/lz_format.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <tmmintrin.h>
#define QUILLET_LZ_TWO_PASS 1
#endif

namespace quillet::codec::lz {

#if defined(QUILLET_LZ_TWO_PASS)

/*
 * Two passes over a chunk of up to 64 groups
 * -------------------------------------------
 * Decoding item by item, the kind and form bits decide at every item which
 * way the code goes, and on match-rich blocks those decisions are as good as
 * random: the processor guesses wrong about once per match. Here nothing
 * that the data decides is a branch, but for the rare long match.
 *
 * Pass one walks the chunk's groups. Tables indexed by a group's kind byte
 * and the form bits left say where its items, the next kind byte and any
 * form byte lie; it copies the items without their flag bytes into the
 * chunk, gathers each match's two bytes into a 16-bit lane with one byte
 * shuffle and decodes eight lengths and distances at once. It leaves one
 * record per match (the literals before it, its length and distance) and
 * one per group without matches (its literals, length 0).
 *
 * Pass two copies the records: the literals in one 16-byte word, then the
 * match in two 16-byte words. A match from 16 or more back reads words whose
 * bytes are all final. A near match of a shorter period reads the 16 bytes
 * before it and repeats the last `distance` of them with a shuffle. A match
 * of 16 bytes or fewer reads its second word from a constant array instead:
 * a load of bytes that the last stores wrote at other offsets waits until
 * those stores are done, and that word would be written and overwritten
 * unused.
 *
 * How it stays inside its arrays:
 *  - Input: a group takes at most kGroupStep bytes (kind byte, 16 item
 *    bytes, a form byte among them and one after the next kind byte), and
 *    pass one reads at most kGroupReadPast bytes from a group's first item.
 *    A chunk takes only as many groups as the block has room for this way
 *    (GroupsWithin).
 *  - Output: a group's records make at most 8 literals and 32 bytes a
 *    match in pass two's plain path (kGroupMostOutput), and each record
 *    writes at most kWritePast bytes past where it starts its match. A chunk
 *    takes only as many groups as fit before the end this way; `bound` is
 *    the most output of its records. A match longer than 32 bytes (the only
 *    path whose length the bound does not count) is taken only where it
 *    leaves that room again after it, else the chunk is left, from its
 *    start, to the next phase.
 *  - Backwards: the phase starts with 16 bytes out, so the 16 bytes before
 *    `op` always exist; every match is checked against the bytes out before
 *    it is read.
 *  - The chunk's own arrays have room for the 8-lane stores and 16-byte
 *    copies that go past their last record and item.
 * The output never reaches its end while the phase runs, so no literal falls
 * past it.
 */

namespace {

constexpr std::size_t kChunkGroups = 64;
constexpr std::ptrdiff_t kGroupStep = 19;
constexpr std::ptrdiff_t kGroupReadPast = 33;
constexpr std::ptrdiff_t kWritePast = 48;
// The most output of a group's records in pass two's plain path: 8 literals
// and 32 bytes for each of up to 8 matches.
constexpr std::ptrdiff_t kGroupMostOutput = 8 + 8 * 32;
constexpr unsigned kFormSpent = 0xFF;

// What a group does, by its kind byte and the form bits left (1 to 8).
struct GroupStep {
  std::uint8_t next;    // offset of the next kind byte from its first item
  std::uint8_t step;    // offset of the next group's first item
  std::uint8_t formAt;  // offset of the form byte it reads (any, where none)
  std::uint8_t cut;     // offset of a form byte among its items (16 where none)
  std::uint8_t matches;
  std::uint8_t formCount;  // form bits left after it
  std::uint8_t formMask;   // kFormSpent where it reads a form byte, else 0
  std::uint8_t records;
};

struct Tables {
  GroupStep steps[256][8];
  // The shuffle that gathers each match's bytes into a 16-bit lane, the
  // first byte high (0x80: a zero byte).
  alignas(16) std::uint8_t gather[256][16];
  std::uint64_t literals[256];  // by record: the literals before each match
  std::uint64_t advance[256];   // by record: the item bytes it takes
  std::uint8_t trailing[256];   // literals after the last match (0 where none)
  std::uint8_t ones[256];       // set bits
  // By period (distance up to 16): the shuffles of the 16 bytes read into
  // the match's two words (for 16: the words as read).
  alignas(16) std::uint8_t shuffles[17][2][16];
};

constexpr Tables MakeTables() {
  Tables t{};
  for (unsigned kind = 0; kind < 256; ++kind) {
    unsigned matches = 0, previous = 0, last = 0;
    std::uint64_t literals = 0, advance = 0;
    for (unsigned i = 0; i < 16; ++i) t.gather[kind][i] = 0x80;
    for (unsigned j = 0; j < 8; ++j) {
      if (!(kind >> j & 1)) continue;
      const std::uint64_t before = matches == 0 ? j : j - previous - 1;
      literals |= before << (8 * matches);
      advance |= (before + 2) << (8 * matches);
      const unsigned offset = j + matches;  // the items before it, matches two bytes each
      t.gather[kind][2 * matches] = static_cast<std::uint8_t>(offset + 1);
      t.gather[kind][2 * matches + 1] = static_cast<std::uint8_t>(offset);
      previous = last = j;
      ++matches;
    }
    t.literals[kind] = matches == 0 ? 8 : literals;
    t.advance[kind] = matches == 0 ? 8 : advance;
    t.trailing[kind] = static_cast<std::uint8_t>(matches == 0 ? 0 : 7 - last);
    t.ones[kind] = static_cast<std::uint8_t>(std::popcount(kind));
    for (unsigned left = 1; left <= 8; ++left) {
      GroupStep& s = t.steps[kind][left - 1];
      const bool spent = matches >= left;
      // The match that spends the form bits is followed by the next form
      // byte, unless it ends the group: then the next kind byte comes first.
      unsigned spender = 8;
      for (unsigned j = 0, seen = 0; j < 8 && spender == 8; ++j) {
        if ((kind >> j & 1) && ++seen == left) spender = j;
      }
      const bool inside = spent && spender != 7;
      const unsigned next = 8 + matches + (inside ? 1 : 0);
      s.next = static_cast<std::uint8_t>(next);
      s.step = static_cast<std::uint8_t>(next + 1 + (spent && !inside ? 1 : 0));
      s.formAt = static_cast<std::uint8_t>(!spent ? 16 : inside ? spender + left + 1 : next + 1);
      s.cut = static_cast<std::uint8_t>(inside ? spender + left + 1 : 16);
      s.matches = static_cast<std::uint8_t>(matches);
      s.formCount = static_cast<std::uint8_t>(left - matches + (spent ? 8 : 0));
      s.formMask = static_cast<std::uint8_t>(spent ? kFormSpent : 0);
      s.records = static_cast<std::uint8_t>(matches == 0 ? 1 : matches);
    }
  }
  for (unsigned d = 1; d <= 16; ++d) {
    for (unsigned i = 0; i < 16; ++i) {
      t.shuffles[d][0][i] = static_cast<std::uint8_t>(d == 16 ? i : 16 - d + i % d);
      t.shuffles[d][1][i] = static_cast<std::uint8_t>(d == 16 ? i : 16 - d + (16 + i) % d);
    }
  }
  return t;
}

constexpr Tables kTables = MakeTables();

// The second word of a short match is read from here: no store writes it.
alignas(16) const std::uint8_t kQuiet[16] = {};

// Where decoding stands at a group's start: its kind byte, its first item,
// and the form bits not yet used (`formCount` of them, 1 to 8).
struct GroupState {
  unsigned kind;
  const std::uint8_t* items;
  unsigned formBits;
  unsigned formCount;
};

struct Chunk {
  alignas(16) std::uint16_t length[kChunkGroups * 8 + 8];
  alignas(16) std::uint16_t distance[kChunkGroups * 8 + 8];
  std::uint8_t literals[kChunkGroups * 8 + 8];
  std::uint8_t advance[kChunkGroups * 8 + 8];
  std::uint8_t items[kChunkGroups * 16 + 32];
};

// The groups a chunk may take from `items` on: each reads at most
// kGroupReadPast bytes from its first item, which lies at most kGroupStep
// bytes after the one before; and the output has room for their most output
// (a chunk's last record, of literals only, counts as 32 bytes more).
std::size_t GroupsWithin(const std::uint8_t* items, const std::uint8_t* inEnd, std::ptrdiff_t outRoom) {
  const std::ptrdiff_t inRoom = inEnd - items;
  const std::ptrdiff_t room = outRoom - kWritePast - 32;
  if (inRoom < kGroupReadPast || room < kGroupMostOutput) return 0;
  return std::min({kChunkGroups, static_cast<std::size_t>((inRoom - kGroupReadPast) / kGroupStep + 1),
                   static_cast<std::size_t>(room / kGroupMostOutput)});
}

// `a` where `condition` holds, else `b`, without a branch: the condition
// comes from the data, and a branch on it would be mispredicted.
inline const std::uint8_t* Select(bool condition, const std::uint8_t* a, const std::uint8_t* b) {
  asm("test %[c], %[c]\n\tcmovnz %[a], %[b]"
      : [b] "+r"(b)
      : [c] "r"(static_cast<unsigned>(condition)), [a] "r"(a)
      : "cc");
  return b;
}

/*
 * Pass one: up to `groups` groups into the chunk's records, stopping before
 * a run of two or more groups without matches. Returns the groups taken,
 * adds them to `counts` and moves `state` past them.
 */
__attribute__((target("ssse3"))) std::size_t SplitGroups(GroupState& state, std::size_t groups, Chunk& chunk,
                                                         std::size_t& records, GroupCounts& counts) {
  GroupState g = state;  // in registers while it runs
  GroupCounts n = counts;
  const __m128i low = _mm_set1_epi16(0x00FF);
  const __m128i formBit = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
  std::size_t rp = 0;
  std::uint8_t* ip = chunk.items;
  unsigned carry = 0;  // literals at the end of the group before, for the next record
  std::size_t taken = 0;
  for (; taken < groups; ++taken) {
    const unsigned kind = g.kind;
    if ((kind | g.items[8]) == 0) [[unlikely]]
      break;
    const GroupStep& s = kTables.steps[kind][g.formCount - 1];
    n.literalOnly += kind == 0;
    const unsigned formByte = g.items[s.formAt] & s.formMask;
    const unsigned formWord = g.formBits | formByte << g.formCount;  // the form bits of its matches
    n.far += s.matches - kTables.ones[formWord & ((1u << s.matches) - 1)];
    // Each match's two bytes into a lane, from one byte further on past a
    // form byte among the items; then eight lengths and distances.
    const __m128i gather = _mm_load_si128(reinterpret_cast<const __m128i*>(kTables.gather[kind]));
    const __m128i late = _mm_cmpgt_epi8(gather, _mm_set1_epi8(static_cast<char>(s.cut - 1)));
    const __m128i w = _mm_or_si128(
        _mm_and_si128(
            late, _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(g.items + 1)), gather)),
        _mm_andnot_si128(
            late, _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(g.items)), gather)));
    const __m128i isMatch = _mm_cmpgt_epi16(gather, _mm_set1_epi16(-1));
    const __m128i isNear =
        _mm_cmpeq_epi16(_mm_and_si128(_mm_set1_epi16(static_cast<short>(formWord)), formBit), formBit);
    const __m128i b1 = _mm_and_si128(w, low);
    const __m128i b0 = _mm_srli_epi16(w, 8);
    // near: length ((b0 >> 4) << 8 | b1) + 3, distance (b0 & 15) + 1
    // far:  length (b0 & 31) + 3, distance ((b0 >> 5) << 8 | b1) + 17
    const __m128i nearLength = _mm_add_epi16(
        _mm_or_si128(_mm_and_si128(_mm_srli_epi16(w, 4), _mm_set1_epi16(0x0F00)), b1), _mm_set1_epi16(3));
    const __m128i nearDistance = _mm_add_epi16(_mm_and_si128(b0, _mm_set1_epi16(15)), _mm_set1_epi16(1));
    const __m128i farLength = _mm_add_epi16(_mm_and_si128(b0, _mm_set1_epi16(31)), _mm_set1_epi16(3));
    const __m128i farDistance = _mm_add_epi16(
        _mm_or_si128(_mm_and_si128(_mm_srli_epi16(w, 5), _mm_set1_epi16(0x0700)), b1), _mm_set1_epi16(17));
    const __m128i length = _mm_and_si128(
        isMatch, _mm_or_si128(_mm_and_si128(isNear, nearLength), _mm_andnot_si128(isNear, farLength)));
    // A record without a match copies from 16 back, which always exists.
    const __m128i distance =
        _mm_or_si128(_mm_and_si128(isMatch, _mm_or_si128(_mm_and_si128(isNear, nearDistance),
                                                         _mm_andnot_si128(isNear, farDistance))),
                     _mm_andnot_si128(isMatch, _mm_set1_epi16(16)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(chunk.length + rp), length);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(chunk.distance + rp), distance);
    StoreLe64(chunk.literals + rp, kTables.literals[kind] + carry);
    StoreLe64(chunk.advance + rp, kTables.advance[kind] + carry);
    rp += s.records;
    carry = kTables.trailing[kind];
    // The items without the form byte among them.
    Copy16(ip, g.items);
    Copy16(ip + s.cut, g.items + s.cut + 1);
    ip += 8 + s.matches;
    g.kind = g.items[s.next];
    g.items += s.step;
    g.formBits = formWord >> s.matches;
    g.formCount = s.formCount;
  }
  // The literals after the chunk's last match make a record of their own.
  chunk.literals[rp] = static_cast<std::uint8_t>(carry);
  chunk.advance[rp] = static_cast<std::uint8_t>(carry);
  chunk.length[rp] = 0;
  chunk.distance[rp] = 16;
  records = rp + (carry != 0);
  n.groups += taken;
  counts = n;
  state = g;
  return taken;
}

}  // namespace

bool TwoPassAvailable() {
  static const bool available = __builtin_cpu_supports("ssse3");
  return available;
}

__attribute__((target("ssse3"))) FastEnd DecodeTwoPass(LzCursor& cursor, GroupCounts& counts,
                                                       std::size_t most) {
  LzCursor& c = cursor;
  if (c.kind < kFlagSentinel || c.op - c.outStart < 16) return FastEnd::kMargins;
  const unsigned formCount = static_cast<unsigned>(std::bit_width(c.form)) - 1;
  GroupState g{c.kind & 0xFF, c.in, c.form & ((1u << formCount) - 1), formCount};
  std::uint8_t* op = c.op;
  std::uint8_t* const outStart = c.outStart;
  std::uint8_t* const outEnd = c.outEnd;
  Chunk chunk;
  FastEnd end = FastEnd::kMargins;
  for (;;) {
    const std::size_t groups = GroupsWithin(g.items, c.inEnd, outEnd - op);
    if (groups == 0) break;
    if ((g.kind | g.items[8]) == 0) {
      end = FastEnd::kLiteralRun;
      break;
    }
    const GroupState start = g;
    std::uint8_t* const chunkOp = op;
    std::size_t records;
    const GroupCounts before = counts;  // for a chunk left to the next phase
    const std::size_t taken = SplitGroups(g, groups, chunk, records, counts);
    const std::ptrdiff_t bound = static_cast<std::ptrdiff_t>(8 * taken + 32 * records);
    // Pass two.
    const std::uint8_t* ip = chunk.items;
    for (std::size_t r = 0; r < records; ++r) {
      Copy16(op, ip);
      op += chunk.literals[r];
      ip += chunk.advance[r];
      const std::size_t length = chunk.length[r];
      const std::size_t distance = chunk.distance[r];
      if ((distance > static_cast<std::size_t>(op - outStart)) | (length > 32)) [[unlikely]] {
        if (distance > static_cast<std::size_t>(op - outStart)) return FastEnd::kBadDistance;
        if (outEnd - op < static_cast<std::ptrdiff_t>(length) + bound + kWritePast) {
          g = start;
          op = chunkOp;
          counts = before;
          goto done;
        }
        if (distance <= lz::kMaxNearDistance) {
          CopyNearMatch(op, static_cast<unsigned>(distance), static_cast<unsigned>(length));
        } else {
          // Far: 17 or more back, so each 16-byte word read is final.
          const std::uint8_t* const src = op - distance;
          Copy16(op, src);
          Copy16(op + 16, src + 16);
          Copy16(op + 32, src + 32);
        }
      } else {
        const std::size_t period = std::min<std::size_t>(distance, 16);
        const std::uint8_t* const src = op - distance - 16 + period;  // a near match: the 16 bytes before op
        const std::uint8_t(&shuffle)[2][16] = kTables.shuffles[period];
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(op),
            _mm_shuffle_epi8(first, _mm_load_si128(reinterpret_cast<const __m128i*>(shuffle[0]))));
        const std::uint8_t* const next = Select(length > 16, src + (period & 16), kQuiet);
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(op + 16),
            _mm_shuffle_epi8(second, _mm_load_si128(reinterpret_cast<const __m128i*>(shuffle[1]))));
      }
      op += length;
    }
    // Back to the caller, which judges by the counts which phase goes on.
    if (counts.groups >= most) {
      end = FastEnd::kCounted;
      break;
    }
  }
done:
  c.in = g.items;
  c.op = op;
  c.kind = g.kind | kFlagSentinel;
  c.form = (g.formBits & ((1u << g.formCount) - 1)) | (1u << g.formCount);
  return end;
}

#else

bool TwoPassAvailable() { return false; }
FastEnd DecodeTwoPass(LzCursor&, GroupCounts&, std::size_t) { return FastEnd::kMargins; }

#endif

}  // namespace quillet::codec::lz
