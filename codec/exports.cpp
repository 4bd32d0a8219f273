// The library's four exports: thin C entry points over the codec. No
// exception leaves them; every failure becomes a null result.
#include <span>

#include "codec/huffman_decoder.h"
#include "codec/lz_decoder.h"
#include "codec/rle_encoder.h"
#include "codec/vrakcodec.h"

namespace {

std::span<const std::uint8_t> Bytes(const unsigned char* bytes, size_t length) {
  // A null pointer is only taken as no bytes.
  return bytes == nullptr ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(bytes, length);
}

// Runs one operation; nothing it throws may cross the C boundary. The codec
// allocates nothing through operator new, so this is only a guard.
template <typename Operation>
vrak_array* Guarded(Operation operation, const unsigned char* bytes, size_t length) noexcept {
  try {
    return operation(Bytes(bytes, length)).release();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

extern "C" {

VRAK_API vrak_array* Compress(const unsigned char* data, size_t length) {
  return Guarded(quillet::codec::CompressRleBlock, data, length);
}

VRAK_API vrak_array* Decompress(const unsigned char* block, size_t length) {
  return Guarded(quillet::codec::DecompressLzBlock, block, length);
}

VRAK_API vrak_array* Decompress2(const unsigned char* block, size_t length) {
  return Guarded(quillet::codec::DecompressLzBlock, block, length);
}

VRAK_API vrak_array* DecompressHuff(const unsigned char* block, size_t length) {
  return Guarded(quillet::codec::DecompressHuffmanBlock, block, length);
}

}  // extern "C"
