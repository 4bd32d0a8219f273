#include "codec/lz_decoder.h"

#include <algorithm>
#include <cstring>

#include "codec/lz_format.h"
#include "common/le_reader.h"

namespace quillet::codec {

std::optional<LzHeader> ReadLzHeader(std::span<const std::uint8_t> block) {
  if (block.size() < lz::kHeaderLength) return std::nullopt;
  if (!std::equal(std::begin(lz::kMagic), std::end(lz::kMagic), block.begin())) return std::nullopt;
  LzHeader header;
  header.version = block[lz::kVersionOffset];
  header.decompressedSize = LoadLe32(block.data() + lz::kDecompressedSizeOffset);
  header.compressedSize = LoadLe32(block.data() + lz::kCompressedSizeOffset);
  return header;
}

bool DecodeLzItems(std::span<const std::uint8_t> block, std::span<std::uint8_t> out) {
  if (block.size() < lz::kStreamStart) return false;
  const std::uint8_t* in = block.data() + lz::kStreamStart;
  std::size_t remaining = block.size() - lz::kStreamStart;
  unsigned kindFlags = block[lz::kKindFlagsOffset] | 0x100u;
  unsigned formFlags = block[lz::kFormFlagsOffset] | 0x100u;
  // The output position keeps counting past the end of `out`: matches that
  // fall past it are dropped but still move it on.
  std::uint64_t outPos = 0;
  const std::uint64_t outSize = out.size();

  // Invariant: `in` + `remaining` <= the end of the block.
  while (remaining != 0) {
    if (kindFlags & 1) {
      if (remaining < 2) return false;
      const unsigned b0 = in[0];
      const unsigned b1 = in[1];
      in += 2;
      remaining -= 2;
      unsigned length;
      unsigned distance;
      if (formFlags & 1) {
        length = ((b0 >> 4) << 8 | b1) + lz::kMinMatch;
        distance = (b0 & 0x0F) + 1;
      } else {
        length = (b0 & 0x1F) + lz::kMinMatch;
        distance = ((b0 >> 5) << 8 | b1) + lz::kMinFarDistance;
      }
      formFlags >>= 1;
      if (distance > outPos) return false;
      const std::uint64_t end = std::min(outPos + length, outSize);
      for (std::uint64_t p = outPos; p < end; ++p) out[p] = out[p - distance];
      outPos += length;
    } else {
      // A literal that falls past the end is neither written nor consumed.
      if (outPos < outSize) {
        out[outPos++] = *in++;
      }
      remaining -= 1;
    }
    kindFlags >>= 1;
    if (kindFlags == 1) {
      if (remaining == 0) return false;
      kindFlags = *in++ | 0x100u;
      remaining -= 1;
    }
    if (formFlags == 1) {
      if (remaining == 0) return false;
      formFlags = *in++ | 0x100u;
      remaining -= 1;
    }
  }
  if (outPos < outSize) {
    std::memset(out.data() + outPos, 0, outSize - outPos);
  }
  return true;
}

ResultArray DecompressLzBlock(std::span<const std::uint8_t> input) noexcept {
  const std::optional<LzHeader> header = ReadLzHeader(input);
  if (!header) return nullptr;
  const bool decodable = header->version == lz::kVersion;
  if (decodable && (header->compressedSize < lz::kStreamStart || header->compressedSize > input.size())) {
    return nullptr;
  }
  ResultArray result = AllocateResult(header->decompressedSize);
  if (!result) return nullptr;
  std::span<std::uint8_t> out(result->data, result->length);
  if (!decodable) {
    // Another version: the array stays as created, all zero.
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return result;
  }
  if (!DecodeLzItems(input.first(header->compressedSize), out)) return nullptr;
  return result;
}

}  // namespace quillet::codec
