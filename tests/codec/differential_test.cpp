// The library's decoders against the plain reference decoders, on sound
// blocks and on blocks damaged at random: the same bytes, or no array from
// both.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "codec/huffman_decoder.h"
#include "codec/lz_decoder.h"
#include "codec/rle_encoder.h"
#include "codec_test_util.h"
#include "huffman_test_encoder.h"
#include "lz_test_encoder.h"
#include "reference_decoders.h"

namespace quillet::test_support {
namespace {

// Values stay in 0 to 11, and about a third of the draws add a run of 1 to 40 equal bytes instead
// of a single one, which gives the encoders repeats to work on.
Bytes SampleBytes(std::mt19937& random, std::size_t length) {
  Bytes data;
  while (data.size() < length) {
    const std::uint8_t value = static_cast<std::uint8_t>(random() % 12);
    data.insert(data.end(), random() % 3 == 0 ? 1 + random() % 40 : 1, value);
  }
  // The last run may overshoot the length, so the surplus is cut off.
  data.resize(length);
  return data;
}

// Changes a few bytes, cuts or extends the block, keeping the magic.
Bytes Damage(std::mt19937& random, Bytes block) {
  const unsigned kind = random() % 4;
  // A cut leaves at least 16 bytes: a block of 20 ends up with 16 to 19.
  if (kind == 0 && block.size() > 16) {
    block.resize(16 + random() % (block.size() - 16));
  } else if (kind == 1) {
    // The bound is drawn anew on each pass, so one to eight bytes are added.
    for (unsigned i = 0; i < 1 + random() % 8; ++i) block.push_back(static_cast<std::uint8_t>(random()));
  }
  // Up to three single-bit flips, from offset 4 on. Two may hit the same bit and cancel out, so a
  // block can come through unchanged.
  for (unsigned i = random() % 4; i > 0 && block.size() > 4; --i) {
    const std::size_t at = 4 + random() % (block.size() - 4);
    block[at] = static_cast<std::uint8_t>(block[at] ^ (1u << (random() % 8)));
  }
  return block;
}

TEST(Differential, LzBlocksAgreeWithThePlainDecoder) {
  std::mt19937 random(31);
  for (int round = 0; round < 3000; ++round) {
    const Bytes data = SampleBytes(random, random() % 2000);
    Bytes block = round % 2 ? EncodeLzBlockWithFarMatches(data) : *ToBytes(codec::CompressRleBlock(data));
    if (round % 3 != 0) block = Damage(random, block);
    // Keep the declared size small, as damage may have changed it.
    if (block.size() >= 12 && block[11] != 0) block[11] = 0;
    // With byte 11 zero and byte 10 at most 0x10, the little-endian size is at most 0x10FFFF,
    // about 1.1 million bytes.
    if (block.size() >= 12 && block[10] > 0x10) block[10] = 0x10;
    ASSERT_EQ(ToBytes(codec::DecompressLzBlock(block)), ReferenceDecodeLz(block)) << "round " << round;
  }
}

TEST(Differential, HuffmanBlocksAgreeWithThePlainDecoder) {
  std::mt19937 random(32);
  const std::uint16_t types[] = {0x30FB, 0x32FB, 0x34FB, 0x33FB, 0xB2FB, 0xB5FB};
  for (int round = 0; round < 3000; ++round) {
    const Bytes data = SampleBytes(random, random() % 3000);
    HuffmanBlockOptions options;
    options.streamType = types[round % 6];
    options.maxCodeLength = 8 + random() % 8;
    Bytes block = EncodeHuffmanBlock(data, options);
    if (round % 3 != 0) block = Damage(random, block);
    if (block.size() >= 12 && block[11] != 0) block[11] = 0;
    if (block.size() >= 12 && block[10] > 0x10) block[10] = 0x10;
    ASSERT_EQ(ToBytes(codec::DecompressHuffmanBlock(block)), ReferenceDecodeHuffman(block))
        << "round " << round;
  }
}

// Checks the reference decoders against known data, since the tests above would also pass if both
// decoders refused or misread a block alike.
TEST(Differential, ReferenceDecodersReadTheSoundBlocks) {
  std::mt19937 random(33);
  const Bytes data = SampleBytes(random, 5000);
  EXPECT_EQ(ReferenceDecodeLz(*ToBytes(codec::CompressRleBlock(data))), data);
  EXPECT_EQ(ReferenceDecodeLz(EncodeLzBlockWithFarMatches(data)), data);
  EXPECT_EQ(ReferenceDecodeHuffman(EncodeHuffmanBlock(data)), data);
}

}  // namespace
}  // namespace quillet::test_support
