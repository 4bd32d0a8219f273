#pragma once

#include <cstdint>
#include <span>

#include "codec/result_array.h"

namespace quillet::codec {

// Decodes the coded stream of a Huffman block (the block from offset 16 on)
// into `out`, whose length is the block's declared decompressed size, and
// applies the stream's filter. Bytes of `out` that the stream does not reach
// are set to zero. Returns false when the stream is damaged; `out` then holds
// no useful bytes.
bool DecodeHuffmanStream(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out);

// The result of DecompressHuff, or null (see vrakcodec.h).
ResultArray DecompressHuffmanBlock(std::span<const std::uint8_t> input) noexcept;

}  // namespace quillet::codec
