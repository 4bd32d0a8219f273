#include <gtest/gtest.h>

#include <algorithm>

#include "common/messages.h"
#include "pack/pack_codes.h"
#include "sample_packs.h"
#include "session_test_util.h"

namespace quillet {
namespace {

using test_support::BlockKind;
using test_support::OpenedPack;
using test_support::Storage;
using test_support::TempFolder;

std::string Magic(const ByteArray& block) { return std::string(block.begin(), block.begin() + 4); }

struct PackCase {
  int platform;
  Storage storage;
  BlockKind block;
};

std::string CaseName(const ::testing::TestParamInfo<PackCase>& info) {
  return test_support::SampleName(info.param.platform, info.param.storage, info.param.block);
}

class EveryPack : public ::testing::TestWithParam<PackCase> {};

// Every texture is exported and the file imported again: nothing changes,
// and after a save and a reopen the data are there, in the block kind that
// the save rules choose.
TEST_P(EveryPack, ExportThenImportKeepsTheData) {
  const PackCase param = GetParam();
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(param.platform, param.storage, param.block), folder);
  const std::int32_t count = pack.File().TextureCount();
  std::vector<ByteArray> pixels(count), palettes(count);
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = pack.Texture(i);
    if (texture.FmtFormatUnknown) continue;
    SCOPED_TRACE(texture.TexName);
    const auto dds = folder / ("t" + std::to_string(i) + ".dds");
    pack.reporter.answers = {dds, dds};
    ASSERT_EQ(pack.session.Export(i), Outcome::kDone);
    pixels[i] = texture.GetData(true);
    palettes[i] = texture.GetPalette();
    ASSERT_EQ(pack.session.Import(i), Outcome::kDone);
    EXPECT_TRUE(pack.reporter.messages.empty());
    EXPECT_EQ(texture.GetData(true), pixels[i]);
    EXPECT_EQ(texture.GetPalette(), palettes[i]);
  }

  const auto saved = folder / "saved.bin";
  ASSERT_EQ(pack.session.SaveFile(saved), Outcome::kDone);
  OpenedPack reopened(saved);
  const bool compressed = param.storage != Storage::kPlain;
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = reopened.Texture(i);
    if (texture.FmtFormatUnknown) continue;
    SCOPED_TRACE(texture.TexName);
    if (compressed) {
      const bool lz = texture.TexPaletteLength > 0 && param.storage == Storage::kCompressed;
      EXPECT_EQ(Magic(texture.GetCmpData()), lz ? "VRAK" : "RAWW");
      ASSERT_TRUE(reopened.session.EnsureDecompressed(texture));
    }
    EXPECT_EQ(texture.GetData(true), pixels[i]);
    EXPECT_EQ(texture.GetPalette(), palettes[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Packs, EveryPack,
    ::testing::Values(PackCase{3, Storage::kPlain, BlockKind::kStored}, PackCase{4, Storage::kPlain, BlockKind::kStored},
                      PackCase{5, Storage::kPlain, BlockKind::kStored},
                      PackCase{3, Storage::kCompressed, BlockKind::kLz},
                      PackCase{4, Storage::kCompressed, BlockKind::kHuffman},
                      PackCase{5, Storage::kCompressed, BlockKind::kStored},
                      PackCase{5, Storage::kAffix, BlockKind::kLz}),
    CaseName);

TEST(Export, DecodesProposesTheNameAndClearsTheStatus) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(4, Storage::kCompressed, BlockKind::kLz), folder);
  pack.reporter.answers = {folder / "out.dds"};
  EXPECT_EQ(pack.session.Export(0), Outcome::kDone);
  EXPECT_EQ(pack.reporter.statuses, (std::vector<std::string>{std::string(msg::kDecompressing), "",
                                                              std::string(msg::kExporting), ""}));
  EXPECT_EQ(pack.reporter.dialogTitles, std::vector<std::string>{"Export"});
  EXPECT_EQ(pack.reporter.proposedNames, std::vector<std::string>{"DXT1_CHECKER.dds"});
  EXPECT_TRUE(pack.Texture(0).DataIsDecompressed);
  EXPECT_TRUE(std::filesystem::exists(folder / "out.dds"));
}

TEST(Export, NoSelectionOrCancelledDialogWritesNothing) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(4, Storage::kPlain), folder);
  EXPECT_EQ(pack.session.Export(std::nullopt), Outcome::kCancelled);
  EXPECT_EQ(pack.session.Export(99), Outcome::kCancelled);
  EXPECT_TRUE(pack.reporter.dialogTitles.empty());
  EXPECT_EQ(pack.session.Export(0), Outcome::kCancelled);
  EXPECT_EQ(pack.reporter.statuses, (std::vector<std::string>{std::string(msg::kExporting), ""}));
}

