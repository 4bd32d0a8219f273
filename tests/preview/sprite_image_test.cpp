// Texture levels decoded for the sprite: a large level, which is decoded in
// bands of block rows over the cores, comes out as its blocks do one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "pack/pack_codes.h"
#include "preview/d3d_formats.h"
#include "preview/d3d_surface.h"
#include "preview/sprite_image.h"

namespace quillet::preview {
namespace {

const SurfaceFormatInfo& Format(D3DFormat code) { return *FindSurfaceFormat(code); }

// The level's block at (bx, by) alone, as a 4 x 4 level.
Surface OneBlock(const Surface& level, int bx, int by) {
  const std::size_t blockBytes = static_cast<std::size_t>(level.FormatInfo().blockBytes);
  const std::size_t across = static_cast<std::size_t>((level.Width() + 3) / 4);
  Surface block(4, 4, level.FormatInfo());
  std::memcpy(block.Bytes().data(),
              level.Bytes().data() + (static_cast<std::size_t>(by) * across + static_cast<std::size_t>(bx)) * blockBytes,
              blockBytes);
  return block;
}

// Every pixel of the level against its block decoded alone (a small level,
// decoded in one piece).
void ExpectSameAsBlockByBlock(const Surface& level, const SpriteImage& image) {
  for (int by = 0; by < (level.Height() + 3) / 4; ++by) {
    for (int bx = 0; bx < (level.Width() + 3) / 4; ++bx) {
      const SpriteImage alone = DecodeForSprite(OneBlock(level, bx, by));
      for (int y = 0; y < std::min(4, level.Height() - by * 4); ++y) {
        const std::uint8_t* got = image.Row(by * 4 + y) + static_cast<std::size_t>(bx) * 16;
        const int columns = std::min(4, level.Width() - bx * 4);
        ASSERT_EQ(0, std::memcmp(got, alone.Row(y), static_cast<std::size_t>(columns) * 4))
            << "block " << bx << ", " << by << ", row " << y;
      }
    }
  }
}

struct LargeCase {
  const char* name;
  D3DFormat format;
  int width, height;  // bands of unequal heights, partial blocks at the edges
};

class LargeLevel : public ::testing::TestWithParam<LargeCase> {};

TEST_P(LargeLevel, DecodesAsItsBlocksOneByOne) {
  const LargeCase& c = GetParam();
  Surface level(c.width, c.height, Format(c.format));
  std::mt19937 random(7);
  for (std::uint8_t& byte : level.Bytes()) byte = static_cast<std::uint8_t>(random());
  const SpriteImage image = DecodeForSprite(level);
  ASSERT_EQ(image.width, c.width);
  ASSERT_EQ(image.height, c.height);
  ExpectSameAsBlockByBlock(level, image);
}

INSTANTIATE_TEST_SUITE_P(Sprite, LargeLevel,
                         ::testing::Values(LargeCase{"Dxt1", codes::kFormatDxt1, 1030, 522},
                                           LargeCase{"Dxt4", codes::kFormatDxt4, 516, 1027},
                                           LargeCase{"Dxt5", codes::kFormatDxt5, 1024, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

// One colour larger than its alpha, in the last block of all, marks the
// whole image as overbright; without it the image is not.
TEST(SpriteImage, AnOverbrightBlockInTheLastBandMarksTheImage) {
  Surface level(1024, 1026, Format(codes::kFormatDxt4));  // all blocks zero: black, transparent
  EXPECT_FALSE(DecodeForSprite(level).overbright);
  // Alpha 0 everywhere and a white colour: every pixel's colour is above its alpha.
  std::uint8_t* last = level.Bytes().data() + level.Bytes().size() - 16;
  std::fill_n(last + 8, 4, std::uint8_t{0xFF});
  EXPECT_TRUE(DecodeForSprite(level).overbright);
}

}  // namespace
}  // namespace quillet::preview
