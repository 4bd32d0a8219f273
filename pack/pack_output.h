#pragma once

#include <cstdint>

#include "common/byte_array.h"
#include "common/seekable_output.h"

namespace quillet {

// The pack writer's cursor: little-endian values and byte runs at a position
// that may move back (to patch a length or a table entry) and forward again.
// Runs of bytes written one after another are gathered and handed to the
// output in large pieces; a seek hands over what was gathered first.
//
// Every byte of the output up to End() is really written: a run that starts
// past the furthest byte written so far is preceded by zeros up to its start,
// so that no gap is left to the output (a file would hold a hole there, and
// an output that only grows as far as it is written would end early).
class PackOutput {
 public:
  explicit PackOutput(SeekableOutput& output) : output_(output) {}

  std::uint64_t Position() const { return position_; }
  // The offset just past the furthest byte written.
  std::uint64_t End() const { return end_; }

  // Moving the position writes nothing, not even past the end.
  void Seek(std::uint64_t position);

  void PutU16(std::uint16_t value);
  void PutU32(std::uint32_t value);
  void PutI16(std::int16_t value) { PutU16(static_cast<std::uint16_t>(value)); }
  void PutI32(std::int32_t value) { PutU32(static_cast<std::uint32_t>(value)); }
  void PutBytes(ByteSpan bytes);
  void PutFill(std::uint8_t value, std::uint64_t count);
  void PutZeros(std::uint64_t count) { PutFill(0, count); }

  // Makes the output at least `end` bytes long by writing zeros after the
  // furthest byte written; the position stays where it was.
  void ExtendTo(std::uint64_t end);

  // Hands over everything gathered; the output then holds every byte written.
  void Flush();

 private:
  static constexpr std::size_t kGatherLimit = 1 << 20;

  void FillGapBefore();

  SeekableOutput& output_;
  ByteArray gathered_;            // bytes for the offsets from gatheredStart_ on
  std::uint64_t gatheredStart_ = 0;
  std::uint64_t position_ = 0;    // always gatheredStart_ + gathered_.size()
  std::uint64_t end_ = 0;         // every byte before it has been put
};

}  // namespace quillet
