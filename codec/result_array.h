#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "codec/vrakcodec.h"

namespace quillet::codec {

// Frees a result through the public header's helper, so that the library and
// its callers always agree on the allocator.
struct ResultArrayDeleter {
  void operator()(vrak_array* array) const { vrak_array_free(array); }
};
using ResultArray = std::unique_ptr<vrak_array, ResultArrayDeleter>;

// A result of `length` bytes whose contents are not yet set: one allocation
// holding the vrak_array header and the bytes. Null when `length` exceeds
// `limit` or memory runs out. A larger limit than the result cap is for
// results that are cut down before they are handed out.
ResultArray AllocateResult(std::size_t length, std::uint64_t limit = VRAK_MAX_RESULT_LENGTH) noexcept;

// Cuts a result down to its first `length` bytes; a larger `length` changes
// nothing.
void ShrinkResult(ResultArray& array, std::size_t length) noexcept;

}  // namespace quillet::codec
