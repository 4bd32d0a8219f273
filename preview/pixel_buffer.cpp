#include "preview/pixel_buffer.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quillet::preview {
namespace {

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

}  // namespace

PixelBuffer::PixelBuffer(std::size_t size, Fill fill)
    : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(size)), size_(size) {
  AdviseLargePages(bytes_.get(), size_);
  if (fill == Fill::kZero) std::fill_n(bytes_.get(), size_, std::uint8_t{0});
}

}  // namespace quillet::preview
