#pragma once

#include <cstdint>
#include <cstring>

#include "common/byte_array.h"

namespace quillet {

inline void StoreLe16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void StoreLe32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  p[2] = static_cast<std::uint8_t>(v >> 16);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}

// A write cursor over a growing ByteArray. Writing past the current end grows
// the array, filling any gap with zeros, so a writer may move back to patch an
// earlier field and forward again.
class LeWriter {
 public:
  explicit LeWriter(ByteArray& out) : out_(out), position_(out.size()) {}

  std::uint64_t Position() const { return position_; }
  void Seek(std::uint64_t position) { position_ = position; }

  void PutU8(std::uint8_t v) { PutBytes(ByteSpan(&v, 1)); }
  void PutU16(std::uint16_t v) {
    std::uint8_t b[2];
    StoreLe16(b, v);
    PutBytes(b);
  }
  void PutU32(std::uint32_t v) {
    std::uint8_t b[4];
    StoreLe32(b, v);
    PutBytes(b);
  }
  void PutI16(std::int16_t v) { PutU16(static_cast<std::uint16_t>(v)); }
  void PutI32(std::int32_t v) { PutU32(static_cast<std::uint32_t>(v)); }

  void PutBytes(ByteSpan bytes) {
    if (bytes.empty()) return;
    std::memcpy(Reserve(bytes.size()), bytes.data(), bytes.size());
  }
  void PutZeros(std::uint64_t count) { PutFill(0, count); }
  void PutFill(std::uint8_t value, std::uint64_t count) {
    if (count == 0) return;
    std::memset(Reserve(count), value, count);
  }

 private:
  // Makes room for `count` bytes at the position and advances past them.
  std::uint8_t* Reserve(std::uint64_t count) {
    const std::uint64_t end = position_ + count;
    if (end > out_.size()) out_.resize(end);
    std::uint8_t* p = out_.data() + position_;
    position_ = end;
    return p;
  }

  ByteArray& out_;
  std::uint64_t position_;
};

}  // namespace quillet
