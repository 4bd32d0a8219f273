// Any bytes through the codec glue, which loads libvrakcodec from the
// program's folder: it must refuse or decode them as the codec itself does,
// and never fail to reach the library.
#include <cstdint>
#include <cstdlib>

#include "codec/huffman_decoder.h"
#include "codec/lz_decoder.h"
#include "fuzz_limits.h"
#include "pack/codec_glue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace codec = quillet::codec;
  const quillet::ByteSpan block(data, size);
  if (quillet::fuzz::DeclaresLargeResult(block)) return 0;
  std::optional<quillet::ByteArray> decoded;
  try {
    decoded = quillet::DecodeBlock(block);
  } catch (const quillet::CodecUnavailable&) {
    std::abort();  // the library beside the program must load
  }
  const quillet::ByteArray plain = quillet::DecompressData(block);
  if (plain != decoded.value_or(quillet::ByteArray{})) std::abort();

  // The same answer as the codec called directly.
  codec::ResultArray direct;
  switch (quillet::KindOfBlock(block)) {
    case quillet::BlockKind::Lz:
      direct = codec::DecompressLzBlock(block);
      break;
    case quillet::BlockKind::Huffman:
      direct = codec::DecompressHuffmanBlock(block);
      break;
    case quillet::BlockKind::Stored:
      if (!decoded || decoded->size() != (size > 16 ? size - 16 : 0)) std::abort();
      return 0;
    case quillet::BlockKind::Unknown:
      if (decoded) std::abort();
      return 0;
  }
  if ((direct == nullptr) != !decoded) std::abort();
  if (direct != nullptr &&
      !std::equal(decoded->begin(), decoded->end(), direct->data, direct->data + direct->length)) {
    std::abort();
  }
  return 0;
}
