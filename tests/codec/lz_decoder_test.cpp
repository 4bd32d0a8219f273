#include "codec/lz_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "codec_test_util.h"
#include "lz_test_encoder.h"

namespace quillet::test_support {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::Optional;
using ::testing::SizeIs;

std::optional<Bytes> Decode(const Bytes& block) { return ToBytes(codec::DecompressLzBlock(block)); }

// The 16-byte header and the first two flag bytes, written out by hand.
Bytes Header(std::uint32_t decompressed, std::uint32_t compressed, std::uint8_t kind, std::uint8_t form,
             std::uint8_t version = 2) {
  Bytes block = {'V', 'R', 'A', 'K', version, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kind, form};
  PatchLe32(block, 8, decompressed);
  PatchLe32(block, 12, compressed);
  return block;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LzDecoder, EmptyStreamGivesZerosOfTheDeclaredSize) {
  EXPECT_THAT(Decode(Header(5, 18, 0, 0)), Optional(ElementsAre(0, 0, 0, 0, 0)));
}

TEST(LzDecoder, DeclaredSizeZeroGivesAnEmptyArray) {
  EXPECT_THAT(Decode(Header(0, 18, 0, 0)), Optional(SizeIs(0)));
}

TEST(LzDecoder, WrongMagicGivesNoArray) {
  Bytes block = Header(4, 18, 0, 0);
  block[3] = 'J';
  EXPECT_EQ(Decode(block), std::nullopt);
}

TEST(LzDecoder, OtherVersionGivesZerosWhateverFollows) {
  // Neither the sizes nor the items are looked at: a compressed size beyond
  // the block and a first item that would be a damaged match.
  Bytes block = Concat(Header(6, 4000, 0x01, 0x01, /*version=*/1), {0x0F, 0xFF});
  EXPECT_THAT(Decode(block), Optional(ElementsAre(0, 0, 0, 0, 0, 0)));
  block[4] = 3;
  EXPECT_THAT(Decode(block), Optional(SizeIs(6)));
}

TEST(LzDecoder, NearMatchOfLength4096RepeatsOneLiteral) {
  // Kind flags: literal, match; form flags: near.
  const Bytes block = Concat(Header(4097, 21, 0x02, 0x01), {0x7A, 0xF0, 0xFD});
  const std::optional<Bytes> out = Decode(block);
  ASSERT_TRUE(out);
  EXPECT_THAT(*out, SizeIs(4097));
  EXPECT_THAT(*out, Each(Eq(0x7A)));
}

TEST(LzDecoder, FarMatchZeroCopiesThreeBytesFrom17Back) {
  Bytes items;
  for (std::uint8_t i = 1; i <= 17; ++i) items.push_back(i);
  // 17 literals fill two kind-flag bytes and one more item; the match is
  // item 18, bit 1 of the third kind-flag byte. Form bit 0: far.
  Bytes block = Header(20, 0, 0x00, 0x00);
  block.insert(block.end(), items.begin(), items.begin() + 8);
  block.push_back(0x00);  // second kind-flag byte
  block.insert(block.end(), items.begin() + 8, items.begin() + 16);
  block.push_back(0x02);  // third kind-flag byte: literal, match
  block.push_back(items[16]);
  block.insert(block.end(), {0x00, 0x00});
  PatchLe32(block, 12, static_cast<std::uint32_t>(block.size()));
  EXPECT_THAT(Decode(block),
              Optional(ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 1, 2, 3)));
}

TEST(LzDecoder, FlagBytesFallDueKindFirstThenForm) {
  // Eight literals, then eight near matches: the sixteenth item is also the
  // eighth match, so the next kind-flag byte (0x01: a match) comes before the
  // next form-flag byte (0x00: far). Read the other way round, the item
  // would be a literal.
  Bytes block = Header(0, 0, 0x00, 0xFF);
  for (std::uint8_t i = 0; i < 8; ++i) block.push_back(static_cast<std::uint8_t>(0xA0 + i));
  block.push_back(0xFF);  // second kind-flag byte: eight matches
  for (int i = 0; i < 8; ++i) block.insert(block.end(), {0x07, 0x00});  // length 3, distance 8
  block.push_back(0x01);                    // third kind-flag byte: a match, then literals
  block.push_back(0x00);                    // second form-flag byte: a far match
  block.insert(block.end(), {0x00, 0x00});  // length 3, distance 17
  block.push_back(0x55);                    // a literal
  PatchLe32(block, 8, 8 + 24 + 3 + 1);
  PatchLe32(block, 12, static_cast<std::uint32_t>(block.size()));

  Bytes expected;
  for (int round = 0; round < 4; ++round) {
    for (std::uint8_t i = 0; i < 8; ++i) expected.push_back(static_cast<std::uint8_t>(0xA0 + i));
  }
  for (int i = 0; i < 3; ++i) expected.push_back(expected[expected.size() - 17]);
  expected.push_back(0x55);
  EXPECT_THAT(Decode(block), Optional(expected));

  // The builder places the flag bytes the same way.
  LzBlockBuilder builder;
  for (std::uint8_t i = 0; i < 8; ++i) builder.Literal(static_cast<std::uint8_t>(0xA0 + i));
  for (int i = 0; i < 8; ++i) builder.Near(3, 8);
  builder.Far(3, 17).Literal(0x55);
  EXPECT_EQ(builder.Finish(36), block);
}

