#include "pack/swizzle.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>

#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "english_text.h"
#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"

namespace quillet {
namespace {

ByteArray Counting(std::size_t count, std::uint8_t first = 0) {
  ByteArray bytes(count);
  std::iota(bytes.begin(), bytes.end(), first);
  return bytes;
}

// The bytes of a full chain of square or wide power-of-two levels, stopping
// before the first level with a side of 0 (halving 1 gives 0).
std::size_t ChainLength(int width, int height, int levels) {
  std::size_t total = 0;
  for (int i = 0; i < levels; ++i)
    total += static_cast<std::size_t>(width >> i) * static_cast<std::size_t>(height >> i);
  return total;
}

CTpkTexture XboxP8(int width, int height) {
  CTpkTexture texture;
  texture.TexWidth = static_cast<std::int16_t>(width);
  texture.TexHeight = static_cast<std::int16_t>(height);
  texture.FmtFormatXBOX = 11;
  texture.FmtFormat = codes::kFormatP8;
  return texture;
}

TEST(Swizzle, HalvingRoundsHalvesToEven) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 0},   {1, 0},   {2, 1},  {3, 2},  {4, 2},
                                                         {5, 2},   {7, 4},   {9, 4},  {11, 6}, {-1, 0},
                                                         {-2, -1}, {-3, -2}, {-5, -2}};
  for (const auto& [size, half] : cases) EXPECT_EQ(HalveLevelSize(size), half) << size;
}

TEST(Swizzle, LevelCount) {
  struct Case {
    int width, height, levels;
  };
  for (const Case& c :
       {Case{256, 256, 9}, Case{256, 64, 9}, Case{64, 256, 9}, Case{1, 1, 1}, Case{512, 128, 10},
        Case{3, 3, 3}, Case{5, 1, 3}, Case{0, 6, 4}, Case{-4, 2, 2}, Case{32767, 1, 16}}) {
    EXPECT_EQ(LevelCount(c.width, c.height), c.levels) << c.width << 'x' << c.height;
  }
  for (const auto& [width, height] : {std::pair{0, 0}, std::pair{-3, -1}}) {
    try {
      LevelCount(width, height);
      ADD_FAILURE() << width << 'x' << height << " has a level count";
    } catch (const SwizzleError& error) {
      EXPECT_EQ(error.Failure(), SwizzleFailure::kNoLevelCount);
      EXPECT_EQ(FailureText(error), English(msg::SwizzleNoLevelCount(width, height)));
    }
  }
}

TEST(Swizzle, FourByFourOrder) {
  EXPECT_EQ(SwizzleLevels(4, 4, Counting(16)),
            (ByteArray{0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15}));
}

// In a square level, bit 2i of the offset is bit i of x and bit 2i + 1 is bit
// i of y.
TEST(Swizzle, SquareLevelsInterleaveTheBitsOfXAndY) {
  for (int side : {8, 32, 256}) {
    ByteArray low(static_cast<std::size_t>(side * side));
    for (std::size_t i = 0; i < low.size(); ++i) low[i] = static_cast<std::uint8_t>(i);
    const ByteArray swizzled = SwizzleLevels(side, side, low);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        std::uint32_t m = 0;
        for (int bit = 0; bit < 8; ++bit) {
          m |= ((static_cast<std::uint32_t>(x) >> bit) & 1u) << (2 * bit);
          m |= ((static_cast<std::uint32_t>(y) >> bit) & 1u) << (2 * bit + 1);
        }
        ASSERT_EQ(swizzled[m], static_cast<std::uint8_t>(y * side + x)) << side << ": " << x << ',' << y;
      }
    }
  }
}

TEST(Swizzle, WideLevelsEndInRowStrips) {
  EXPECT_EQ(SwizzleLevels(8, 4, Counting(32)),
            (ByteArray{0,  1,  2,  3,  8,  9,  10, 11, 4,  5,  6,  7,  12, 13, 14, 15,
                       16, 17, 18, 19, 24, 25, 26, 27, 20, 21, 22, 23, 28, 29, 30, 31}));
}

// A block one pixel wide is taken as a run along the row, not down the column.
TEST(Swizzle, TallLevelsCopyRunsAlongTheRow) {
  EXPECT_EQ(SwizzleLevels(2, 8, Counting(16)),
            (ByteArray{0, 1, 2, 3, 1, 2, 3, 4, 8, 9, 10, 11, 9, 10, 11, 12}));
}

TEST(Swizzle, TwoByTwoAndItsOneByOneLevel) {
  EXPECT_EQ(SwizzleLevels(2, 2, ByteArray{10, 11, 12, 13, 14}), (ByteArray{10, 11, 12, 13, 14}));
}

TEST(Swizzle, OneByOneIsCopied) { EXPECT_EQ(SwizzleLevels(1, 1, ByteArray{42}), ByteArray{42}); }

