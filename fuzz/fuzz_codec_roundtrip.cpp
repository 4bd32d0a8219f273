// Any bytes through every encoder and back: the library's run-length blocks,
// the LZ encoder's blocks at the level the input's last byte names (fast,
// default, best, and the greedy parse), and the test encoders' far-match LZ
// blocks and Huffman blocks (options taken from the first bytes), must all
// decode to the bytes again; the best level is never longer than the
// run-length block.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "codec/huffman_decoder.h"
#include "codec/lz_decoder.h"
#include "codec/lz_encoder.h"
#include "codec/rle_encoder.h"
#include "huffman_test_encoder.h"
#include "lz_test_encoder.h"
#include "reference_decoders.h"

namespace {

using quillet::codec::ResultArray;

bool Same(const ResultArray& result, std::span<const std::uint8_t> data) {
  return result != nullptr &&
         std::equal(data.begin(), data.end(), result->data, result->data + result->length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace codec = quillet::codec;
  namespace test_support = quillet::test_support;
  const std::span<const std::uint8_t> bytes(data, size);

  const ResultArray block = codec::CompressRleBlock(bytes);
  if (block == nullptr || block->length > codec::RleBlockCapacity(size)) std::abort();
  const std::span<const std::uint8_t> blockBytes(block->data, block->length);
  if (!Same(codec::DecompressLzBlock(blockBytes), bytes)) std::abort();
  if (test_support::ReferenceDecodeLz(blockBytes) != std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
    std::abort();

  if (!Same(codec::DecompressLzBlock(test_support::EncodeLzBlockWithFarMatches(bytes)), bytes)) std::abort();

  // The level from the last byte; the bytes before it are the data, so that
  // every level sees every kind of data.
  const std::span<const std::uint8_t> plain = size > 0 ? bytes.first(size - 1) : bytes;
  const unsigned which = size > 0 ? bytes[size - 1] % 4u : 0u;
  static constexpr codec::LzLevel kLevels[] = {codec::LzLevel::kFast, codec::LzLevel::kDefault,
                                               codec::LzLevel::kBest};
  const auto lz = which < 3 ? codec::EncodeLzBlock(plain, kLevels[which]) : codec::EncodeGreedyLzBlock(plain);
  if (!lz || lz->size() > codec::RleBlockCapacity(plain.size())) std::abort();
  if (!Same(codec::DecompressLzBlock(*lz), plain)) std::abort();
  if (test_support::ReferenceDecodeLz(*lz) != std::vector<std::uint8_t>(plain.begin(), plain.end()))
    std::abort();
  if (which == 2 && lz->size() > codec::CompressRleBlock(plain)->length) std::abort();

  static constexpr std::uint16_t kTypes[] = {0x30FB, 0x32FB, 0x34FB, 0x33FB, 0xB2FB, 0xB5FB, 0x8000, 0x0100};
  test_support::HuffmanBlockOptions options;
  if (size >= 3) {
    options.streamType = kTypes[data[0] % std::size(kTypes)];
    options.maxCodeLength = 8 + data[1] % 8;
    options.minRun = 2 + data[2] % 8;
  }
  if (!Same(codec::DecompressHuffmanBlock(test_support::EncodeHuffmanBlock(bytes, options)), bytes))
    std::abort();
  return 0;
}
