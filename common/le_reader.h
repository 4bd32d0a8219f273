#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/byte_array.h"

namespace quillet {

// Little-endian values assembled byte by byte, independent of the host.
inline std::uint16_t LoadLe16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t LoadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// A read cursor over bytes in memory. The position may lie anywhere, even past
// the end; every read stays inside the bytes and reads zero where they end.
// Callers that must refuse short input test Remaining() first.
class LeReader {
 public:
  explicit LeReader(ByteSpan bytes, std::uint64_t position = 0)
      : bytes_(bytes), position_(position) {}

  std::uint64_t Size() const { return bytes_.size(); }
  std::uint64_t Position() const { return position_; }
  std::uint64_t Remaining() const {
    return position_ < bytes_.size() ? bytes_.size() - position_ : 0;
  }
  bool AtEnd() const { return position_ >= bytes_.size(); }

  void Seek(std::uint64_t position) { position_ = position; }
  void Skip(std::uint64_t count) { position_ = SaturatingAdd(position_, count); }

  std::uint16_t ReadU16() {
    std::uint8_t b[2];
    Read(b);
    return LoadLe16(b);
  }
  std::uint32_t ReadU32() {
    std::uint8_t b[4];
    Read(b);
    return LoadLe32(b);
  }
  std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
  std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }

  // Fills `out` from the position on, with zeros for whatever lies past the end.
  void Read(std::span<std::uint8_t> out) {
    const std::uint64_t available = std::min<std::uint64_t>(Remaining(), out.size());
    if (available > 0) std::memcpy(out.data(), bytes_.data() + position_, available);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(available), out.end(), std::uint8_t{0});
    Skip(out.size());
  }

  // The bytes from the position on that are really there, at most `count`.
  ByteSpan View(std::uint64_t count) const {
    const std::uint64_t available = std::min<std::uint64_t>(Remaining(), count);
    return bytes_.subspan(AtEnd() ? bytes_.size() : position_, available);
  }

 private:
  static std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
  }

  ByteSpan bytes_;
  std::uint64_t position_;
};

}  // namespace quillet
