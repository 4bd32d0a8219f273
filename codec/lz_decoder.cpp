#include "codec/lz_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "codec/lz_format.h"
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
 * needed. Output is checked per item: a literal run writes 8 bytes, a match
 * at least 16 bytes and up to 7 past its end, and each is taken only when
 * that much room is left; otherwise the item is left to the exact phase.
 * While the fast phase runs, the output never reaches the declared size, so
 * no literal is dropped and the byte count still to read is exactly
 * `inEnd - in`.
 *
 * The exact phase is the plain algorithm, item by item, with every read and
 * write checked: it finishes the block, handles items at and past the end of
 * the output, and decides whether the byte count comes out exactly.
 */
constexpr std::ptrdiff_t kInputMargin = 32;
constexpr std::ptrdiff_t kOutputMargin = 8;
constexpr unsigned kFlagSentinel = 0x100;

inline void Copy8(std::uint8_t* dst, const std::uint8_t* src) { std::memcpy(dst, src, 8); }

// The decoded length and distance of a match item.
struct Match {
  unsigned length;
  unsigned distance;
};

inline Match DecodeMatch(bool nearForm, unsigned b0, unsigned b1) {
  if (nearForm) return {((b0 >> 4) << 8 | b1) + lz::kMinMatch, (b0 & 0x0F) + 1};
  return {(b0 & 0x1F) + lz::kMinMatch, ((b0 >> 5) << 8 | b1) + lz::kMinFarDistance};
}

/*
 * Copies a match of `length` bytes from `distance` back, with the result of
 * a byte-by-byte copy, writing whole 8-byte words: at least 16 bytes and up
 * to 7 bytes past the match, which the caller has room for. Each word is
 * read only once all of its bytes are final: from `distance` back when that
 * is 8 or more, else from a whole number of pattern periods back that is at
 * least 8 (and less than distance + 8, so still inside the output).
 */
inline void CopyMatchWide(std::uint8_t* op, unsigned distance, unsigned length) {
  if (distance == 1) {
    const std::uint64_t word = op[-1] * 0x0101010101010101ull;
    std::memcpy(op, &word, 8);
    std::memcpy(op + 8, &word, 8);
    if (length > 64) {
      std::memset(op + 16, op[-1], length - 16);
    } else {
      for (unsigned i = 16; i < length; i += 8) std::memcpy(op + i, &word, 8);
    }
    return;
  }
  const std::uint8_t* src = op - distance;
  if (distance >= 8) {
    Copy8(op, src);
    Copy8(op + 8, src + 8);
    for (unsigned i = 16; i < length; i += 8) Copy8(op + i, src + i);
    return;
  }
  for (unsigned i = 0; i < 8; ++i) op[i] = src[i];
  const unsigned step = distance * ((8 + distance - 1) / distance);
  Copy8(op + 8, op + 8 - step);
  for (unsigned i = 16; i < length; i += 8) Copy8(op + i, op + i - step);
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

bool DecodeLzItems(std::span<const std::uint8_t> block, std::span<std::uint8_t> out) {
  if (block.size() < lz::kStreamStart) return false;
  const std::uint8_t* in = block.data() + lz::kStreamStart;
  const std::uint8_t* const inEnd = block.data() + block.size();
  std::uint8_t* const outStart = out.data();
  std::uint8_t* const outEnd = out.data() + out.size();
  std::uint8_t* op = outStart;
  // Flag registers: the unused bits above a sentinel bit; 1 when spent.
  unsigned kind = block[lz::kKindFlagsOffset] | kFlagSentinel;
  unsigned form = block[lz::kFormFlagsOffset] | kFlagSentinel;

  // The fast phase.
  while (inEnd - in >= kInputMargin && outEnd - op >= kOutputMargin) {
    if (kind == kFlagSentinel) {
      // Eight literals, and perhaps more such flag bytes after them: as many
      // rounds as both margins allow without another check.
      std::size_t rounds = static_cast<std::size_t>(
                               std::min((inEnd - in - kInputMargin) / 9, (outEnd - op - kOutputMargin) / 8)) +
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
      if (rounds == 0) continue;
      do {
        Copy8(op, in);
        kind = in[8] | kFlagSentinel;
        in += 9;
        op += 8;
      } while (kind == kFlagSentinel && --rounds != 0);
      continue;
    }
    // The items of one kind-flag byte: each round copies the literals before
    // the next match (perhaps none), then that match.
    // Room for a literal run's 8 bytes: the outer loop leaves at least 8,
    // and each match leaves at least 16.
    for (;;) {
      const unsigned literals = static_cast<unsigned>(std::countr_zero(kind));
      Copy8(op, in);
      op += literals;
      in += literals;
      kind >>= literals;
      if (kind == 1) break;
      const Match match = DecodeMatch(form & 1, in[0], in[1]);
      if (outEnd - op < static_cast<std::ptrdiff_t>(match.length) + 16) goto exact;
      if (match.distance > static_cast<std::size_t>(op - outStart)) return false;
      CopyMatchWide(op, match.distance, match.length);
      op += match.length;
      in += 2;
      kind >>= 1;
      form >>= 1;
      // A spent form-flag byte is reloaded at once, unless the kind-flag
      // byte is spent too: then the kind-flag byte comes first.
      if (form == 1 && kind != 1) form = *in++ | kFlagSentinel;
    }
    kind = *in++ | kFlagSentinel;
    if (form == 1) form = *in++ | kFlagSentinel;
  }

exact:
  // The exact phase. The output position keeps counting past the end of the
  // output: matches that fall past it are dropped but still move it on.
  std::size_t remaining = static_cast<std::size_t>(inEnd - in);
  std::uint64_t outPos = static_cast<std::uint64_t>(op - outStart);
  const std::uint64_t outSize = out.size();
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
        CopyMatchExact(outStart + outPos, match.distance, static_cast<std::size_t>(length));
      }
      outPos += match.length;
    } else {
      // A literal that falls past the end is neither written nor consumed.
      if (outPos < outSize) outStart[outPos++] = *in++;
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
  if (outPos < outSize) std::memset(outStart + outPos, 0, static_cast<std::size_t>(outSize - outPos));
  return true;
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
