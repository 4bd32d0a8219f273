#include "codec/result_array.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace quillet::codec {
namespace {

// The bytes start right after the header, which is pointer-aligned.
constexpr std::size_t kHeaderLength = sizeof(vrak_array);

void* AllocateBlock(std::size_t size) {
#if defined(_WIN32)
  return HeapAlloc(GetProcessHeap(), 0, size);
#else
  return std::malloc(size);  // NOLINT: the C boundary promises malloc
#endif
}

void* ResizeBlock(void* block, std::size_t size) {
#if defined(_WIN32)
  return HeapReAlloc(GetProcessHeap(), 0, block, size);
#else
  return std::realloc(block, size);  // NOLINT: the C boundary promises malloc
#endif
}

}  // namespace

ResultArray AllocateResult(std::size_t length, std::uint64_t limit) noexcept {
  if (length > limit || length > SIZE_MAX - kHeaderLength) return nullptr;
  auto* array = static_cast<vrak_array*>(AllocateBlock(kHeaderLength + length));
  if (array == nullptr) return nullptr;
  array->length = length;
  array->data = reinterpret_cast<unsigned char*>(array) + kHeaderLength;
  return ResultArray(array);
}

void ShrinkResult(ResultArray& array, std::size_t length) noexcept {
  if (length >= array->length) return;
  auto* resized = static_cast<vrak_array*>(ResizeBlock(array.get(), kHeaderLength + length));
  if (resized != nullptr) {
    // The old block is gone once the resize succeeded; adopt the new one.
    (void)array.release();
    array.reset(resized);
    array->data = reinterpret_cast<unsigned char*>(resized) + kHeaderLength;
  }
  // When the allocator cannot shrink the block in place, the spare bytes stay
  // behind the result unused; the caller sees exactly `length` bytes either way.
  array->length = length;
}

}  // namespace quillet::codec
