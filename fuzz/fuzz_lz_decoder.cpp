// Any bytes as an LZ block: the decoder must stay inside the block and its
// result, and give exactly what the plain reference decoder gives.
#include <cstdint>

#include "codec/lz_decoder.h"
#include "reference_check.h"
#include "reference_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillet::fuzz::CheckAgainstReference({data, size}, quillet::codec::DecompressLzBlock,
                                       quillet::test_support::ReferenceDecodeLz);
  return 0;
}
