#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz_limits.h"

namespace quillet::fuzz {

// Decodes `block` with the decoder under test and with the plain reference
// decoder, and aborts unless both refuse it or both give the same bytes.
template <typename Decode, typename Reference>
void CheckAgainstReference(std::span<const std::uint8_t> block, Decode decode, Reference reference) {
  if (DeclaresLargeResult(block)) return;
  const auto result = decode(block);
  const auto expected = reference(block);
  if (result == nullptr || !expected) {
    if ((result == nullptr) != !expected) std::abort();
    return;
  }
  if (!std::equal(expected->begin(), expected->end(), result->data, result->data + result->length))
    std::abort();
}

}  // namespace quillet::fuzz
