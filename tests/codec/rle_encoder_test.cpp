/*
 * Checks the run-length encoder's blocks byte for byte, first against blocks written out by hand,
 * then against ReferenceBlock, a plain second encoder, over run lengths near the cut and over
 * generated data of several shapes. The generated blocks also go back through the LZ decoder and
 * are held to RleBlockCapacity. In ReferenceBlock the lambdas share the flag positions and counts,
 * and literal and run both end with close, so items must be written in output order.
 */
#include "codec/rle_encoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "codec/lz_decoder.h"
#include "codec_test_util.h"

namespace quillet::test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Optional;

// A failed encode is recorded and goes on as an empty block, so the caller's byte comparison fails
// too.
Bytes Compress(const Bytes& data) {
  const std::optional<Bytes> block = ToBytes(codec::CompressRleBlock(data));
  EXPECT_TRUE(block);
  return block.value_or(Bytes{});
}

// The encoder's scan written out plainly, one byte at a time, as the block
// format and run rule describe it; the library's encoder must write exactly
// the same blocks.
Bytes ReferenceBlock(const Bytes& data) {
  // The size at 8 and the block length at 12 stay zero for now; 16 and 17 are the first flag
  // bytes.
  Bytes out = {'V', 'R', 'A', 'K', 2, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) out[8 + i] = static_cast<std::uint8_t>(data.size() >> (8 * i));
  std::size_t kindPos = 16, formPos = 17;
  unsigned kindBits = 0, formBits = 0;
  auto close = [&] {
    if (kindBits == 8) {
      kindPos = out.size();
      out.push_back(0);
      kindBits = 0;
    }
    if (formBits == 8) {
      formPos = out.size();
      out.push_back(0);
      formBits = 0;
    }
  };
  auto literal = [&](std::uint8_t b) {
    ++kindBits;
    out.push_back(b);
    close();
  };
  auto run = [&](std::size_t r) {
    out[kindPos] |= static_cast<std::uint8_t>(1 << kindBits++);
    out[formPos] |= static_cast<std::uint8_t>(1 << formBits++);
    // Bits 8 to 11 of r - 3 go to the high half; the low half stays 0, which means distance 1. For
    // r = 4096, 4093 = 0xFFD gives 0xF0, 0xFD.
    out.push_back(static_cast<std::uint8_t>(((r - 3) >> 4) & 0xF0));
    out.push_back(static_cast<std::uint8_t>((r - 3) & 0xFF));
    close();
  };
  auto flush = [&](std::uint8_t b, std::size_t r) {
    // A match cannot say less than 3, so one or two repeats are written as literals.
    if (r >= 3) {
      run(r);
    } else {
      for (std::size_t k = 0; k < r; ++k) literal(b);
    }
  };
  std::size_t counter = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    // counter holds the repeats after the literal that opened the run, so a stretch is one literal
    // and up to 4096 repeats; the next equal byte then opens a new one.
    if (i > 0 && data[i] == data[i - 1] && counter < 4096) {
      ++counter;
      continue;
    }
    // The held-back repeats go out before the new literal, or bytes and flag bits would come in
    // the wrong order.
    if (counter != 0) flush(data[i - 1], counter);
    counter = 0;
    literal(data[i]);
  }
  if (counter != 0) flush(data.back(), counter);
  // Last, since the length counts spare flag bytes as well.
  for (int i = 0; i < 4; ++i) out[12 + i] = static_cast<std::uint8_t>(out.size() >> (8 * i));
  return out;
}

TEST(RleEncoder, EmptyInputGivesTheBareHeader) {
  EXPECT_THAT(Compress({}), ElementsAre('V', 'R', 'A', 'K', 2, 0x10, 0, 0, 0, 0, 0, 0, 18, 0, 0, 0, 0, 0));
}

TEST(RleEncoder, OneByte) {
  EXPECT_THAT(Compress({0x9C}),
              ElementsAre('V', 'R', 'A', 'K', 2, 0x10, 0, 0, 1, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0x9C));
}

