// The LZ encoder's levels on a table of inputs: each block decodes with the
// plain reference decoder to its input, keeps the run-length encoder's
// header layout, and the best level is never longer than the run-length
// encoder's block or the greedy parse (but for the rounding of flag bytes,
// which it measures away).
#include "codec/lz_encoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "codec/lz_longest_matches.h"
#include "codec/rle_encoder.h"
#include "codec_test_util.h"
#include "reference_decoders.h"

namespace quillet::test_support {
namespace {

using codec::LzLevel;

struct Input {
  const char* name;
  std::function<Bytes()> make;
};

Bytes Random(std::size_t length, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes data(length);
  for (auto& b : data) b = static_cast<std::uint8_t>(random());
  return data;
}

// `length` bytes repeating a random pattern of `period` bytes.
Bytes Periodic(std::size_t period, std::size_t length) {
  const Bytes pattern = Random(period, static_cast<std::uint32_t>(period));
  Bytes data(length);
  for (std::size_t i = 0; i < length; ++i) data[i] = pattern[i % period];
  return data;
}

// Random bytes in which a piece reappears exactly `distance` bytes later.
Bytes EchoAt(std::size_t distance, std::size_t pieceLength) {
  Bytes data = Random(distance + pieceLength + 300, static_cast<std::uint32_t>(distance));
  std::copy_n(data.begin() + 100, pieceLength, data.begin() + 100 + static_cast<std::ptrdiff_t>(distance));
  return data;
}

// Shaped like texture data: blocks of 8 bytes drawn from a few, runs, noise.
Bytes TextureLike(std::size_t length) {
  std::mt19937 random(7);
  Bytes blocks = Random(8 * 6, 8);
  Bytes data;
  while (data.size() < length) {
    switch (random() % 4) {
      case 0:
        data.insert(data.end(), 1 + random() % 300, static_cast<std::uint8_t>(random() % 3));
        break;
      case 1:
        for (int k = 0; k < 8; ++k) data.push_back(static_cast<std::uint8_t>(random()));
        break;
      default: {
        const std::size_t which = random() % 6;
        data.insert(data.end(), blocks.begin() + 8 * which, blocks.begin() + 8 * which + 8);
      }
    }
  }
  data.resize(length);
  return data;
}

const Input kInputs[] = {
    {"Empty", [] { return Bytes{}; }},
    {"OneByte", [] { return Bytes{0x41}; }},
    {"TwoBytes",
     [] {
       return Bytes{7, 7};
     }},
    {"ThreeEqualBytes", [] { return Bytes(3, 9); }},
    {"RunLongerThanNearMatch", [] { return Bytes(10000, 0); }},
    {"RunOf4099", [] { return Bytes(4099, 0xAB); }},
    {"Period2", [] { return Periodic(2, 5000); }},
    {"Period7", [] { return Periodic(7, 5000); }},
    {"Period16", [] { return Periodic(16, 9000); }},
    {"Period17", [] { return Periodic(17, 3000); }},
    {"Period300", [] { return Periodic(300, 4000); }},
    {"Period2064", [] { return Periodic(2064, 7000); }},
    {"Period2065", [] { return Periodic(2065, 7000); }},
    {"EchoAtWindowEdge", [] { return EchoAt(2064, 40); }},
    {"EchoPastWindowEdge", [] { return EchoAt(2065, 40); }},
    {"EchoAtNearEdge", [] { return EchoAt(16, 40); }},
    {"EchoAtFarStart", [] { return EchoAt(17, 40); }},
    {"Incompressible", [] { return Random(20000, 3); }},
    {"TextureLike", [] { return TextureLike(60000); }},
    {"EightItemsExactly", [] { return Bytes{1, 2, 3, 4, 5, 6, 7, 8}; }},
};

class LzEncoderTest : public ::testing::TestWithParam<Input> {};

Bytes Encode(const Bytes& data, LzLevel level) {
  const auto block = codec::EncodeLzBlock(data, level);
  EXPECT_TRUE(block);
  return block.value_or(Bytes{});
}

TEST_P(LzEncoderTest, EveryLevelDecodesToItsInput) {
  const Bytes data = GetParam().make();
  for (const LzLevel level : {LzLevel::kFast, LzLevel::kDefault, LzLevel::kBest}) {
    SCOPED_TRACE(static_cast<int>(level));
    const Bytes block = Encode(data, level);
    EXPECT_EQ(ReferenceDecodeLz(block), data);
    // The header as the run-length encoder writes it.
    ASSERT_GE(block.size(), 18u);
    EXPECT_THAT(Bytes(block.begin(), block.begin() + 8),
                ::testing::ElementsAre('V', 'R', 'A', 'K', 2, 0x10, 0, 0));
    EXPECT_EQ(block[8] | block[9] << 8 | block[10] << 16 | block[11] << 24, static_cast<int>(data.size()));
    EXPECT_EQ(static_cast<std::size_t>(block[12] | block[13] << 8 | block[14] << 16 | block[15] << 24),
              block.size());
    EXPECT_LE(block.size(), codec::RleBlockCapacity(data.size()));
  }
}

TEST_P(LzEncoderTest, BestIsNoLongerThanTheRunLengthBlockOrTheGreedyParse) {
  const Bytes data = GetParam().make();
  const std::size_t best = Encode(data, LzLevel::kBest).size();
  const auto greedy = codec::EncodeGreedyLzBlock(data);
  ASSERT_TRUE(greedy);
  EXPECT_EQ(ReferenceDecodeLz(*greedy), data);
  EXPECT_LE(best, ToBytes(codec::CompressRleBlock(data))->size());
  EXPECT_LE(best, greedy->size());
  EXPECT_LE(best, Encode(data, LzLevel::kDefault).size());
}

INSTANTIATE_TEST_SUITE_P(Inputs, LzEncoderTest, ::testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// The longest match of every position against a search of every distance,
// on data of few symbols, where matches of every length abound.
TEST(LzEncoder, FindsTheLongestMatchAtEveryPosition) {
  for (const unsigned symbols : {2u, 3u, 16u}) {
    std::mt19937 random(symbols);
    Bytes data(6000);
    for (auto& b : data) b = static_cast<std::uint8_t>(random() % symbols);
    std::fill(data.begin() + 3000, data.begin() + 3100, std::uint8_t{1});
    const codec::LongestMatches matches(data);
    for (std::size_t i = 0; i < data.size(); ++i) {
      std::size_t longest = 0;
      for (std::size_t d = 1; d <= 2064 && d <= i; ++d) {
        const std::size_t cap = std::min<std::size_t>(d <= 16 ? 4098 : 34, data.size() - i);
        std::size_t length = 0;
        while (length < cap && data[i + length] == data[i + length - d]) ++length;
        longest = std::max(longest, length);
      }
      if (longest < 3) longest = 0;
      ASSERT_EQ(matches.Length(i), longest) << "symbols " << symbols << ", position " << i;
      if (longest == 0) continue;
      const std::size_t d = matches.Distance(i);
      ASSERT_TRUE(d >= 1 && d <= i && d <= 2064 && (d <= 16 || longest <= 34));
      ASSERT_TRUE(std::equal(data.begin() + static_cast<std::ptrdiff_t>(i),
                             data.begin() + static_cast<std::ptrdiff_t>(i + longest),
                             data.begin() + static_cast<std::ptrdiff_t>(i - d)));
    }
  }
}

TEST(LzEncoder, FindsTheMatchesOfTheWindowAndNoneBeyondIt) {
  // A piece seen again 2064 bytes on is one far match of 34 and more; 2065
  // bytes on it is out of reach, and costs its bytes as literals.
  const std::size_t within = codec::EncodeLzBlock(EchoAt(2064, 34), LzLevel::kBest)->size();
  const std::size_t beyond = codec::EncodeLzBlock(EchoAt(2065, 34), LzLevel::kBest)->size();
  EXPECT_LT(within + 30, beyond);
}

TEST(LzEncoder, SmallerLevelsBeatTheRunLengthEncoderOnTextureLikeData) {
  const Bytes data = TextureLike(200000);
  const std::size_t reference = ToBytes(codec::CompressRleBlock(data))->size();
  const std::size_t fast = Encode(data, LzLevel::kFast).size();
  const std::size_t standard = Encode(data, LzLevel::kDefault).size();
  const std::size_t best = Encode(data, LzLevel::kBest).size();
  EXPECT_LT(fast, reference * 3 / 4);
  EXPECT_LE(best, standard);
  EXPECT_LE(standard, fast);
}

}  // namespace
}  // namespace quillet::test_support
