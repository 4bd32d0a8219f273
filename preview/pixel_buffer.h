#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace quillet::preview {

// The bytes of a surface or of a decoded picture. Large buffers ask the
// platform for large memory pages, where it has them, before their first
// use: a frame of a large texture touches tens of megabytes of new memory,
// and page by page that can cost more than the drawing itself.
class PixelBuffer {
 public:
  enum class Fill { kZero, kNone };

  PixelBuffer() = default;
  // Throws std::bad_alloc. With Fill::kNone the bytes are unset until written.
  PixelBuffer(std::size_t size, Fill fill);

  std::span<std::uint8_t> Bytes() { return {bytes_.get(), size_}; }
  std::span<const std::uint8_t> Bytes() const { return {bytes_.get(), size_}; }
  std::uint8_t* Data() { return bytes_.get(); }
  const std::uint8_t* Data() const { return bytes_.get(); }
  std::size_t Size() const { return size_; }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
};

}  // namespace quillet::preview