// A literal and a match of 4: the match is the second item, hence kind 0x02, and the first match,
// hence form 0x01; its length code is 4 - 3 = 1.
TEST(RleEncoder, FiveEqualBytes) {
  EXPECT_THAT(Compress(Bytes(5, 0x41)), ElementsAre('V', 'R', 'A', 'K', 2, 0x10, 0, 0, 5, 0, 0, 0, 21, 0, 0,
                                                    0, 0x02, 0x01, 0x41, 0x00, 0x01));
}

TEST(RleEncoder, SixteenZeros) {
  EXPECT_THAT(Compress(Bytes(16, 0)), ElementsAre('V', 'R', 'A', 'K', 2, 0x10, 0, 0, 16, 0, 0, 0, 21, 0, 0, 0,
                                                  0x02, 0x01, 0x00, 0x00, 0x0C));
}

// The matches' codes are 4096 - 3 = 0xFFD and 903 - 3 = 900 = 0x384; kind 0x0A marks the second
// and fourth items.
TEST(RleEncoder, LongRunIsCutAfter4096Repeats) {
  // A literal, a match of 4096, a literal and a match of 903.
  EXPECT_THAT(Compress(Bytes(5001, 0x41)),
              ElementsAre('V', 'R', 'A', 'K', 2, 0x10, 0, 0, 0x89, 0x13, 0, 0, 24, 0, 0, 0, 0x0A, 0x03, 0x41,
                          0xF0, 0xFD, 0x41, 0x30, 0x84));
}

TEST(RleEncoder, TwoOrThreeEqualBytesAreLiterals) {
  EXPECT_THAT(Compress({7, 7}),
              ElementsAre('V', 'R', 'A', 'K', 2, 0x10, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 0, 0, 7, 7));
  EXPECT_THAT(Compress({7, 7, 7}),
              ElementsAre('V', 'R', 'A', 'K', 2, 0x10, 0, 0, 3, 0, 0, 0, 21, 0, 0, 0, 0, 0, 7, 7, 7));
}

TEST(RleEncoder, FullKindFlagByteIsFollowedByASpareOne) {
  EXPECT_THAT(Compress({1, 2, 3, 4, 5, 6, 7, 8}), ElementsAre('V', 'R', 'A', 'K', 2, 0x10, 0, 0, 8, 0, 0, 0,
                                                              27, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0));
}

TEST(RleEncoder, EighthMatchClosesKindThenFormFlagByte) {
  // Eight runs of four: literal and match eight times; the sixteenth item is
  // the eighth match. Full form-flag bytes are 0xFF.
  Bytes data;
  for (std::uint8_t b = 1; b <= 8; ++b) data.insert(data.end(), 4, b);
  Bytes expected = {'V', 'R', 'A', 'K', 2, 0x10, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0xAA, 0xFF};
  for (std::uint8_t b = 1; b <= 4; ++b) expected.insert(expected.end(), {b, 0x00, 0x00});
  // The eighth item fills the kind byte after four runs, while the form byte has had only four of
  // its eight bits.
  expected.push_back(0xAA);
  for (std::uint8_t b = 5; b <= 8; ++b) expected.insert(expected.end(), {b, 0x00, 0x00});
  expected.push_back(0x00);  // spare kind-flag byte
  expected.push_back(0x00);  // spare form-flag byte
  // 45 bytes in all, so the low byte of the length is enough.
  expected[12] = static_cast<std::uint8_t>(expected.size());
  EXPECT_THAT(Compress(data), ElementsAreArray(expected));
}

TEST(RleEncoder, RunLengthsAroundTheCut) {
  // m equal bytes: m literals up to 3; one literal and one match of m - 1 up
  // to 4097; beyond, the 4098th byte starts again.
  for (std::size_t m : {1, 2, 3, 4, 5, 4096, 4097, 4098, 4099, 4100, 4101, 8194, 8195}) {
    const Bytes data(m, 0x5A);
    EXPECT_EQ(Compress(data), ReferenceBlock(data)) << m;
  }
  // 4097 bytes are a literal and a two-byte match; one more byte adds a literal.
  EXPECT_EQ(Compress(Bytes(4097, 0x5A)).size(), 18u + 3u);
  EXPECT_EQ(Compress(Bytes(4098, 0x5A)).size(), 18u + 4u);
}

// Inputs of many shapes, as the texture data the encoder meets.
using Shape = std::function<Bytes(std::mt19937&, std::size_t)>;

