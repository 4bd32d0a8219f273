#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/byte_array.h"

namespace quillet {

// Where a writer puts bytes at offsets of its choice: in memory, or in a file.
// Bytes that nothing writes read as zero.
class SeekableOutput {
 public:
  virtual ~SeekableOutput() = default;
  virtual void WriteAt(std::uint64_t offset, ByteSpan bytes) = 0;
};

// Output into a ByteArray, which grows as far as the furthest byte written.
class MemoryOutput : public SeekableOutput {
 public:
  explicit MemoryOutput(ByteArray& bytes) : bytes_(bytes) {}

  void WriteAt(std::uint64_t offset, ByteSpan bytes) override {
    if (bytes.empty()) return;
    const std::uint64_t end = offset + bytes.size();
    if (end > bytes_.size()) bytes_.resize(end, 0);
    std::memcpy(bytes_.data() + offset, bytes.data(), bytes.size());
  }

 private:
  ByteArray& bytes_;
};

}  // namespace quillet
