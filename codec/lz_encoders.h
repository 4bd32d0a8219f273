#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The encoders behind EncodeLzBlock, one per level. Each writes the whole
// block of `data` into `out`, which holds LzBlockCapacity(data.size())
// bytes, and returns its length; `data` is shorter than 2^32 bytes.
namespace quillet::codec {

std::size_t EncodeLzFast(std::span<const std::uint8_t> data, std::uint8_t* out);
std::size_t EncodeLzLazy(std::span<const std::uint8_t> data, std::uint8_t* out);
std::size_t EncodeLzOptimal(std::span<const std::uint8_t> data, std::uint8_t* out);
std::size_t EncodeLzGreedy(std::span<const std::uint8_t> data, std::uint8_t* out);

}  // namespace quillet::codec
