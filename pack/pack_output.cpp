#include "pack/pack_output.h"

#include <algorithm>

#include "common/le_writer.h"

namespace quillet {

void PackOutput::Flush() {
  if (!gathered_.empty()) output_.WriteAt(gatheredStart_, gathered_);
  gathered_.clear();
  gatheredStart_ = position_;
}

void PackOutput::Seek(std::uint64_t position) {
  Flush();
  position_ = position;
  gatheredStart_ = position;
}

void PackOutput::PutBytes(ByteSpan bytes) {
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
  Flush();
  const std::uint8_t zero = 0;
  output_.WriteAt(end - 1, ByteSpan(&zero, 1));
  end_ = end;
}

}  // namespace quillet
