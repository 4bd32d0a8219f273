// Any bytes as a Huffman block: the decoder must stay inside the block and
// its result, end, and give exactly what the plain reference decoder gives.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "codec/huffman_decoder.h"
#include "fuzz_limits.h"
#include "reference_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> block(data, size);
  if (quillet::fuzz::DeclaresLargeResult(block)) return 0;
  const quillet::codec::ResultArray result = quillet::codec::DecompressHuffmanBlock(block);
  const auto expected = quillet::codec_test::ReferenceDecodeHuffman(block);
  if (result == nullptr || !expected) {
    if ((result == nullptr) != !expected) std::abort();
    return 0;
  }
  if (!std::equal(expected->begin(), expected->end(), result->data, result->data + result->length))
    std::abort();
  return 0;
}