TEST(LzDecoder, LiteralAtTheDeclaredSizeIsDropped) {
  const Bytes block = Concat(Header(2, 21, 0x00, 0x00), {'a', 'b', 'c'});
  EXPECT_THAT(Decode(block), Optional(ElementsAre('a', 'b')));
}

TEST(LzDecoder, DroppedLiteralLeavesTheInputInPlace) {
  // Declared size 1: the literal 0x01 falls past it and is not consumed, so
  // the following match reads 0x01, 0x00 (distance 2) rather than 0x00, 0x00
  // (distance 1), and reaches back before the start.
  const Bytes block = Concat(Header(1, 22, 0x04, 0x01), {'a', 0x01, 0x00, 0x00});
  EXPECT_EQ(Decode(block), std::nullopt);
  // With a match that reaches no further back than one byte either way, the
  // block decodes.
  const Bytes sound = Concat(Header(1, 22, 0x04, 0x01), {'a', 0x00, 0x00, 0x00});
  EXPECT_THAT(Decode(sound), Optional(ElementsAre('a')));
}

TEST(LzDecoder, OverlappingNearMatchRepeatsAPattern) {
  const Bytes block = Concat(Header(8, 22, 0x04, 0x01), {'x', 'y', 0x01, 0x03});
  EXPECT_THAT(Decode(block), Optional(ElementsAre('x', 'y', 'x', 'y', 'x', 'y', 'x', 'y')));
}

TEST(LzDecoder, MatchPastTheDeclaredSizeIsCut) {
  LzBlockBuilder builder;
  builder.Literals(Bytes{1, 2}).Near(10, 2).Near(5, 5).Far(5, 17);
  EXPECT_THAT(Decode(builder.Finish(5)), Optional(ElementsAre(1, 2, 1, 2, 1)));
}

TEST(LzDecoder, BytesThatNoItemReachesStayZero) {
  LzBlockBuilder builder;
  builder.Literals(Bytes{7, 8, 9}).Near(4, 1);
  EXPECT_THAT(Decode(builder.Finish(10)), Optional(ElementsAre(7, 8, 9, 9, 9, 9, 9, 0, 0, 0)));
}

TEST(LzDecoder, BytesAfterTheCompressedSizeAreIgnored) {
  LzBlockBuilder builder;
  builder.Literals(Bytes{1, 2, 3});
  Bytes block = builder.Finish(3);
  block.insert(block.end(), {0x01, 0xFF, 0xFF});  // would be a damaged match
  EXPECT_THAT(Decode(block), Optional(ElementsAre(1, 2, 3)));
}

// Every near distance, with lengths below, at and beyond the distance.
TEST(LzDecoder, NearMatchesOfEveryDistanceCopyOneByteAtATime) {
  for (unsigned distance = 1; distance <= 16; ++distance) {
    for (unsigned length : {3u, distance, distance + 1, 2 * distance + 3, 100u, 4098u}) {
      if (length < 3) continue;
      LzBlockBuilder builder;
      for (unsigned i = 0; i < 16; ++i) builder.Literal(static_cast<std::uint8_t>(i * 37 + 5));
      builder.Near(length, distance).Literal(0xEE);
      const Bytes& expected = builder.Decoded();
      EXPECT_THAT(Decode(builder.Finish(static_cast<std::uint32_t>(expected.size()))), Optional(expected))
          << "distance " << distance << ", length " << length;
    }
  }
}

TEST(LzDecoder, FarMatchesAtTheEndsOfTheirRanges) {
  for (unsigned distance : {17u, 18u, 33u, 34u, 35u, 256u, 2063u, 2064u}) {
    for (unsigned length : {3u, 17u, 34u}) {
      LzBlockBuilder builder;
      for (unsigned i = 0; i < distance; ++i) builder.Literal(static_cast<std::uint8_t>(i * 13 + i / 256));
      builder.Far(length, distance).Far(34, distance).Literal(0x11);
      const Bytes& expected = builder.Decoded();
      EXPECT_THAT(Decode(builder.Finish(static_cast<std::uint32_t>(expected.size()))), Optional(expected))
          << "distance " << distance << ", length " << length;
    }
  }
}

