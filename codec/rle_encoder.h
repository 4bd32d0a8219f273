#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "codec/result_array.h"

namespace quillet::codec {

// Room that always suffices for the block of `length` input bytes:
// floor(length * 1.125) + 1040.
std::uint64_t RleBlockCapacity(std::uint64_t length);

// Writes the LZ block of `data` (literals and runs of equal bytes) into `out`,
// which holds at least RleBlockCapacity(data.size()) bytes, and returns the
// block's length. `data` must be shorter than 2^32 bytes.
std::size_t EncodeRleBlock(std::span<const std::uint8_t> data, std::uint8_t* out);

// The result of Compress, or null (see vrakcodec.h).
ResultArray CompressRleBlock(std::span<const std::uint8_t> data) noexcept;

}  // namespace quillet::codec
