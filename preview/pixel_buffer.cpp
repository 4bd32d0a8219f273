#include "preview/pixel_buffer.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quillet::preview {
namespace {

// Buffers from this size on are kept when they go, up to the limit in all;
// a kept buffer serves one of at least half its size.
constexpr std::size_t kKeptFrom = std::size_t{1} << 20;
constexpr std::size_t kKeptAtMost = std::size_t{64} << 20;

// Asks for large pages for the whole 2 MiB pages inside [data, data + size).
// Only a hint: where the platform has none, or declines, nothing changes.
void AdviseLargePages([[maybe_unused]] std::uint8_t* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = (begin + size) & ~(kLargePage - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

struct Block {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t capacity = 0;
};

// The memory of large buffers that went, for the next ones; buffers are
// made and dropped on the window's thread and the picture worker's.
class KeptBlocks {
 public:
  // The smallest kept block that holds `size` bytes and is at most twice as
  // large; an empty block when there is none.
  Block Take(std::size_t size) {
    const std::lock_guard lock(mutex_);
    auto best = blocks_.end();
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
      if (it->capacity >= size && it->capacity / 2 <= size &&
          (best == blocks_.end() || it->capacity < best->capacity))
        best = it;
    }
    if (best == blocks_.end()) return {};
    Block block = std::move(*best);
    blocks_.erase(best);
    bytes_ -= block.capacity;
    return block;
  }

  // Kept while there is room; freed otherwise.
  void Give(Block block) {
    if (block.capacity < kKeptFrom) return;
    const std::lock_guard lock(mutex_);
    if (block.capacity > kKeptAtMost - bytes_) return;
    bytes_ += block.capacity;
    blocks_.push_back(std::move(block));
  }

 private:
  std::mutex mutex_;
  std::vector<Block> blocks_;
  std::size_t bytes_ = 0;
};

// Never destroyed: buffers held by static objects may go after it would.
KeptBlocks& Kept() {
  static auto* kept = new KeptBlocks;
  return *kept;
}

Block NewBlock(std::size_t size) {
  Block block{std::make_unique_for_overwrite<std::uint8_t[]>(size), size};
  AdviseLargePages(block.bytes.get(), size);
  return block;
}

}  // namespace

PixelBuffer::PixelBuffer(std::size_t size, Fill fill) : size_(size) {
  Block block = size >= kKeptFrom ? Kept().Take(size) : Block{};
  if (block.bytes == nullptr) block = NewBlock(size);
  bytes_ = std::move(block.bytes);
  capacity_ = block.capacity;
  if (fill == Fill::kZero) std::fill_n(bytes_.get(), size_, std::uint8_t{0});
}

PixelBuffer::~PixelBuffer() { Release(); }

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : bytes_(std::move(other.bytes_)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

void PixelBuffer::Release() {
  if (bytes_ != nullptr) Kept().Give({std::move(bytes_), capacity_});
  size_ = 0;
  capacity_ = 0;
}

void PixelBuffer::KeepReady(std::size_t size, int count) {
  std::vector<PixelBuffer> ready;
  for (int i = 0; i < count; ++i) ready.emplace_back(size, Fill::kZero);
}  // given to the kept blocks here

}  // namespace quillet::preview
