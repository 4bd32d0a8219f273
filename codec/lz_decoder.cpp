#include "codec/lz_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "codec/lz_format.h"
#include "codec/word_access.h"
#include "common/le_reader.h"

namespace quillet::codec {
namespace {

/*
 * How the decoder stays inside its arrays
 * ----------------------------------------
 * The block is read in two phases.
 *
 * The fast phase works one kind-flag byte (up to eight items) at a time, and
 * only while at least kInputMargin bytes of the block and kOutputMargin bytes
 * of the output remain. Eight items take at most 16 bytes, and a kind-flag
 * byte and a form-flag byte may follow them; a literal run reads 8 bytes
 * where it needs fewer. So within one kind-flag byte no input check is
 * needed. Output: the outer loop leaves kOutputMargin bytes, room for the
 * items of one kind-flag byte where they are far matches (at most 34 bytes
 * each, written as up to 48) and literal runs (8 bytes written); a near
 * match, which may be 4098 bytes long, is taken only where it leaves
 * kOutputMargin after it, else it is left to the exact phase.
 * While the fast phase runs, the output never reaches the declared size, so
 * no literal is dropped and the byte count still to read is exactly
 * `inEnd - in`.
 *
 * The exact phase is the plain algorithm, item by item, with every read and
 * write checked: it finishes the block, handles items at and past the end of
 * the output, and decides whether the byte count comes out exactly.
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
constexpr unsigned kFlagSentinel = 0x100;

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

// Where decoding stands: what is left of the block and of the output, and
// the two flag registers (the unused bits above a sentinel bit; 1 when spent).
struct LzCursor {
  const std::uint8_t* in;
  const std::uint8_t* inEnd;
  std::uint8_t* outStart;
  std::uint8_t* op;
  std::uint8_t* outEnd;
  unsigned kind;
  unsigned form;
};

inline void Copy8(std::uint8_t* dst, const std::uint8_t* src) { std::memcpy(dst, src, 8); }
inline void Copy16(std::uint8_t* dst, const std::uint8_t* src) { std::memcpy(dst, src, 16); }

// The decoded length and distance of a match item.
struct Match {
  unsigned length;
  unsigned distance;
};

inline Match DecodeMatch(bool nearForm, unsigned b0, unsigned b1) {
  if (nearForm) return {((b0 >> 4) << 8 | b1) + lz::kMinMatch, (b0 & 0x0F) + 1};
  return {(b0 & 0x1F) + lz::kMinMatch, ((b0 >> 5) << 8 | b1) + lz::kMinFarDistance};
}

// 8 mod distance, for the distances 2 to 7 (division is slow).
constexpr unsigned kPhase[8] = {0, 0, 0, 2, 0, 3, 2, 1};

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
// both margins allow without another check.
inline void CopyLiteralRounds(LzCursor& c) {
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
  c = {in, c.inEnd, c.outStart, op, c.outEnd, kind, c.form};
}

enum class FastEnd { kMargins, kBadDistance };

/*
 * The fast phase: whole kind-flag bytes while both margins hold. It stops
 * early, before a match that has too little room, leaving that match to the
 * exact phase.
 */
FastEnd DecodeFast(LzCursor& cursor) {
  LzCursor c = cursor;  // in registers while it runs
  while (c.inEnd - c.in >= kInputMargin && c.outEnd - c.op >= kOutputMargin) {
    if (c.kind == kFlagSentinel) {
      CopyLiteralRounds(c);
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
        length = (b0 & 0x1F) + lz::kMinMatch;
        distance = ((b0 >> 5) << 8 | b1) + lz::kMinFarDistance;
        if (distance > static_cast<std::size_t>(c.op - c.outStart)) {
          cursor = c;
          return FastEnd::kBadDistance;
        }
        const std::uint8_t* const src = c.op - distance;
        Copy16(c.op, src);
        Copy16(c.op + 16, src + 16);
        if (length > 32) Copy16(c.op + 32, src + 32);
      } else {
        length = ((b0 >> 4) << 8 | b1) + lz::kMinMatch;
        distance = (b0 & 0x0F) + 1;
        if (c.outEnd - c.op < static_cast<std::ptrdiff_t>(length) + kOutputMargin) {
          cursor = c;
          return FastEnd::kMargins;
        }
        if (distance > static_cast<std::size_t>(c.op - c.outStart)) {
          cursor = c;
          return FastEnd::kBadDistance;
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
  cursor = c;
  return FastEnd::kMargins;
}

/*
 * The exact phase: finishes the block item by item. The output position keeps
 * counting past the end of the output: matches that fall past it are dropped
 * but still move it on.
 */
bool DecodeExact(LzCursor c) {
  const std::uint8_t* in = c.in;
  std::size_t remaining = static_cast<std::size_t>(c.inEnd - in);
  std::uint64_t outPos = static_cast<std::uint64_t>(c.op - c.outStart);
  const std::uint64_t outSize = static_cast<std::uint64_t>(c.outEnd - c.outStart);
  unsigned kind = c.kind;
  unsigned form = c.form;
  // Invariant: `in` + `remaining` <= `inEnd`.
  while (remaining != 0) {
    if (kind & 1) {
      if (remaining < 2) return false;
      const Match match = DecodeMatch(form & 1, in[0], in[1]);
      in += 2;
      remaining -= 2;
      form >>= 1;
      if (match.distance > outPos) return false;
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
      if (remaining == 0) return false;
      kind = *in++ | kFlagSentinel;
      remaining -= 1;
    }
    if (form == 1) {
      if (remaining == 0) return false;
      form = *in++ | kFlagSentinel;
      remaining -= 1;
    }
  }
  if (outPos < outSize) std::memset(c.outStart + outPos, 0, static_cast<std::size_t>(outSize - outPos));
  return true;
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
  if (DecodeFast(cursor) == FastEnd::kBadDistance) return false;
  return DecodeExact(cursor);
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