TEST(ExportAll, WritesEveryTextureUnderASafeNameInsideTheFolder) {
  test_support::PackLayout layout;
  layout.textures = {
      test_support::MakeTexture("SKY", 0xFFFFFFFFu, test_support::PixelFormat::kDxt1, 4, 4),
      test_support::MakeTexture("SKY", 255, test_support::PixelFormat::kDxt1, 4, 4),
      test_support::MakeTexture("../../escape", 1, test_support::PixelFormat::kDxt1, 4, 4),
      test_support::MakeTexture("a\\b:c.", 2, test_support::PixelFormat::kDxt1, 4, 4),
  };
  TempFolder folder;
  OpenedPack pack(layout, folder);
  const auto out = folder / "out";
  std::filesystem::create_directory(out);
  pack.reporter.answers = {out};

  EXPECT_EQ(pack.session.ExportAll(), Outcome::kDone);
  EXPECT_EQ(pack.reporter.dialogTitles, std::vector<std::string>{std::string(msg::kSelectExportFolder)});
  EXPECT_EQ(pack.reporter.statuses,
            (std::vector<std::string>{"Exporting texture 1 of 4...", "Exporting texture 2 of 4...",
                                      "Exporting texture 3 of 4...", "Exporting texture 4 of 4...", ""}));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(out)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".._.._escape (1).dds", "SKY (FF).dds", "SKY (FFFFFFFF).dds",
                                             "a_b_c_ (2).dds"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);  // pack.bin and out
}

TEST(ExportAll, StopsAtATextureThatCannotBeDecoded) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(4, Storage::kCompressed, BlockKind::kLz), folder);
  pack.Texture(1).SetCmpData(ByteArray{'V', 'R', 'A', 'K', 2, 0x10, 0, 0, 9, 0, 0, 0, 99, 0, 0, 0, 0, 0});
  pack.reporter.answers = {folder.Path()};

  EXPECT_EQ(pack.session.ExportAll(), Outcome::kFailed);
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{std::string(msg::kDecompressFailed)});
  EXPECT_TRUE(std::filesystem::exists(folder / "DXT1_CHECKER (22220001).dds"));
  EXPECT_FALSE(std::filesystem::exists(folder / "DXT1_ALPHA (22220002).dds"));
  EXPECT_EQ(pack.reporter.statuses.back(), "");
}

TEST(FixPalette, SwapsRedAndBlueAndTwiceRestores) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(4, Storage::kCompressed, BlockKind::kLz), folder);
  const std::int32_t p8 = 8;
  ASSERT_EQ(pack.Texture(p8).FmtFormat, codes::kFormatP8);
  ASSERT_TRUE(pack.session.EnsureDecompressed(pack.Texture(p8)));
  ByteArray palette = pack.Texture(p8).GetPalette();
  palette[0] = 10, palette[1] = 20, palette[2] = 30, palette[3] = 40;
  pack.Texture(p8).SetPalette(palette);

  EXPECT_EQ(pack.session.FixPalette(p8), Outcome::kDone);
  const ByteArray fixed = pack.Texture(p8).GetPalette();
  EXPECT_EQ(ByteArray(fixed.begin(), fixed.begin() + 4), (ByteArray{30, 20, 10, 40}));
  EXPECT_EQ(pack.reporter.statuses, (std::vector<std::string>{std::string(msg::kFixingPalette), ""}));
  EXPECT_EQ(pack.session.FixPalette(p8), Outcome::kDone);
  EXPECT_EQ(pack.Texture(p8).GetPalette(), palette);
}

TEST(FixPalette, RefusesOtherFormatsWithoutDecoding) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(4, Storage::kCompressed, BlockKind::kLz), folder);
  EXPECT_EQ(pack.session.FixPalette(0), Outcome::kRefused);
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{std::string(msg::kOnlyP8HasPalette)});
  EXPECT_FALSE(pack.Texture(0).DataIsDecompressed);
}

TEST(ExportBmp, RefusesFormatsWithoutABitmapFormWithoutDecoding) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(4, Storage::kCompressed, BlockKind::kLz), folder);
  for (std::int32_t index : {0, 7}) {  // DXT1, X8R8G8B8
    pack.reporter.Clear();
    EXPECT_EQ(pack.session.ExportBmp(index), Outcome::kRefused);
    EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{std::string(msg::kBmpWrongFormat)});
    EXPECT_FALSE(pack.Texture(index).DataIsDecompressed);
  }
  pack.reporter.answers = {folder / "rings.bmp"};
  EXPECT_EQ(pack.session.ExportBmp(8), Outcome::kDone);
  EXPECT_EQ(pack.reporter.dialogTitles, std::vector<std::string>{"Export"});
  EXPECT_TRUE(std::filesystem::exists(folder / "rings.bmp"));
}

