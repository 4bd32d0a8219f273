// P8 textures as the preview shows them: colours from the palette, opaque.
#include "preview/p8_conversion.h"

#include <gtest/gtest.h>

#include "pack/pack_codes.h"
#include "preview_test_util.h"

namespace quillet::preview {
namespace {

using test_support::MakeTexture;
using test_support::Pixels;

// A palette of `count` entries; entry i holds i, i + 1, i + 2, i + 3.
ByteArray Palette(int count) {
  ByteArray palette;
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < 4; ++j) palette.push_back(static_cast<std::uint8_t>(i + j));
  }
  return palette;
}

TEST(ConvertP8Texture, TakesBlueGreenRedOfTheEntryAndAlways255) {
  // Entry 0 holds 10, 20, 30, 40: blue 10, green 20, red 30 and an alpha
  // byte that is not used. Every row of a 5 x 3 texture, the last included.
  ByteArray palette = Palette(256);
  palette[0] = 10, palette[1] = 20, palette[2] = 30, palette[3] = 40;
  const CTpkTexture texture = MakeTexture(5, 3, codes::kFormatP8, ByteArray(15, 0), palette);
  const CTpkTexture converted = ConvertP8Texture(texture);
  EXPECT_EQ(converted.FmtFormat, codes::kFormatA8R8G8B8);
  EXPECT_EQ(converted.TexWidth, 5);
  EXPECT_EQ(converted.TexHeight, 3);
  EXPECT_EQ(converted.GetData(false), Pixels(15, 10, 20, 30, 255));
}

TEST(ConvertP8Texture, EachIndexPicksItsOwnEntry) {
  const CTpkTexture texture = MakeTexture(2, 2, codes::kFormatP8, {7, 0, 255, 1}, Palette(256));
  const ByteArray expected = {7, 8, 9, 255, 0, 1, 2, 255, 255, 0, 1, 255, 1, 2, 3, 255};
  EXPECT_EQ(ConvertP8Texture(texture).GetData(false), expected);
}

TEST(ConvertP8Texture, AnIndexPastThePaletteGivesOpaqueBlack) {
  // Two whole entries and a cut third: indexes 2 and 200 have no entry.
  ByteArray palette = Palette(3);
  palette.resize(10);
  const CTpkTexture texture = MakeTexture(4, 1, codes::kFormatP8, {1, 2, 200, 0}, palette);
  const ByteArray expected = {1, 2, 3, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 1, 2, 255};
  EXPECT_EQ(ConvertP8Texture(texture).GetData(false), expected);
}

TEST(ConvertP8Texture, WithoutAPaletteEveryPixelIsOpaqueBlack) {
  const CTpkTexture texture = MakeTexture(3, 2, codes::kFormatP8, ByteArray(6, 0));
  EXPECT_EQ(ConvertP8Texture(texture).GetData(false), Pixels(6, 0, 0, 0, 255));
}

TEST(ConvertP8Texture, PixelsWithoutAnIndexAreOpaqueBlack) {
  const CTpkTexture texture = MakeTexture(2, 2, codes::kFormatP8, {3}, Palette(256));
  const ByteArray expected = {3, 4, 5, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
  EXPECT_EQ(ConvertP8Texture(texture).GetData(false), expected);
}

TEST(ConvertP8Texture, ReadsOnlyTheTopLevelOfAChain) {
  // 2 x 2 and its 1 x 1 level: the output has 4 pixels.
  const CTpkTexture texture = MakeTexture(2, 2, codes::kFormatP8, {0, 1, 2, 3, 9}, Palette(256));
  EXPECT_EQ(ConvertP8Texture(texture).GetData(false).size(), 16u);
}

TEST(ConvertP8Texture, ReadsAnXboxTextureInRowOrder) {
  CTpkTexture texture;
  texture.TexWidth = 8;
  texture.TexHeight = 4;
  texture.FmtFormat = codes::kFormatP8;
  texture.FmtFormatXBOX = 11;
  ByteArray rowOrder(32);
  for (std::size_t i = 0; i < rowOrder.size(); ++i) rowOrder[i] = static_cast<std::uint8_t>(i);
  texture.SetData(rowOrder, false);  // held swizzled
  ASSERT_NE(texture.GetData(true), rowOrder);
  texture.SetPalette(Palette(256));
  const ByteArray converted = ConvertP8Texture(texture).GetData(false);
  ASSERT_EQ(converted.size(), 128u);
  for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(converted[4 * i], rowOrder[i]) << i;
}

}  // namespace
}  // namespace quillet::preview
