#include "pack/pack_output.h"

#include <algorithm>

#include "common/le_writer.h"

namespace quillet {

void PackOutput::Flush() {
  if (!gathered_.empty()) output_.WriteAt(gatheredStart_, gathered_);
  gathered_.clear();
  gatheredStart_ = position_;
}

// A seek to where the position already is keeps what was gathered, so that
// regions laid out one after another still go out in large pieces.
void PackOutput::Seek(std::uint64_t position) {
  if (position == position_) return;
  Flush();
  position_ = position;
  gatheredStart_ = position;
}

// Zeros from the furthest byte written up to the position, where a run is
// about to start.
void PackOutput::FillGapBefore() {
  if (position_ <= end_) return;
  const std::uint64_t start = position_;
  Seek(end_);
  PutZeros(start - end_);
  Seek(start);
}

void PackOutput::PutBytes(ByteSpan bytes) {
  if (bytes.empty()) return;
  FillGapBefore();
  if (gathered_.size() + bytes.size() > kGatherLimit) Flush();
  if (bytes.size() >= kGatherLimit) {
    output_.WriteAt(position_, bytes);
    position_ += bytes.size();
    gatheredStart_ = position_;
  } else {
    gathered_.insert(gathered_.end(), bytes.begin(), bytes.end());
    position_ += bytes.size();
  }
  end_ = std::max(end_, position_);
}

void PackOutput::PutU16(std::uint16_t value) {
  std::uint8_t bytes[2];
  StoreLe16(bytes, value);
  PutBytes(bytes);
}

void PackOutput::PutU32(std::uint32_t value) {
  std::uint8_t bytes[4];
  StoreLe32(bytes, value);
  PutBytes(bytes);
}

void PackOutput::PutFill(std::uint8_t value, std::uint64_t count) {
  const ByteArray run(std::min<std::uint64_t>(count, kGatherLimit), value);
  for (std::uint64_t left = count; left > 0;) {
    const std::uint64_t piece = std::min<std::uint64_t>(left, run.size());
    PutBytes(ByteSpan(run.data(), piece));
    left -= piece;
  }
}

void PackOutput::ExtendTo(std::uint64_t end) {
  if (end <= end_) return;
  const std::uint64_t resume = position_;
  Seek(end_);
  PutZeros(end - end_);
  Seek(resume);
}

}  // namespace quillet
