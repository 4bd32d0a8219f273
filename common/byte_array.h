#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quillet {

// A resizable array of bytes, indexed from 0, possibly empty. Texture data,
// palettes, affix data and codec blocks travel between the layers as values of
// this type.
using ByteArray = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

}  // namespace quillet
