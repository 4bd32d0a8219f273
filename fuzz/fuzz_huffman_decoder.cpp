// Any bytes as a Huffman block: the decoder must stay inside the block and
// its result, end, and give exactly what the plain reference decoder gives.
#include <cstdint>

#include "codec/huffman_decoder.h"
#include "reference_check.h"
#include "reference_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillet::fuzz::CheckAgainstReference({data, size}, quillet::codec::DecompressHuffmanBlock,
                                       quillet::test_support::ReferenceDecodeHuffman);
  return 0;
}