// Random items of every kind, checked against the plain rule.
TEST(LzDecoder, RandomItemsDecodeByThePlainRule) {
  std::mt19937 random(12345);
  for (int round = 0; round < 300; ++round) {
    LzBlockBuilder builder;
    // Output bytes before the last literal: a declared size above it cuts
    // only matches, never a literal (which would be dropped unconsumed).
    std::size_t beforeLastLiteral = 0;
    const int items = static_cast<int>(random() % 400);
    for (int i = 0; i < items; ++i) {
      const std::size_t produced = builder.Decoded().size();
      const unsigned pick = random() % 8;
      if (produced < 17 || pick < 3) {
        beforeLastLiteral = produced;
        builder.Literal(static_cast<std::uint8_t>(random() % (pick == 0 ? 2 : 256)));
      } else if (pick < 6) {
        builder.Near(3 + random() % (pick == 5 ? 4096 : 20), 1 + random() % 16);
      } else {
        const unsigned reach = static_cast<unsigned>(std::min<std::size_t>(produced, 2064));
        builder.Far(3 + random() % 32, 17 + random() % (reach - 16));
      }
    }
    const Bytes& expected = builder.Decoded();
    if (expected.empty()) continue;
    const std::size_t cutSize = beforeLastLiteral + 1 + random() % (expected.size() - beforeLastLiteral);
    for (std::size_t size : {expected.size(), cutSize, expected.size() + 5}) {
      Bytes want(expected.begin(), expected.begin() + std::min(size, expected.size()));
      want.resize(size, 0);
      ASSERT_THAT(Decode(builder.Finish(static_cast<std::uint32_t>(size))), Optional(want))
          << "round " << round << ", size " << size;
    }
  }
}

// Long blocks in the mixes of items that make the decoder change its ways:
// matches of both forms at random (its passes over chunks of groups), runs
// of literal-only groups between them (which it copies apart), and runs of
// one byte among literals (which it decodes group by group), each with long
// near matches close to the end of the output.
TEST(LzDecoder, LongBlocksOfEveryMixDecodeByThePlainRule) {
  struct Mix {
    const char* name;
    unsigned literalPercent;     // of the items
    unsigned nearPercent;        // of the matches
    unsigned literalRunPercent;  // chance that a literal starts a run of 8 to 40
  };
  const Mix mixes[] = {
      {"matches at random", 35, 20, 0},
      {"matches between literal runs", 40, 25, 3},
      {"runs of one byte among literals", 85, 100, 10},
  };
  std::mt19937 random(777);
  for (const Mix& mix : mixes) {
    for (int round = 0; round < 6; ++round) {
      LzBlockBuilder builder;
      for (int i = 0; i < 17; ++i) builder.Literal(static_cast<std::uint8_t>(random()));
      std::size_t beforeLastLiteral = 16;
      while (builder.Decoded().size() < 40000u + 9000u * static_cast<unsigned>(round)) {
        const std::size_t produced = builder.Decoded().size();
        if (random() % 100 < mix.literalPercent) {
          const unsigned run = random() % 100 < mix.literalRunPercent ? 8 + random() % 33 : 1;
          for (unsigned i = 0; i < run; ++i) builder.Literal(static_cast<std::uint8_t>(random()));
          beforeLastLiteral = builder.Decoded().size() - 1;
        } else if (random() % 100 < mix.nearPercent) {
          const bool runs = mix.nearPercent == 100;
          builder.Near(3 + random() % (random() % 50 == 0 ? 4096 : 40), runs ? 1 : 1 + random() % 16);
        } else {
          const unsigned reach = static_cast<unsigned>(std::min<std::size_t>(produced, 2064));
          builder.Far(3 + random() % 32, 17 + random() % (reach - 16));
        }
      }
      builder.Near(4098, 1 + random() % 16).Far(34, 17).Near(300, 3);
      const Bytes& expected = builder.Decoded();
      for (std::size_t size :
           {expected.size(), beforeLastLiteral + 1 + random() % 5000, expected.size() + 9}) {
        Bytes want(expected.begin(), expected.begin() + std::min(size, expected.size()));
        want.resize(size, 0);
        ASSERT_THAT(Decode(builder.Finish(static_cast<std::uint32_t>(size))), Optional(want))
            << mix.name << ", round " << round << ", size " << size;
      }
    }
  }
}

// Blocks that decode to no array, one row per kind of damage.
struct DamagedCase {
  const char* name;
  Bytes block;
};

Bytes BuilderBlock(LzBlockBuilder builder, std::uint32_t size) { return builder.Finish(size); }

