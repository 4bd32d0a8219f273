#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "codec/result_array.h"

namespace quillet::codec {

// The fields of an LZ block header that the decoder uses.
struct LzHeader {
  std::uint8_t version = 0;
  std::uint32_t decompressedSize = 0;
  std::uint32_t compressedSize = 0;
};

// The header of an LZ block, or nullopt when `block` is shorter than the
// header or does not start with "VRAK". Nothing else is checked.
std::optional<LzHeader> ReadLzHeader(std::span<const std::uint8_t> block);

// Decodes the items of a version-2 block into `out`, whose length is the
// declared decompressed size. `block` is the whole block, exactly as long as
// its compressed-size field says (at least 18 bytes). Bytes of `out` that no
// item reaches are set to zero; items past its end are dropped. Returns false
// when the block is damaged (a match reaching back before the start of the
// output, or a stream whose byte count does not end exactly at the end of
// the block); `out` then holds no useful bytes.
bool DecodeLzItems(std::span<const std::uint8_t> block, std::span<std::uint8_t> out);

// The result of Decompress and Decompress2, or null (see vrakcodec.h).
ResultArray DecompressLzBlock(std::span<const std::uint8_t> input) noexcept;

}  // namespace quillet::codec
