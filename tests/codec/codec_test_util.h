#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "codec/result_array.h"

namespace quillet::test_support {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a codec result; nullopt for the null result.
inline std::optional<Bytes> ToBytes(const codec::ResultArray& result) {
  if (!result) return std::nullopt;
  return Bytes(result->data, result->data + result->length);
}

}  // namespace quillet::test_support
