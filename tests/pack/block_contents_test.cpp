#include "pack/block_contents.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "english_text.h"
#include "fixture_params.h"
#include "pack/codec_glue.h"
#include "pack/pack_codes.h"
#include "pack_test_util.h"

namespace quillet {
namespace {

using test_support::PackKind;

class BlockContentsSample : public ::testing::TestWithParam<PackKind> {};

// Splitting each block of a sample pack and joining the parts again gives
// the block's contents back, with the header copy only where the pack's
// blocks carry one.
TEST_P(BlockContentsSample, SplitAndJoinAreInverse) {
  test_support::BuiltPack built;
  test_support::PackLayout layout;
  if (!test_support::MakeSample(GetParam(), true, built, layout)) GTEST_SKIP() << "no Huffman encoder";
  const auto file = test_support::Load(built.bytes);
  ASSERT_NE(file, nullptr);
  const bool withCopy = file->BlocksCarryHeaderCopy();
  EXPECT_EQ(withCopy, GetParam().storage == test_support::Storage::kAffix);

  for (std::int32_t i = 0; i < file->TextureCount(); ++i) {
    SCOPED_TRACE("texture " + std::to_string(i));
    CTpkTexture texture = file->GetTexture(i);
    const std::optional<ByteArray> decoded = DecodeBlock(texture.CmpDataView());
    ASSERT_TRUE(decoded);
    std::optional<BlockContents> parts = SplitBlockContents(*decoded, texture, withCopy);
    ASSERT_TRUE(parts);
    // Nothing of the block is lost: the pixels the fixture put in it come out.
    EXPECT_EQ(parts->headerCopy.size(), withCopy ? static_cast<std::size_t>(codes::kAffixLength) : 0u);
    // The sizes must add up to the whole block, so the split may not drop filler between the parts
    // either.
    EXPECT_EQ(parts->pixels.size() + parts->palette.size() + parts->headerCopy.size(), decoded->size());
    // As loaded, a texture may have no pixels of its own yet; one that has them must already agree
    // with its block.
    EXPECT_TRUE(SameBlockContents(*parts, texture, false) || texture.DataView().empty());

    texture.SetData(std::move(parts->pixels), true);
    texture.SetPalette(std::move(parts->palette));
    // Splits the decoded bytes afresh, because the parts were moved into the texture just above.
    EXPECT_TRUE(SameBlockContents(*SplitBlockContents(*decoded, texture, withCopy), texture, withCopy));
    EXPECT_EQ(JoinBlockContents(texture, withCopy), decoded);
  }
}

// Plain packs have no blocks.
std::vector<PackKind> BlockSampleCases() {
  std::vector<PackKind> cases = test_support::AllPackKinds();
  std::erase_if(cases, [](const PackKind& c) { return c.storage == test_support::Storage::kPlain; });
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AllPlatforms, BlockContentsSample, ::testing::ValuesIn(BlockSampleCases()),
                         test_support::PackKindName);

// Pixels take bytes 0 to 5 and the palette bytes 8 to 11, which leaves a gap of two and makes the
// shortest complete block 8 + 4 = 12 bytes.
CTpkTexture PaletteTexture() {
  CTpkTexture texture;
  texture.TexMemStart = 0;
  texture.TexPaletteOffset = 8;
  texture.TexLength = 6;
  texture.TexPaletteLength = 4;
  return texture;
}

// The pixels fill the room before the palette exactly: decoding gives back
// what the texture held, and nothing else is joined.
TEST(BlockContents, JoinFillsTheRoomAndFitsThePalette) {
  CTpkTexture texture = PaletteTexture();
  texture.SetData(ByteArray{1, 2, 3, 4, 5, 6, 7, 8}, true);
  texture.SetPalette(ByteArray{9, 8, 7, 6, 5, 4});  // longer than its room: the first entries stay
  const auto joined = JoinBlockContents(texture, false);
  ASSERT_TRUE(joined);
  EXPECT_EQ(*joined, (ByteArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6}));
  const auto parts = SplitBlockContents(*joined, texture, false);
  ASSERT_TRUE(parts);
  EXPECT_TRUE(SameBlockContents(*parts, texture, false));

