#include "codec/rle_encoder.h"

#include <algorithm>
#include <cstring>

#include "codec/lz_format.h"
#include "common/le_writer.h"

namespace quillet::codec {
namespace {

// Longest run the encoder counts: a literal and then at most 4096 repeats,
// the match length 4097 and 4098 are never used.
constexpr std::size_t kMaxRepeats = 4096;

// Appends items to a block, placing their kind and form bits as it goes.
class ItemWriter {
 public:
  explicit ItemWriter(std::uint8_t* out) : out_(out) {}

  std::size_t Position() const { return pos_; }

  void Literal(std::uint8_t byte) {
    ++kindBits_;
    out_[pos_++] = byte;
    CloseFullFlagBytes();
  }

  // A near match of distance 1 that repeats the previous byte `repeats` times.
  void Run(std::size_t repeats) {
    out_[kindPos_] |= static_cast<std::uint8_t>(1u << kindBits_++);
    out_[formPos_] |= static_cast<std::uint8_t>(1u << formBits_++);
    const std::size_t code = repeats - lz::kMinMatch;
    out_[pos_++] = static_cast<std::uint8_t>((code >> 4) & 0xF0);
    out_[pos_++] = static_cast<std::uint8_t>(code & 0xFF);
    CloseFullFlagBytes();
  }

 private:
  // A full flag byte is followed by the next one of its stream, reserved at
  // the output position: the kind flags first, then the form flags.
  void CloseFullFlagBytes() {
    if (kindBits_ == 8) {
      kindPos_ = pos_;
      out_[pos_++] = 0;
      kindBits_ = 0;
    }
    if (formBits_ == 8) {
      formPos_ = pos_;
      out_[pos_++] = 0;
      formBits_ = 0;
    }
  }

  std::uint8_t* out_;
  std::size_t pos_ = lz::kStreamStart;
  std::size_t kindPos_ = lz::kKindFlagsOffset;
  unsigned kindBits_ = 0;
  std::size_t formPos_ = lz::kFormFlagsOffset;
  unsigned formBits_ = 0;
};

// Writes the repeats of `byte` counted since the last item.
void FlushRun(ItemWriter& writer, std::uint8_t byte, std::size_t repeats) {
  if (repeats >= lz::kMinMatch) {
    writer.Run(repeats);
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
  ItemWriter writer(out);
  std::size_t repeats = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i > 0 && data[i] == data[i - 1] && repeats < kMaxRepeats) {
      ++repeats;
      continue;
    }
    if (repeats != 0) FlushRun(writer, data[i - 1], repeats);
    repeats = 0;
    writer.Literal(data[i]);
  }
  if (repeats != 0) FlushRun(writer, data.back(), repeats);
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
