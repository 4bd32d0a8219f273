#include "codec/rle_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "codec/lz_format.h"
#include "codec/word_access.h"
#include "common/le_writer.h"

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

/*
 * Appends items to a block, placing their kind and form bits as it goes.
 * The block is written into room of RleBlockCapacity() bytes, which exceeds
 * the longest block by more than 1000 bytes; so a literal copy may write a
 * whole 8-byte word even when fewer bytes are due, and later bytes simply
 * overwrite the rest.
 */
class ItemWriter {
 public:
  ItemWriter(std::uint8_t* out, const std::uint8_t* inEnd) : out_(out), inEnd_(inEnd) {}

  std::size_t Position() const { return pos_; }

  void Literal(std::uint8_t byte) {
    out_[pos_++] = byte;
    if (++kindBits_ == 8) ReserveKindFlags();
  }

  // Literals copied from the input, up to eight per kind-flag byte at once.
  void Literals(const std::uint8_t* p, std::size_t count) {
    while (count > 0) {
      const std::size_t room = 8 - kindBits_;
      const std::size_t take = std::min(count, room);
      if (inEnd_ - p >= 8) {
        std::memcpy(out_ + pos_, p, 8);
      } else {
        std::memcpy(out_ + pos_, p, take);
      }
      pos_ += take;
      p += take;
      count -= take;
      kindBits_ += static_cast<unsigned>(take);
      if (kindBits_ == 8) ReserveKindFlags();
    }
  }

  // A near match of distance 1 that repeats the previous byte `repeats`
  // times (3 to 4096).
  void Repeats(std::size_t repeats) {
    out_[kindPos_] |= static_cast<std::uint8_t>(1u << kindBits_);
    out_[formPos_] |= static_cast<std::uint8_t>(1u << formBits_);
    const std::size_t code = repeats - lz::kMinMatch;
    out_[pos_] = static_cast<std::uint8_t>((code >> 4) & 0xF0);
    out_[pos_ + 1] = static_cast<std::uint8_t>(code & 0xFF);
    pos_ += 2;
    // A full kind-flag byte is followed by the next one, then a full
    // form-flag byte by its next one.
    if (++kindBits_ == 8) ReserveKindFlags();
    if (++formBits_ == 8) {
      formPos_ = pos_;
      out_[pos_++] = 0;
      formBits_ = 0;
    }
  }

 private:
  void ReserveKindFlags() {
    kindPos_ = pos_;
    out_[pos_++] = 0;
    kindBits_ = 0;
  }

  std::uint8_t* out_;
  const std::uint8_t* inEnd_;
  std::size_t pos_ = lz::kStreamStart;
  std::size_t kindPos_ = lz::kKindFlagsOffset;
  unsigned kindBits_ = 0;
  std::size_t formPos_ = lz::kFormFlagsOffset;
  unsigned formBits_ = 0;
};

// A run of `length` >= 4 bytes: its first byte, then its repeats. The scan
// counts at most 4096 repeats; the next equal byte is written as a literal
// and starts counting anew, and one or two repeats left at the end are
// written as literals.
void WriteRun(ItemWriter& writer, std::uint8_t byte, std::size_t length) {
  writer.Literal(byte);
  std::size_t repeats = length - 1;
  while (repeats > kMaxRepeats) {
    writer.Repeats(kMaxRepeats);
    writer.Literal(byte);
    repeats -= kMaxRepeats + 1;
  }
  if (repeats >= lz::kMinMatch) {
    writer.Repeats(repeats);
  } else {
    for (std::size_t i = 0; i < repeats; ++i) writer.Literal(byte);
  }
}

void WriteHeader(std::uint8_t* out, std::size_t dataLength) {
  std::memcpy(out, lz::kMagic, sizeof lz::kMagic);
  out[lz::kVersionOffset] = lz::kVersion;
  out[lz::kVersionTagOffset] = lz::kVersionTag;
  out[6] = 0;
  out[7] = 0;
  StoreLe32(out + lz::kDecompressedSizeOffset, static_cast<std::uint32_t>(dataLength));
  out[lz::kKindFlagsOffset] = 0;
  out[lz::kFormFlagsOffset] = 0;
}

}  // namespace

std::uint64_t RleBlockCapacity(std::uint64_t length) { return length + length / 8 + 1040; }

std::size_t EncodeRleBlock(std::span<const std::uint8_t> data, std::uint8_t* out) {
  WriteHeader(out, data.size());
  const std::uint8_t* p = data.data();
  const std::uint8_t* const end = data.data() + data.size();
  ItemWriter writer(out, end);
  while (p != end) {
    const std::uint8_t* runStart = FourRunStart(p, end);
    writer.Literals(p, static_cast<std::size_t>(runStart - p));
    if (runStart == end) break;
    const std::uint8_t* runEnd = RunEnd(runStart, end);
    WriteRun(writer, *runStart, static_cast<std::size_t>(runEnd - runStart));
    p = runEnd;
  }
  const std::size_t length = writer.Position();
  StoreLe32(out + lz::kCompressedSizeOffset, static_cast<std::uint32_t>(length));
  return length;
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
