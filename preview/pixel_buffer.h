#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace quillet::preview {

// The bytes of a surface or of a decoded picture. Large buffers ask the
// platform for large memory pages, where it has them, before their first
// use: a frame of a large texture touches tens of megabytes of new memory,
// and page by page that can cost more than the drawing itself. For the same
// reason the memory of large buffers is kept when they go, up to a limit,
// and given to the next buffers of about their size: each preview of a large
// texture makes a new swap chain, device texture and decoded picture.
class PixelBuffer {
 public:
  enum class Fill { kZero, kNone };

  PixelBuffer() = default;
  // Throws std::bad_alloc. With Fill::kNone the bytes are unset until written.
  PixelBuffer(std::size_t size, Fill fill);
  ~PixelBuffer();
  PixelBuffer(PixelBuffer&& other) noexcept;
  PixelBuffer& operator=(PixelBuffer&& other) noexcept;

  std::span<std::uint8_t> Bytes() { return {bytes_.get(), size_}; }
  std::span<const std::uint8_t> Bytes() const { return {bytes_.get(), size_}; }
  std::uint8_t* Data() { return bytes_.get(); }
  const std::uint8_t* Data() const { return bytes_.get(); }
  std::size_t Size() const { return size_; }

  // Makes `count` buffers of `size` bytes, touches all their memory and
  // keeps it for later buffers: done once beside the program's start-up, so
  // that its first preview of a large texture finds memory ready. Safe on
  // any thread.
  static void KeepReady(std::size_t size, int count);

 private:
  void Release();

  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace quillet::preview