TEST(Import, RefusedFileLeavesTheTextureAsItWas) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(4, Storage::kPlain), folder);
  pack.reporter.answers = {folder / "small.dds", folder / "small.dds"};
  ASSERT_EQ(pack.session.Export(1), Outcome::kDone);  // 16 x 8, into the 32 x 32 texture 0
  const ByteArray before = pack.Texture(0).GetData(true);

  // The desktop programs ask whether to scale a file of another size; No
  // leaves the texture alone.
  EXPECT_EQ(pack.session.Import(0), Outcome::kCancelled);
  EXPECT_EQ(pack.reporter.questions, std::vector<std::string>{msg::ScaleImageQuestion(32, 32)});
  EXPECT_TRUE(pack.reporter.messages.empty());
  EXPECT_EQ(pack.Texture(0).GetData(true), before);
  EXPECT_EQ(pack.reporter.statuses.back(), "");
}

TEST(Import, ReadsOnlyWhatItTakesInOfAHugeFile) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(4, Storage::kPlain), folder);
  const auto dds = folder / "huge.dds";
  pack.reporter.answers = {dds, dds};
  ASSERT_EQ(pack.session.Export(0), Outcome::kDone);
  const ByteArray before = pack.Texture(0).GetData(true);
  // Far more than memory holds; the file system keeps the zeros sparse.
  std::error_code error;
  std::filesystem::resize_file(dds, std::uintmax_t{1} << 40, error);
  if (error) GTEST_SKIP() << "cannot make a sparse file here";

  EXPECT_EQ(pack.session.Import(0), Outcome::kDone);
  EXPECT_TRUE(pack.reporter.messages.empty());
  EXPECT_EQ(pack.Texture(0).GetData(true), before);
}

TEST(EnsureDecompressed, DamagedBlocksFailAndKeepTheOldBlock) {
  const ByteArray damaged[] = {
      ByteArray{'V', 'R', 'A', 'K', 2, 0x10, 0, 0, 9, 0, 0, 0, 99, 0, 0, 0, 0, 0},  // runs past its end
      ByteArray{'J', 'U', 'N', 'K'},
      test_support::StoredBlock(ByteArray(100, 7)),  // far shorter than pixels and palette
  };
  for (const ByteArray& block : damaged) {
    TempFolder folder;
    OpenedPack pack(test_support::SamplePack(4, Storage::kCompressed, BlockKind::kLz), folder);
    CTpkTexture& texture = pack.Texture(8);
    texture.SetCmpData(block);
    EXPECT_FALSE(pack.session.EnsureDecompressed(texture));
    EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{std::string(msg::kDecompressFailed)});
    EXPECT_FALSE(texture.DataIsDecompressed);
    EXPECT_TRUE(texture.GetData(true).empty());
    ASSERT_EQ(pack.session.Save(), Outcome::kDone);
    OpenedPack reopened(pack.path);
    EXPECT_EQ(reopened.Texture(8).GetCmpData(), block);
  }
}

TEST(EnsureDecompressed, WarnsAboutAP8TextureWithoutPaletteEveryTime) {
  test_support::PackLayout layout = test_support::SamplePack(4, Storage::kCompressed, BlockKind::kStored);
  layout.textures[8].palette.clear();
  TempFolder folder;
  OpenedPack pack(layout, folder);
  ASSERT_EQ(pack.Texture(8).TexPaletteLength, 0);
  pack.reporter.answers = {folder / "a.dds", folder / "b.dds"};
  EXPECT_EQ(pack.session.Export(8), Outcome::kDone);
  pack.Texture(8).DataIsDecompressed = false;
  EXPECT_EQ(pack.session.Export(8), Outcome::kDone);
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>(2, std::string(msg::kP8WithoutPalette)));
}

TEST(Preview, DecodesWithoutMakingTheBlockStale) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(5, Storage::kCompressed, BlockKind::kLz), folder);
  const ByteArray block = pack.Texture(8).GetCmpData();
  CTpkTexture* shown = pack.session.PrepareForPreview(8);
  ASSERT_EQ(shown, &pack.Texture(8));
  EXPECT_FALSE(shown->DataIsDecompressed);
  EXPECT_FALSE(shown->GetData(true).empty());
  EXPECT_EQ(pack.reporter.statuses, (std::vector<std::string>{std::string(msg::kDecompressing), "", ""}));
  ASSERT_EQ(pack.session.Save(), Outcome::kDone);
  EXPECT_EQ(pack.Texture(8).GetCmpData(), block);
}

TEST(Preview, RefusesATextureOfUnknownFormat) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(3, Storage::kPlain), folder);
  EXPECT_EQ(pack.session.PrepareForPreview(4), nullptr);
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{std::string(msg::kPreviewUnknownFormat)});
}

}  // namespace
}  // namespace quillet