std::vector<std::pair<const char*, Shape>> Shapes() {
  auto noise = [](std::mt19937& r, std::size_t n) {
    Bytes d(n);
    for (auto& b : d) b = static_cast<std::uint8_t>(r());
    return d;
  };
  auto fewValues = [](std::mt19937& r, std::size_t n) {
    Bytes d(n);
    for (auto& b : d) b = static_cast<std::uint8_t>(r() % 3);
    return d;
  };
  auto runs = [](std::mt19937& r, std::size_t n) {
    Bytes d;
    while (d.size() < n)
      d.insert(d.end(), std::min<std::size_t>(1 + r() % 12, n - d.size()),
               static_cast<std::uint8_t>(r() % 4));
    return d;
  };
  auto longRuns = [](std::mt19937& r, std::size_t n) {
    // A draw of 0 adds nothing and the loop draws again; lengths up to 8999 take runs past the cut
    // at 4096.
    Bytes d;
    while (d.size() < n)
      d.insert(d.end(), std::min<std::size_t>(r() % 9000, n - d.size()), static_cast<std::uint8_t>(r()));
    return d;
  };
  auto flat = [](std::mt19937& r, std::size_t n) { return Bytes(n, static_cast<std::uint8_t>(r())); };
  auto gradient = [](std::mt19937&, std::size_t n) {
    Bytes d(n);
    // Stretches of seven equal bytes, each a literal and a match of 6.
    for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<std::uint8_t>(i / 7);
    return d;
  };
  // The lambdas are captured by copy because the returned functions outlive this call.
  auto mixed = [noise, longRuns, runs](std::mt19937& r, std::size_t n) {
    Bytes d;
    while (d.size() < n) {
      const std::size_t piece = std::min<std::size_t>(1 + r() % 300, n - d.size());
      const Bytes part = (r() % 3 == 0) ? noise(r, piece) : (r() % 2) ? runs(r, piece) : longRuns(r, piece);
      d.insert(d.end(), part.begin(), part.end());
    }
    return d;
  };
  return {{"noise", noise}, {"few values", fewValues}, {"short runs", runs}, {"long runs", longRuns},
          {"flat", flat},   {"gradient", gradient},    {"mixed", mixed}};
}

TEST(RleEncoder, EveryInputRoundTripsAndMatchesThePlainScan) {
  // One generator with a fixed seed feeds every case in turn, so a new shape or length changes the
  // data of those after it.
  std::mt19937 random(2024);
  const std::size_t lengths[] = {0,   1,   2,    3,    4,    5,    7,    8,     9,    15,
                                 16,  17,  31,   32,   33,   63,   64,   65,    100,  255,
                                 256, 257, 1000, 4095, 4096, 4097, 4098, 10000, 70000};
  for (const auto& [name, shape] : Shapes()) {
    for (std::size_t n : lengths) {
      const Bytes data = shape(random, n);
      const Bytes block = Compress(data);
      ASSERT_EQ(block, ReferenceBlock(data)) << name << ", " << n << " bytes";
      ASSERT_LE(block.size(), codec::RleBlockCapacity(n));
      ASSERT_THAT(ToBytes(codec::DecompressLzBlock(block)), Optional(data)) << name << ", " << n << " bytes";
    }
  }
}

TEST(RleEncoder, CapacityHoldsTheLongestBlocks) {
  // All literals: one flag byte per eight. Runs of four: three bytes and two
  // kind bits and a form bit per four input bytes.
  for (std::size_t n : {0, 1, 7, 8, 9, 4096, 100000}) {
    Bytes literals(n);
    // Neighbours always differ, so no repeat is ever found.
    for (std::size_t i = 0; i < n; ++i) literals[i] = static_cast<std::uint8_t>(i & 1);
    EXPECT_LE(Compress(literals).size(), codec::RleBlockCapacity(n));
    Bytes runs(n);
    for (std::size_t i = 0; i < n; ++i) runs[i] = static_cast<std::uint8_t>((i / 4) & 1);
    EXPECT_LE(Compress(runs).size(), codec::RleBlockCapacity(n));
  }
  EXPECT_EQ(codec::RleBlockCapacity(0), 1040u);
  EXPECT_EQ(codec::RleBlockCapacity(1000), 2165u);
}

}  // namespace
}  // namespace quillet::test_support
