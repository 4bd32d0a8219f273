#include "codec/rle_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "codec/lz_format.h"
#include "codec/lz_item_writer.h"
#include "codec/word_access.h"

namespace quillet::codec {
namespace {

// The run counter stops here: a literal and at most 4096 repeats make one
// run; the match lengths 4097 and 4098 are never used.
constexpr std::size_t kMaxRepeats = 4096;

constexpr std::uint64_t kByteOnes = 0x0101010101010101ull;

// Per byte of a word: 0x80 where the byte is zero, else 0 (exact, unlike the
// borrow trick).
inline std::uint64_t ZeroBytes(std::uint64_t v) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  return ~(((v & kLow7) + kLow7) | v | kLow7);
}

/*
 * The input is cut into maximal runs of equal bytes. A run of one to three
 * bytes comes out as that many literals, whichever way the scan of one byte
 * at a time counts it; a run of m >= 4 bytes is its first byte as a literal
 * and m - 1 repeats, written as WriteRun() says. So the encoder looks only
 * for runs of four or more and copies everything between them as literals.
 * The finders compare eight bytes at once while there are enough bytes to
 * load, and never read at or past `end`.
 */

// The first position from `p` on where four equal bytes begin, or `end`.
// `p` starts a run (it differs from the byte before it), so the position
// found starts a maximal run.
const std::uint8_t* FourRunStart(const std::uint8_t* p, const std::uint8_t* end) {
  while (end - p >= 9) {
    // Byte k of `pairs` flags p[k] == p[k + 1]; three flagged pairs in a
    // row are four equal bytes. Starts 0 to 5 are decided here.
    const std::uint64_t pairs = ZeroBytes(LoadLe64(p) ^ LoadLe64(p + 1));
    const std::uint64_t starts = pairs & (pairs >> 8) & (pairs >> 16) & 0x0000FFFFFFFFFFFFull;
    if (starts != 0) return p + std::countr_zero(starts) / 8;
    p += 6;
  }
  for (; end - p >= 4; ++p) {
    if (p[0] == p[1] && p[1] == p[2] && p[2] == p[3]) return p;
  }
  return end;
}

// The end of the run of bytes equal to *p that starts at `p`.
const std::uint8_t* RunEnd(const std::uint8_t* p, const std::uint8_t* end) {
  const std::uint64_t pattern = *p * kByteOnes;
  ++p;
  while (end - p >= 8) {
    const std::uint64_t differ = LoadLe64(p) ^ pattern;
    if (differ != 0) return p + std::countr_zero(differ) / 8;
    p += 8;
  }
  while (p != end && *p == static_cast<std::uint8_t>(pattern)) ++p;
  return p;
}

// A run of `length` >= 4 bytes: its first byte, then its repeats. The scan
// counts at most 4096 repeats; the next equal byte is written as a literal
// and starts counting anew, and one or two repeats left at the end are
// written as literals.
void WriteRun(LzItemWriter& writer, std::uint8_t byte, std::size_t length) {
  writer.Literal(byte);
  std::size_t repeats = length - 1;
  while (repeats > kMaxRepeats) {
    writer.Near(kMaxRepeats, 1);
    writer.Literal(byte);
    repeats -= kMaxRepeats + 1;
  }
  if (repeats >= lz::kMinMatch) {
    writer.Near(repeats, 1);
  } else {
    for (std::size_t i = 0; i < repeats; ++i) writer.Literal(byte);
  }
}

}  // namespace

std::uint64_t RleBlockCapacity(std::uint64_t length) { return LzBlockCapacity(length); }

std::size_t EncodeRleBlock(std::span<const std::uint8_t> data, std::uint8_t* out) {
  const std::uint8_t* p = data.data();
  const std::uint8_t* const end = data.data() + data.size();
  LzItemWriter writer(out, end);
  while (p != end) {
    const std::uint8_t* runStart = FourRunStart(p, end);
    writer.Literals(p, static_cast<std::size_t>(runStart - p));
    if (runStart == end) break;
    const std::uint8_t* runEnd = RunEnd(runStart, end);
    WriteRun(writer, *runStart, static_cast<std::size_t>(runEnd - runStart));
    p = runEnd;
  }
  return writer.Finish(data.size());
}

ResultArray CompressRleBlock(std::span<const std::uint8_t> data) noexcept {
  // Longer input could never be decoded again: no result may exceed the cap.
  if (data.size() > VRAK_MAX_RESULT_LENGTH) return nullptr;
  // The block is built in a result of the capacity and then cut to its length.
  ResultArray result = AllocateResult(static_cast<std::size_t>(RleBlockCapacity(data.size())),
                                      /*limit=*/RleBlockCapacity(VRAK_MAX_RESULT_LENGTH));
  if (!result) return nullptr;
  const std::size_t length = EncodeRleBlock(data, result->data);
  if (length > VRAK_MAX_RESULT_LENGTH) return nullptr;
  ShrinkResult(result, length);
  return result;
}

}  // namespace quillet::codec