std::vector<DamagedCase> DamagedCases() {
  std::vector<DamagedCase> cases;
  cases.push_back(
      {"shorter than the header", Bytes{'V', 'R', 'A', 'K', 2, 0x10, 0, 0, 1, 0, 0, 0, 18, 0, 0}});
  cases.push_back({"compressed size below 18", Header(4, 17, 0, 0)});
  cases.push_back({"compressed size beyond the block", Concat(Header(4, 23, 0, 0), {1, 2, 3, 4})});
  cases.push_back({"match before any output", Concat(Header(4, 20, 0x01, 0x01), {0x00, 0x00})});
  cases.push_back({"near match reaching one byte too far",
                   BuilderBlock(std::move(LzBlockBuilder().Literals(Bytes{1, 2}).Near(3, 3)), 5)});
  {
    LzBlockBuilder builder;
    for (int i = 0; i < 2063; ++i) builder.Literal(static_cast<std::uint8_t>(i));
    builder.Far(3, 2064);
    cases.push_back({"far match reaching one byte too far", builder.Finish(2066)});
  }
  {
    Bytes block = Concat(Header(4, 0, 0x02, 0x01), {'a', 0x00});
    PatchLe32(block, 12, static_cast<std::uint32_t>(block.size()));
    cases.push_back({"match cut after its first byte", block});
  }
  {
    LzBlockBuilder builder;
    builder.Literals(Bytes{1, 2, 3, 4, 5, 6, 7, 8});
    Bytes block = builder.Finish(8);
    block.pop_back();  // the spare kind-flag byte
    PatchLe32(block, 12, static_cast<std::uint32_t>(block.size()));
    cases.push_back({"missing spare kind-flag byte", block});
  }
  {
    LzBlockBuilder builder;
    builder.Literal(1);
    for (int i = 0; i < 7; ++i) builder.Near(3, 1);
    builder.Literal(2);
    for (int i = 0; i < 7; ++i) builder.Literal(3);
    builder.Near(3, 1);  // the eighth match closes the form-flag byte
    Bytes block = builder.Finish(static_cast<std::uint32_t>(builder.Decoded().size()));
    block.pop_back();  // the spare form-flag byte
    PatchLe32(block, 12, static_cast<std::uint32_t>(block.size()));
    cases.push_back({"missing spare form-flag byte", block});
  }
  {
    Bytes block = Header(0, 18, 0, 0);
    PatchLe32(block, 8, VRAK_MAX_RESULT_LENGTH + 1);
    cases.push_back({"decompressed size beyond the cap", block});
    block[4] = 1;
    cases.push_back({"other version beyond the cap", block});
  }
  return cases;
}

TEST(LzDecoder, DamagedBlocksGiveNoArray) {
  for (const DamagedCase& c : DamagedCases()) {
    EXPECT_EQ(Decode(c.block), std::nullopt) << c.name;
  }
}

TEST(LzDecoder, DecompressedSizeAtTheCapIsAccepted) {
  Bytes block = Header(0, 18, 0, 0);
  PatchLe32(block, 8, VRAK_MAX_RESULT_LENGTH);
  const codec::ResultArray result = codec::DecompressLzBlock(block);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->length, VRAK_MAX_RESULT_LENGTH);
  EXPECT_EQ(result->data[0], 0);
  EXPECT_EQ(result->data[VRAK_MAX_RESULT_LENGTH - 1], 0);
}

TEST(LzDecoder, CutBlocksAreRefusedOrDecodeToAPrefix) {
  LzBlockBuilder builder;
  builder.Literals(Bytes{1, 2, 3, 4, 5}).Near(40, 3).Far(20, 30).Literals(Bytes{9, 9, 9, 9, 9, 9}).Near(3, 1);
  const Bytes& decoded = builder.Decoded();
  const Bytes block = builder.Finish(static_cast<std::uint32_t>(decoded.size()));
  for (std::size_t cut = 0; cut < block.size(); ++cut) {
    // Cut short with its compressed-size field unchanged: refused.
    const Bytes cutBlock(block.begin(), block.begin() + cut);
    EXPECT_EQ(Decode(cutBlock), std::nullopt) << "cut at " << cut;
    if (cut < 16) continue;
    // With the field telling the new length: refused, unless the cut falls
    // just after an item, where the decoded bytes end early.
    Bytes patched = cutBlock;
    PatchLe32(patched, 12, static_cast<std::uint32_t>(cut));
    const std::optional<Bytes> out = Decode(patched);
    if (cut < 18) {
      EXPECT_EQ(out, std::nullopt) << "cut at " << cut;
    } else if (out) {
      const auto reached = std::find_if(out->rbegin(), out->rend(), [](std::uint8_t b) { return b != 0; });
      const std::size_t prefix = static_cast<std::size_t>(out->rend() - reached);
      EXPECT_TRUE(std::equal(out->begin(), out->begin() + prefix, decoded.begin())) << "cut at " << cut;
      EXPECT_EQ(out->size(), decoded.size());
    }
  }
}

}  // namespace
}  // namespace quillet::test_support
