/*
 * Builds a sample pack for each kind from AllPackKinds, loads it and holds the model against both
 * the layout and the built pack. The layout supplies the values that went in; the built pack
 * supplies what building settled, such as offsets, lengths and format codes. ExpectHeaderFields
 * compares one texture's records, and ExpectedContents rebuilds what a compressed block must
 * decode to. The parameterised test runs on the source bytes first and then on the canonical ones.
 */
#include <gtest/gtest.h>

#include "fixture_params.h"
#include "pack/codec_glue.h"
#include "pack/swizzle.h"
#include "pack/tpk_loader.h"
#include "pack_test_util.h"

namespace quillet {
namespace {

using test_support::BuiltPack;
using test_support::BuiltTexture;
using test_support::PackKind;
using test_support::PackLayout;
using test_support::TextureLayout;

void ExpectHeaderFields(const CTpkTexture& x, const TextureLayout& t, const BuiltTexture& b, int platform) {
  EXPECT_EQ(x.Hash, static_cast<std::int32_t>(t.hash));
  // At most 24 characters of the name are expected back; substr leaves a shorter name whole.
  EXPECT_EQ(x.TexName, t.name.substr(0, 24));
  EXPECT_EQ(x.TexWidth, t.width);
  EXPECT_EQ(x.TexHeight, t.height);
  EXPECT_EQ(x.TexMemStart, b.memStart);
  EXPECT_EQ(x.TexPaletteOffset, b.paletteOffset);
  EXPECT_EQ(x.TexLength, b.length);
  EXPECT_EQ(x.TexPaletteLength, b.paletteLength);
  EXPECT_EQ(x.TexPitchOrLinearSize, t.pitchOrLinearSize);
  EXPECT_EQ(x.TexNull1, t.kept.texNull1);
  EXPECT_EQ(x.TexNull2, t.kept.texNull2);
  EXPECT_EQ(x.TexNull3, t.kept.texNull3);
  EXPECT_EQ(x.TexF1, t.kept.texF1);
  EXPECT_EQ(x.TexNull4, t.kept.texNull4);
  // texF2to9 begins at TexF2, so TexF9 is found at index 9 - 2 = 7.
  EXPECT_EQ(x.TexF2, t.kept.texF2to9[0]);
  EXPECT_EQ(x.TexF9, t.kept.texF2to9[7]);
  EXPECT_EQ(x.FmtAlphaChannel, t.dxt1Alpha ? 1 : 0);
  EXPECT_EQ(x.FmtD1, t.kept.fmtD1);
  EXPECT_EQ(x.FmtD2, t.kept.fmtD2);
  EXPECT_EQ(x.FmtFormat, b.formatCode);
  // Platform 3 carries the Xbox code and must report zero for these FmtNull fields whatever the
  // layout holds; the other platforms must report the layout's values and no Xbox code.
  if (platform == 3) {
    EXPECT_EQ(x.FmtFormatXBOX, b.xboxFormatCode);
    EXPECT_EQ(x.FmtNull1, 0);
    EXPECT_EQ(x.FmtNull4, 0);
  } else {
    EXPECT_EQ(x.FmtFormatXBOX, 0);
    EXPECT_EQ(x.FmtNull1, t.kept.fmtNull1);
    EXPECT_EQ(x.FmtNull2, t.kept.fmtNull2);
    EXPECT_EQ(x.FmtNull3, t.kept.fmtNull3);
    EXPECT_EQ(x.FmtNull4, t.kept.fmtNull4);
  }
}

// What decoding a texture's block gives: its pixels as the pack keeps them,
// its palette and, in affix packs, its header copy.
ByteArray ExpectedContents(const TextureLayout& t, const BuiltTexture& b) {
  // Both conditions are needed: an Xbox texture in another format keeps its pixels in the order
  // given.
  const bool swizzled = b.xboxFormatCode != 0 && b.formatCode == test_support::FormatCode(test_support::PixelFormat::kP8);
  ByteArray contents = swizzled ? SwizzleLevels(t.width, t.height, t.pixels) : t.pixels;
  contents.insert(contents.end(), t.palette.begin(), t.palette.end());
  contents.insert(contents.end(), b.affix.begin(), b.affix.end());
  return contents;
}

class LoadSample : public ::testing::TestWithParam<PackKind> {};

TEST_P(LoadSample, ModelHoldsWhatTheFileSays) {
  const PackKind c = GetParam();
  for (bool canonical : {false, true}) {
    SCOPED_TRACE(canonical ? "canonical" : "source");
    BuiltPack built;
    PackLayout layout;
    // The skip returns from the whole test, so the canonical round is not tried either.
    if (!test_support::MakeSample(c, canonical, built, layout)) GTEST_SKIP() << "no Huffman encoder";
    const auto file = test_support::Load(built.bytes);
    ASSERT_NE(file, nullptr);

    EXPECT_EQ(file->FileInfo.Platform, c.platform);
    EXPECT_EQ(file->FileInfo.Identifier, layout.identifier);
    EXPECT_EQ(file->FileInfo.FilePath, layout.filePath);
    EXPECT_EQ(file->FileInfo.Hash, static_cast<std::int32_t>(layout.hash));
    EXPECT_EQ(file->FileInfo.HeadLinkUnk1, c.platform == 3 ? 0 : layout.linkUnk1);
    EXPECT_TRUE(file->NullEndChunk);
    EXPECT_EQ(file->CompressedData, c.storage != test_support::Storage::kPlain);
    const bool headerless = c.storage == test_support::Storage::kHeaderless;
    EXPECT_EQ(file->InnerMeta, c.storage == test_support::Storage::kAffix || headerless);
    // Fatal on a mismatch, because the loop uses the model's count to index the layout's and the
    // built pack's lists.
    ASSERT_EQ(file->TextureCount(), static_cast<std::int32_t>(layout.textures.size()));

    for (std::int32_t i = 0; i < file->TextureCount(); ++i) {
      SCOPED_TRACE("texture " + std::to_string(i));
      const CTpkTexture& x = file->GetTexture(i);
      const TextureLayout& t = layout.textures[static_cast<std::size_t>(i)];
      const BuiltTexture& b = built.textures[static_cast<std::size_t>(i)];
      if (headerless) {
        // Nothing in the file gives the header fields.
        EXPECT_EQ(x.Hash, static_cast<std::int32_t>(t.hash));
        EXPECT_EQ(x.TexWidth, 0);
        EXPECT_EQ(x.FmtFormat, 0);
      } else {
        ExpectHeaderFields(x, t, b, c.platform);
      }
      if (c.storage == test_support::Storage::kPlain) {
        EXPECT_TRUE(x.DataIsDecompressed);
        // Asking with false turns swizzled P8 data back into rows, so the layout's pixels are the
        // expected answer on each platform.
        EXPECT_EQ(x.GetData(false), t.pixels);
        EXPECT_EQ(x.GetPalette(), t.palette);
        EXPECT_TRUE(x.GetCmpData().empty());
        continue;
      }
      // Loading keeps a compressed block as it stands: no pixels are present yet, and the test
      // decodes the block itself at the end.
      EXPECT_FALSE(x.DataIsDecompressed);
      EXPECT_TRUE(x.GetData(true).empty());
      EXPECT_EQ(x.GetCmpData(), b.block);
      EXPECT_EQ(x.CompressedOffset, b.blockOffset);
      EXPECT_EQ(x.CompressedLength, static_cast<std::int32_t>(b.block.size()));
      // Only platform 5 is expected to give a decoded length; on the others the field stays 0.
      EXPECT_EQ(x.CompressedDecompLength, c.platform == 5 ? b.decodedLength : 0);
      EXPECT_EQ(x.CompressedUnk1, canonical ? 256 : 0x5A5A);
      EXPECT_EQ(x.GetAffixData(), b.affix);
      EXPECT_EQ(DecompressData(x.GetCmpData()), ExpectedContents(t, b));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPlatforms, LoadSample, ::testing::ValuesIn(test_support::AllPackKinds()),
                         test_support::PackKindName);

}  // namespace
}  // namespace quillet