  texture.SetData(ByteArray(9, 1), true);  // past the palette's offset
  EXPECT_FALSE(JoinBlockContents(texture, false));
  texture.SetData(ByteArray{1, 2, 3, 4, 5, 6}, true);  // short of it: decoding would give two bytes more
  EXPECT_FALSE(JoinBlockContents(texture, false));
}

TEST(BlockContents, SplitRefusesBlocksTooShortForTheirParts) {
  const CTpkTexture texture = PaletteTexture();
  EXPECT_FALSE(SplitBlockContents(ByteArray(11, 0), texture, false));  // palette cut
  EXPECT_TRUE(SplitBlockContents(ByteArray(12, 0), texture, false));
  // The header copy needs 156 bytes beyond the 12 of the other parts: 167 is one short, 168 just
  // fits.
  EXPECT_FALSE(SplitBlockContents(ByteArray(12 + 155, 0), texture, true));  // no room for the copy
  EXPECT_TRUE(SplitBlockContents(ByteArray(12 + 156, 0), texture, true));
}

// The save's read-back decodes every new block: a block that no longer holds
// the texture's pixels is refused, naming the texture.
TEST(BlockContents, TheReadBackRefusesABlockWithOtherPixels) {
  for (const int platform : test_support::kPlatforms) {
    for (const test_support::Storage storage : test_support::CompressedStoragesOf(platform)) {
      SCOPED_TRACE(test_support::SampleName(platform, storage, test_support::BlockKind::kLz));
      const auto file = test_support::Load(
          test_support::PackBytes(test_support::SamplePack(platform, storage, test_support::BlockKind::kLz)));
      ASSERT_NE(file, nullptr);
      CTpkTexture& texture = file->GetTexture(1);
      auto parts =
          SplitBlockContents(*DecodeBlock(texture.CmpDataView()), texture, file->BlocksCarryHeaderCopy());
      ASSERT_TRUE(parts);
      texture.SetData(std::move(parts->pixels), true);
      texture.SetPalette(std::move(parts->palette));
      texture.DataIsDecompressed = true;
      ByteArray contents = *JoinBlockContents(texture, file->BlocksCarryHeaderCopy());
      texture.SetCmpData(CompressData(contents, false));
      EXPECT_NO_THROW(test_support::Save(*file));

      contents[0] ^= 0xFF;
      texture.SetCmpData(CompressData(contents, false));
      try {
        test_support::Save(*file);
        ADD_FAILURE() << "saved a block with other pixels";
      } catch (const WriteError& error) {
        EXPECT_EQ(error.Failure(), WriteFailure::kReadBackDiffers);
        EXPECT_NE(FailureText(error).English().find(
                      English(msg::ReadBackTextureContents(1, texture.TexName, msg::kReadBackPixels))),
                  std::string::npos)
            << FailureText(error);
      }
    }
  }
}

// A new block must give back the very pixels and header copy the texture
// held: one whose decoded pixels run on past them, zeros up to a palette
// placed further on, is a texture whose pixel data (and DDS export) the save
// changed, and is refused.
TEST(BlockContents, TheReadBackRefusesPixelsThatRunOnPastTheTextures) {
  for (const auto storage : {test_support::Storage::kCompressed, test_support::Storage::kAffix}) {
    SCOPED_TRACE(test_support::SampleName(test_support::kPlatformPc5, storage, test_support::BlockKind::kLz));
    const auto file = test_support::Load(test_support::PackBytes(
        test_support::SamplePack(test_support::kPlatformPc5, storage, test_support::BlockKind::kLz)));
    ASSERT_NE(file, nullptr);
    CTpkTexture& texture = file->GetTexture(8);  // P8_RINGS: 683 bytes of pixels
    auto parts =
        SplitBlockContents(*DecodeBlock(texture.CmpDataView()), texture, file->BlocksCarryHeaderCopy());
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->pixels.size(), 683u);
    // The block as a palette three bytes further on gives it: the pixels and
    // three zeros, then the palette.
    ByteArray contents = parts->pixels;
    contents.insert(contents.end(), 3, 0);
    contents.insert(contents.end(), parts->palette.begin(), parts->palette.end());
    contents.insert(contents.end(), parts->headerCopy.begin(), parts->headerCopy.end());
    texture.TexPaletteOffset += 3;
    texture.SetData(std::move(parts->pixels), true);
    texture.SetPalette(std::move(parts->palette));
    texture.DataIsDecompressed = true;
    texture.SetCmpData(CompressData(contents, false));
    try {
      test_support::Save(*file);
      ADD_FAILURE() << "saved a block whose pixels run on";
    } catch (const WriteError& error) {
      EXPECT_EQ(error.Failure(), WriteFailure::kReadBackDiffers);
      EXPECT_NE(FailureText(error).English().find(
                    English(msg::ReadBackTextureContents(8, texture.TexName, msg::kReadBackPixels))),
                std::string::npos)
          << FailureText(error);
    }
    // Nor is such a block made: the pixels must fill the room before the
    // palette.
    EXPECT_FALSE(MakeTextureBlock(*file, texture));
  }
}

}  // namespace
}  // namespace quillet
