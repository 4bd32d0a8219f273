#include "codec/lz_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "codec/lz_cursor.h"
#include "codec/lz_format.h"
#include "codec/lz_two_pass_decoder.h"
#include "common/le_reader.h"

namespace quillet::codec {
namespace {

using lz::Copy16;
using lz::Copy8;
using lz::CopyNearMatch;
using lz::FastEnd;
using lz::kFlagSentinel;
using lz::LzCursor;

/*
 * How the decoder stays inside its arrays
 * ----------------------------------------
 * The block is read in phases. The exact phase decodes the first items,
 * until 16 bytes are out (so that the fast phases always have 16 bytes
 * behind them), and at the end finishes the block. Between them, the fast
 * phases decode whole groups (a kind-flag byte and its items) while their
 * margins hold: on processors with SSSE3 the two-pass phase
 * (lz_two_pass_decoder.cpp, which states its own bounds) takes the groups
 * of blocks rich in matches, and the group phase below the rest (DecodeFast
 * says which where), and everything where the two-pass phase is not
 * available. Each leaves the cursor where the next phase goes on.
 *
 * The group phase works one kind-flag byte (up to eight items) at a time,
 * and only while at least kInputMargin bytes of the block and kOutputMargin
 * bytes of the output remain. Eight items take at most 16 bytes, and a
 * kind-flag byte and a form-flag byte may follow them; a literal run reads
 * 8 bytes where it needs fewer. So within one kind-flag byte no input check
 * is needed. Output: the outer loop leaves kOutputMargin bytes, room for the
 * items of one kind-flag byte where they are far matches (at most 34 bytes
 * each, written as up to 48) and literal runs (8 bytes written); a near
 * match, which may be 4098 bytes long, is taken only where it leaves
 * kOutputMargin after it, else it is left to the exact phase.
 * While a fast phase runs, the output never reaches the declared size, so
 * no literal is dropped and the byte count still to read is exactly
 * `inEnd - in`.
 *
 * The exact phase is the plain algorithm, item by item, with every read and
 * write checked: it handles items at and past the end of the output, and
 * decides whether the byte count comes out exactly.
 */
constexpr std::ptrdiff_t kCopyWidth = 8;  // the word that literal runs copy
constexpr std::ptrdiff_t kItemsPerFlagByte = 8;
constexpr std::ptrdiff_t kMatchItemBytes = 2;
constexpr std::ptrdiff_t kFlagBytes = 2;  // a kind-flag and a form-flag byte
constexpr std::ptrdiff_t kInputMargin = 32;
constexpr std::ptrdiff_t kFarMatchWords = 48;  // a far match writes three 16-byte words at most
// Room for the items of one kind-flag byte: seven far matches, then the
// words of an eighth.
constexpr std::ptrdiff_t kOutputMargin = (kItemsPerFlagByte - 1) * lz::kMaxFarLength + kFarMatchWords;

// A literal run's word read after up to seven matches, and a whole flag
// byte's items with the next two flag bytes, stay inside the margin.
static_assert((kItemsPerFlagByte - 1) * kMatchItemBytes + kCopyWidth <= kInputMargin,
              "the fast phase's input margin");
static_assert(kItemsPerFlagByte * kMatchItemBytes + kFlagBytes <= kInputMargin,
              "the fast phase's input margin");
// Rounds of eight literals and their flag byte: as many as leave the margin
// minus one round, so the rounds (and the flag bytes looked at ahead of them)
// end inside the block.
constexpr std::ptrdiff_t kLiteralRoundBytes = kItemsPerFlagByte + 1;
static_assert(kLiteralRoundBytes <= kInputMargin, "the literal rounds' input margin");
// A near match's words end fewer than 32 bytes past it; it is taken where
// kOutputMargin is left after it.
static_assert(kOutputMargin >= 32 && kOutputMargin >= kCopyWidth, "the fast phase's output margin");

// The decoded length and distance of a match item.
struct Match {
  unsigned length;
  unsigned distance;
};

inline Match DecodeMatch(bool nearForm, unsigned b0, unsigned b1) {
  if (nearForm) return {((b0 >> 4) << 8 | b1) + lz::kMinMatch, (b0 & 0x0F) + 1};
  return {(b0 & 0x1F) + lz::kMinMatch, ((b0 >> 5) << 8 | b1) + lz::kMinFarDistance};
}

// The same with exact bounds: writes `length` bytes and no more.
inline void CopyMatchExact(std::uint8_t* op, std::size_t distance, std::size_t length) {
  if (distance >= length) {
    std::memcpy(op, op - distance, length);  // no overlap
  } else if (distance == 1) {
    std::memset(op, op[-1], length);
  } else {
    const std::uint8_t* src = op - distance;
    for (std::size_t i = 0; i < length; ++i) op[i] = src[i];
  }
}

}  // namespace

std::optional<LzHeader> ReadLzHeader(std::span<const std::uint8_t> block) {
  if (block.size() < lz::kHeaderLength) return std::nullopt;
  if (!std::equal(std::begin(lz::kMagic), std::end(lz::kMagic), block.begin())) return std::nullopt;
  LzHeader header;
  header.version = block[lz::kVersionOffset];
  header.decompressedSize = LoadLe32(block.data() + lz::kDecompressedSizeOffset);
  header.compressedSize = LoadLe32(block.data() + lz::kCompressedSizeOffset);
  return header;
}

namespace {

// Runs of eight literals while the kind-flag bytes are zero: as many rounds as
// both margins allow without another check. Returns the rounds done.
inline std::size_t CopyLiteralRounds(LzCursor& c) {
  const std::uint8_t* in = c.in;
  std::uint8_t* op = c.op;
  std::size_t rounds = static_cast<std::size_t>(std::min((c.inEnd - in - kInputMargin) / kLiteralRoundBytes,
                                                         (c.outEnd - op - kOutputMargin) / kCopyWidth)) +
                       1;
  while (rounds >= 4 && (in[8] | in[17] | in[26] | in[35]) == 0) {
    Copy8(op, in);
    Copy8(op + 8, in + 9);
    Copy8(op + 16, in + 18);
    Copy8(op + 24, in + 27);
    in += 36;
    op += 32;
    rounds -= 4;
  }
  unsigned kind = c.kind;
  while (rounds != 0) {
    Copy8(op, in);
    kind = in[8] | kFlagSentinel;
    in += 9;
    op += 8;
    if (kind != kFlagSentinel || --rounds == 0) break;
  }
  const std::size_t done = static_cast<std::size_t>(op - c.op) / kCopyWidth;
  c = {in, c.inEnd, c.outStart, op, c.outEnd, kind, c.form};
  return done;
}

/*
 * The group phase: whole kind-flag bytes while both margins hold. It stops
 * early, before a match that has too little room, leaving that match to the
 * exact phase. Counted, it stops at a group start once past its first
 * kind-flag byte (a run of literal-only bytes counts as one) and `budget`
 * more (kCounted), and adds what it decodes to `counts`.
 */
template <bool kCounting>
FastEnd DecodeGroups(LzCursor& cursor, std::size_t budget, lz::GroupCounts& counts) {
  LzCursor c = cursor;  // in registers while it runs
  std::size_t done = 0, runs = 0, literalOnly = 0, far = 0;
  FastEnd end = FastEnd::kMargins;
  for (; c.inEnd - c.in >= kInputMargin && c.outEnd - c.op >= kOutputMargin; ++done) {
    if (kCounting && done > budget) {
      end = FastEnd::kCounted;
      break;
    }
    if (c.kind == kFlagSentinel) {
      literalOnly += CopyLiteralRounds(c);
      ++runs;
      continue;
    }
    // The items of one kind-flag byte: each round copies the literals before
    // the next match (perhaps none), then that match. Room for the literals'
    // 8 bytes and for a far match's 48: the outer loop leaves kOutputMargin,
    // a far match takes at most 34 of it, a near match is taken only where
    // it leaves as much again.
    for (;;) {
      const unsigned literals = static_cast<unsigned>(std::countr_zero(c.kind));
      Copy8(c.op, c.in);
      c.op += literals;
      c.in += literals;
      c.kind >>= literals;
      if (c.kind == 1) break;
      const unsigned b0 = c.in[0];
      const unsigned b1 = c.in[1];
      unsigned length;
      unsigned distance;
      if ((c.form & 1) == 0) {
        // Far: 17 to 2064 back, so 16-byte words from there are final when read.
        if (kCounting) ++far;
        length = (b0 & 0x1F) + lz::kMinMatch;
        distance = ((b0 >> 5) << 8 | b1) + lz::kMinFarDistance;
        if (distance > static_cast<std::size_t>(c.op - c.outStart)) {
          end = FastEnd::kBadDistance;
          goto stop;
        }
        const std::uint8_t* const src = c.op - distance;
        Copy16(c.op, src);
        Copy16(c.op + 16, src + 16);
        if (length > 32) Copy16(c.op + 32, src + 32);
      } else {
        length = ((b0 >> 4) << 8 | b1) + lz::kMinMatch;
        distance = (b0 & 0x0F) + 1;
        if (c.outEnd - c.op < static_cast<std::ptrdiff_t>(length) + kOutputMargin) goto stop;
        if (distance > static_cast<std::size_t>(c.op - c.outStart)) {
          end = FastEnd::kBadDistance;
          goto stop;
        }
        CopyNearMatch(c.op, distance, length);
      }
      c.op += length;
      c.in += 2;
      c.kind >>= 1;
      c.form >>= 1;
      // A spent form-flag byte is reloaded at once, unless the kind-flag
      // byte is spent too: then the kind-flag byte comes first.
      if (c.form == 1 && c.kind != 1) c.form = *c.in++ | kFlagSentinel;
    }
    c.kind = *c.in++ | kFlagSentinel;
    if (c.form == 1) c.form = *c.in++ | kFlagSentinel;
  }
stop:
  cursor = c;
  if (kCounting) {
    counts.groups += done - runs + literalOnly;  // a run of literal-only bytes is one of `done`
    counts.literalOnly += literalOnly;
    counts.far += far;
  }
  return end;
}

enum class ExactEnd { kDone, kDamaged, kGroupStart };

/*
 * The exact phase: finishes the block item by item. The output position keeps
 * counting past the end of the output: matches that fall past it are dropped
 * but still move it on. With `stopFrom`, it stops at the first group start
 * where that many bytes or more are out and the output is not yet full,
 * leaving `c` there.
 */
ExactEnd DecodeExact(LzCursor& c, std::uint64_t stopFrom) {
  const std::uint8_t* in = c.in;
  std::size_t remaining = static_cast<std::size_t>(c.inEnd - in);
  std::uint64_t outPos = static_cast<std::uint64_t>(c.op - c.outStart);
  const std::uint64_t outSize = static_cast<std::uint64_t>(c.outEnd - c.outStart);
  unsigned kind = c.kind;
  unsigned form = c.form;
  // Invariant: `in` + `remaining` <= `inEnd`.
  while (remaining != 0) {
    if (kind & 1) {
      if (remaining < 2) return ExactEnd::kDamaged;
      const Match match = DecodeMatch(form & 1, in[0], in[1]);
      in += 2;
      remaining -= 2;
      form >>= 1;
      if (match.distance > outPos) return ExactEnd::kDamaged;
      if (outPos < outSize) {
        const std::uint64_t length = std::min<std::uint64_t>(match.length, outSize - outPos);
        CopyMatchExact(c.outStart + outPos, match.distance, static_cast<std::size_t>(length));
      }
      outPos += match.length;
    } else {
      // A literal that falls past the end is neither written nor consumed.
      if (outPos < outSize) c.outStart[outPos++] = *in++;
      remaining -= 1;
    }
    kind >>= 1;
    if (kind == 1) {
      if (remaining == 0) return ExactEnd::kDamaged;
      kind = *in++ | kFlagSentinel;
      remaining -= 1;
    }
    if (form == 1) {
      if (remaining == 0) return ExactEnd::kDamaged;
      form = *in++ | kFlagSentinel;
      remaining -= 1;
    }
    if (kind >= kFlagSentinel && outPos >= stopFrom && outPos < outSize) {
      c = {in, c.inEnd, c.outStart, c.outStart + outPos, c.outEnd, kind, form};
      return ExactEnd::kGroupStart;
    }
  }
  if (outPos < outSize) std::memset(c.outStart + outPos, 0, static_cast<std::size_t>(outSize - outPos));
  return ExactEnd::kDone;
}

/*
 * The fast phases, from a group start with 16 bytes out: on processors with
 * SSSE3, the two-pass phase and the group phase by turns, each judged on
 * every kJudgedGroups groups it decodes. The two passes pay off where the
 * items follow no pattern. Where half the groups or more have no match, or
 * no match is a far one (data that does not compress, the run-length
 * encoder's blocks), the group phase is faster: it copies literal runs
 * eight bytes at a time, and the branches it takes are easy to foresee. A
 * block starts in the group phase; while it stays like that, the group
 * phase takes four times more groups before the next judgement (up to
 * kMostBudget). The two-pass phase hands each run of literal-only groups to
 * the group phase. Returns false at a match that reaches back before the
 * start.
 */
bool DecodeFast(LzCursor& cursor) {
  constexpr std::size_t kJudgedGroups = 64;
  constexpr std::size_t kMostBudget = 65536;
  lz::GroupCounts counts;
  if (lz::TwoPassAvailable()) {
    bool twoPass = false;
    std::size_t budget = kJudgedGroups;
    for (;;) {
      FastEnd end;
      if (twoPass) {
        end = lz::DecodeTwoPass(cursor, counts, kJudgedGroups);
        if (end == FastEnd::kLiteralRun) end = DecodeGroups<true>(cursor, 0, counts);
      } else {
        end = DecodeGroups<true>(cursor, budget, counts);
      }
      if (end == FastEnd::kBadDistance) return false;
      if (end == FastEnd::kMargins) break;
      if (counts.groups < kJudgedGroups) continue;
      const bool literals = 2 * counts.literalOnly >= counts.groups;
      const bool runs = counts.far == 0;
      if (literals || runs) {
        budget = twoPass ? kJudgedGroups : std::min(4 * budget, kMostBudget);
        twoPass = false;
      } else {
        twoPass = true;
      }
      counts = {};
    }
  }
  return DecodeGroups<false>(cursor, 0, counts) != FastEnd::kBadDistance;
}

}  // namespace

bool DecodeLzItems(std::span<const std::uint8_t> block, std::span<std::uint8_t> out) {
  if (block.size() < lz::kStreamStart) return false;
  LzCursor cursor{block.data() + lz::kStreamStart,
                  block.data() + block.size(),
                  out.data(),
                  out.data(),
                  out.data() + out.size(),
                  block[lz::kKindFlagsOffset] | kFlagSentinel,
                  block[lz::kFormFlagsOffset] | kFlagSentinel};
  // The first items until 16 bytes are out, the fast phases, the rest.
  const ExactEnd first = DecodeExact(cursor, 16);
  if (first != ExactEnd::kGroupStart) return first == ExactEnd::kDone;
  if (!DecodeFast(cursor)) return false;
  return DecodeExact(cursor, UINT64_MAX) == ExactEnd::kDone;
}

ResultArray DecompressLzBlock(std::span<const std::uint8_t> input) noexcept {
  const std::optional<LzHeader> header = ReadLzHeader(input);
  if (!header) return nullptr;
  const bool decodable = header->version == lz::kVersion;
  if (decodable && (header->compressedSize < lz::kStreamStart || header->compressedSize > input.size())) {
    return nullptr;
  }
  ResultArray result = AllocateResult(header->decompressedSize);
  if (!result) return nullptr;
  std::span<std::uint8_t> out(result->data, result->length);
  if (!decodable) {
    // Another version: the array stays as created, all zero.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return result;
  }
  if (!DecodeLzItems(input.first(header->compressedSize), out)) return nullptr;
  return result;
}

}  // namespace quillet::codec