TEST(Swizzle, LevelZeroOnlyStopsAfterTheFirstLevel) {
  ByteArray rows(65536);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  const ByteArray swizzled = SwizzleLevels(256, 256, rows);
  EXPECT_EQ(swizzled.size(), 65536u);
  EXPECT_EQ(UnswizzleLevels(256, 256, swizzled), rows);
}

// Bytes that no block moves keep their place, so nothing is lost between the
// two orders: the bytes after the last level, and the 1 x 1 level that a
// 16 x 8 chain skips (16 x 8 halves to 8 x 4, 4 x 2, 2 x 1 and then 1 x 0).
TEST(Swizzle, BytesThatNoBlockMovesKeepTheirPlace) {
  const ByteArray rows = Counting(25, 1);  // 16 + 4 + 1 bytes of levels, 4 more
  for (const ByteArray& result : {SwizzleLevels(4, 4, rows), UnswizzleLevels(4, 4, rows)}) {
    ASSERT_EQ(result.size(), 25u);
    EXPECT_EQ(ByteArray(result.begin() + 20, result.end()), ByteArray(rows.begin() + 20, rows.end()));
  }
  EXPECT_EQ(UnswizzleLevels(4, 4, SwizzleLevels(4, 4, rows)), rows);

  const ByteArray chain = Counting(171, 1);
  const ByteArray swizzled = SwizzleLevels(16, 8, chain);
  ASSERT_EQ(swizzled.size(), 171u);
  EXPECT_EQ(swizzled[170], chain[170]);
  EXPECT_EQ(UnswizzleLevels(16, 8, swizzled), chain);
}

// Data that ends inside a level: a block that starts inside the data is
// converted as far as both arrays reach; nothing is read or written outside
// them.
TEST(Swizzle, IncompleteLevelsStayInsideTheArrays) {
  EXPECT_EQ(SwizzleLevels(4, 4, ByteArray{7, 8, 9}), (ByteArray{7, 8, 9}));
  EXPECT_EQ(UnswizzleLevels(4, 4, ByteArray{7, 8, 9}), (ByteArray{7, 8, 9}));
  EXPECT_EQ(SwizzleLevels(8, 8, ByteArray{}), ByteArray{});
  for (std::size_t length = 0; length < 90; ++length) {
    for (auto [w, h] :
         {std::pair{8, 8}, std::pair{16, 4}, std::pair{3, 5}, std::pair{2, 9}, std::pair{7, 1}}) {
      EXPECT_EQ(SwizzleLevels(w, h, Counting(length)).size(), length);
      EXPECT_EQ(UnswizzleLevels(w, h, Counting(length)).size(), length);
    }
  }
}

TEST(Swizzle, NegativeSidesMoveNothingOutside) {
  EXPECT_EQ(SwizzleLevels(-4, 4, Counting(16, 1)).size(), 16u);
  EXPECT_EQ(UnswizzleLevels(4, -4, Counting(16, 1)).size(), 16u);
}

TEST(Swizzle, BlockProceduresAdvanceTheRunningPosition) {
  const ByteArray rows = Counting(16);
  ByteArray swizzled(16, 0);
  std::int64_t position = 0;
  SwizzleBlock(swizzled, rows, position, 0, 4, 4, 4);
  EXPECT_EQ(position, 16);
  ByteArray back(16, 0);
  position = 0;
  UnswizzleBlock(swizzled, back, position, 0, 4, 4, 4);
  EXPECT_EQ(position, 16);
  EXPECT_EQ(back, rows);
  // A block whose first read lies past the input does nothing.
  position = 3;
  SwizzleBlock(swizzled, rows, position, 16, 2, 2, 4);
  EXPECT_EQ(position, 3);
}

// The bytes of every square texture come back through SetData and GetData,
// with one level or a full chain.
TEST(Swizzle, XboxP8SquareTexturesRoundTrip) {
  for (int side = 1; side <= 256; side *= 2) {
    for (bool mipmaps : {false, true}) {
      CTpkTexture texture = XboxP8(side, side);
      const int levels = mipmaps ? LevelCount(side, side) : 1;
      ByteArray rows(ChainLength(side, side, levels));
      for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
      texture.SetData(rows, false);
      EXPECT_EQ(texture.GetData(false), rows) << side << (mipmaps ? " with mipmaps" : "");
      if (side >= 4) {
        EXPECT_NE(texture.GetData(true), rows);
      }
    }
  }
}

// Wider than high, with data that stops before the final 1 x 1 level.
TEST(Swizzle, XboxP8WideTexturesRoundTripUpToTheirLastFullLevel) {
  for (auto [width, height] : {std::pair{16, 8}, std::pair{64, 8}, std::pair{256, 64}, std::pair{8, 2}}) {
    for (int levels = 1; (height >> (levels - 1)) >= 1; ++levels) {
      CTpkTexture texture = XboxP8(width, height);
      ByteArray rows(ChainLength(width, height, levels));
      for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 29 + 3);
      texture.SetData(rows, false);
      EXPECT_EQ(texture.GetData(false), rows) << width << 'x' << height << ", " << levels << " levels";
    }
  }
}

}  // namespace
}  // namespace quillet
