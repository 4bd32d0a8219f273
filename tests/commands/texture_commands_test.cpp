/*
 * Runs a session's texture commands (export, import, palette fix, revert, save and decode) on
 * sample packs written to a temporary folder. The packs are opened through OpenedPack, which
 * clears the reporter after opening, so the statuses and messages checked later come from the
 * commands alone. The checks look at the CommandResult a command returns, at what the reporter was
 * shown, and at the texture in the pack, which holds a compressed block or decoded pixels. Tests
 * that need the earlier state copy the block or the pixels before the command runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "pack/pack_codes.h"
#include "sample_packs.h"
#include "session_test_util.h"

namespace quillet {
namespace {

using test_support::BlockKind;
using test_support::kPlatformPc4;
using test_support::kPlatformPc5;
using test_support::kPlatformXbox;
using test_support::OpenedPack;
using test_support::Storage;
using test_support::TempFolder;

// The first four bytes name the kind of a block, such as VRAK or RAWW. The block must hold at
// least four bytes.
std::string Magic(const ByteArray& block) { return std::string(block.begin(), block.begin() + 4); }

using test_support::PackKind;
using test_support::PackKindName;

class EveryPack : public ::testing::TestWithParam<PackKind> {};

// Every texture is exported and the file imported again: nothing changes,
// and after a save and a reopen the data are there, in the block kind that
// the save rules choose.
TEST_P(EveryPack, ExportThenImportKeepsTheData) {
  const PackKind param = GetParam();
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(param.platform, param.storage, param.block), folder);
  const std::int32_t count = pack.File().TextureCount();
  // One slot for each texture, at its own index. A texture of unknown format leaves its slot
  // empty; the loop after the reopen skips it by the same test, so the empty slot is never
  // compared.
  std::vector<ByteArray> pixels(count), palettes(count);
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = pack.Texture(i);
    if (texture.FmtFormatUnknown) continue;
    SCOPED_TRACE(texture.TexName);
    const auto dds = folder / ("t" + std::to_string(i) + ".dds");
    ASSERT_EQ(pack.session.ExportTexture(i, dds, ExportKind::kDds).outcome, Outcome::kDone);
    // The expected data are copied before the import. For a plain pack Decode hands back the
    // pack's own texture, so a pointer kept instead of a copy would show the imported data and the
    // comparison would prove nothing.
    const DecodedTexture decoded = pack.session.Decode(i);
    ASSERT_NE(decoded.texture, nullptr);
    pixels[i] = decoded.texture->GetData(true);
    palettes[i] = decoded.texture->GetPalette();
    ASSERT_EQ(pack.session.ImportFile(i, dds, {}).outcome, Outcome::kDone);
    EXPECT_TRUE(pack.reporter.messages.empty());
    EXPECT_EQ(texture.GetData(true), pixels[i]);
    EXPECT_EQ(texture.GetPalette(), palettes[i]);
  }

  const auto saved = folder / "saved.bin";
  ASSERT_EQ(pack.session.SaveFile(saved).outcome, Outcome::kDone);
  OpenedPack reopened(saved);
  const bool compressed = param.storage != Storage::kPlain;
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = reopened.Texture(i);
    if (texture.FmtFormatUnknown) continue;
    SCOPED_TRACE(texture.TexName);
    if (compressed) {
      // Only a texture with a palette in a kCompressed pack is expected as a VRAK block. Palette
      // length 0 makes lz false, so RAWW is expected; with other compressed storage even a P8
      // texture gets RAWW.
      const bool lz = texture.TexPaletteLength > 0 && param.storage == Storage::kCompressed;
      EXPECT_EQ(Magic(texture.GetCmpData()), lz ? "VRAK" : "RAWW");
      // After a reopen the texture holds just its block. Without this step GetData would return
      // nothing and the comparison below would fail.
      ASSERT_TRUE(reopened.session.EnsureDecompressed(texture));
    }
    EXPECT_EQ(texture.GetData(true), pixels[i]);
    EXPECT_EQ(texture.GetPalette(), palettes[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, EveryPack, ::testing::ValuesIn(test_support::AllPackKinds()), PackKindName);

// Looking is not changing: an export decodes the texture beside the pack,
// which keeps its block and counts as unchanged.
TEST(Export, DecodesBesideThePackAndClearsTheStatus) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                  folder);
  const ByteArray block = pack.Texture(0).GetCmpData();
  for (const ExportKind kind : {ExportKind::kDds, ExportKind::kPng}) {
    pack.reporter.Clear();
    const CommandResult result = pack.session.ExportTexture(0, folder / "out", kind);
    EXPECT_EQ(result.outcome, Outcome::kDone);
    EXPECT_TRUE(result.changed.empty());
    // Each step ends with an empty status. The second round shows the decompressing status again,
    // so the pixels decoded for the DDS were not kept in the pack for the PNG.
    EXPECT_EQ(pack.reporter.statuses,
              (std::vector<std::string>{English(msg::kDecompressing), "", English(msg::kExporting), ""}));
  }
  EXPECT_FALSE(pack.Texture(0).DataIsDecompressed);
  EXPECT_EQ(pack.Texture(0).GetCmpData(), block);
  EXPECT_FALSE(pack.session.AnyChanged());
  ASSERT_TRUE(pack.session.Save().Done());
  EXPECT_EQ(pack.Texture(0).GetCmpData(), block);
}

TEST(Export, NoSelectionWritesNothing) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  // No index and an index past the last texture (the sample has nine) end alike: cancelled, before
  // a status is shown or a file is made.
  EXPECT_EQ(pack.session.ExportTexture(std::nullopt, folder / "a.dds", ExportKind::kDds).outcome,
            Outcome::kCancelled);
  EXPECT_EQ(pack.session.ExportTexture(99, folder / "a.dds", ExportKind::kDds).outcome, Outcome::kCancelled);
  EXPECT_FALSE(std::filesystem::exists(folder / "a.dds"));
  EXPECT_TRUE(pack.reporter.statuses.empty());
}

TEST(ExportAll, WritesEveryTextureUnderASafeNameInsideTheFolder) {
  test_support::PackLayout layout;
  // Two textures share a name and differ in their number, one name climbs out of the folder, and
  // one holds signs that not every platform takes in a file name.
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

  EXPECT_EQ(pack.session.ExportAll(out, ExportKind::kDds).outcome, Outcome::kDone);
  EXPECT_EQ(pack.reporter.statuses,
            (std::vector<std::string>{"Exporting texture 1 of 4...", "Exporting texture 2 of 4...",
                                      "Exporting texture 3 of 4...", "Exporting texture 4 of 4...", ""}));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(out))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // The number stands in upper case hex without leading zeros: 255 gives SKY (FF). In a\b:c. the
  // backslash, the colon and the last dot each become an underscore, which gives a_b_c_.
  EXPECT_EQ(names, (std::vector<std::string>{".._.._escape (1).dds", "SKY (FF).dds", "SKY (FFFFFFFF).dds",
                                             "a_b_c_ (2).dds"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);  // pack.bin and out
}

TEST(ExportAll, StopsAtATextureThatCannotBeDecoded) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                  folder);
  // The block is replaced in memory after the opening, so texture 0 exports as usual and the run
  // stops at the second texture.
  pack.Texture(1).SetCmpData(ByteArray{'V', 'R', 'A', 'K', 2, 0x10, 0, 0, 9, 0, 0, 0, 99, 0, 0, 0, 0, 0});

  EXPECT_EQ(pack.session.ExportAll(folder.Path(), ExportKind::kDds).outcome, Outcome::kFailed);
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{English(msg::kDecompressFailed)});
  EXPECT_TRUE(std::filesystem::exists(folder / "DXT1_CHECKER (22220001).dds"));
  EXPECT_FALSE(std::filesystem::exists(folder / "DXT1_ALPHA (22220002).dds"));
  EXPECT_EQ(pack.reporter.statuses.back(), "");
}

// The files after the stop may have been made ahead: none of them is left.
TEST(ExportAll, AStopLeavesExactlyTheFilesBeforeIt) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                  folder);
  // Texture 6 is the seventh, so exactly the six files of textures 0 to 5 may remain.
  pack.Texture(6).SetCmpData(ByteArray{'V', 'R', 'A', 'K', 2, 0x10, 0, 0, 9, 0, 0, 0, 99, 0, 0, 0, 0, 0});
  const auto out = folder / "out";
  std::filesystem::create_directory(out);
  EXPECT_EQ(pack.session.ExportAll(out, ExportKind::kDds).outcome, Outcome::kFailed);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // The whole list is compared, so a file of texture 7 or 8, or a leftover under another name,
  // would fail the test. The order is that of the sort: DXT1_ALPHA, texture 1, stands before
  // DXT1_CHECKER, texture 0.
  EXPECT_EQ(names,
            (std::vector<std::string>{"DXT1_ALPHA (22220002).dds", "DXT1_CHECKER (22220001).dds",
                                      "DXT2_PREMULTIPLIED (A2220003).dds", "DXT3 (22220004).dds",
                                      "DXT4 (22220005).dds", "DXT5_GRADIENT_NAME_24_CH (22220006).dds"}));
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{English(msg::kDecompressFailed)});
}

TEST(ExportAll, ACancelKeepsTheWholeFilesWrittenAndSaysHowMany) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  const auto out = folder / "out";
  std::filesystem::create_directory(out);
  pack.reporter.cancelAfterProgress = 2;  // asked before the fourth texture
  const CommandResult result = pack.session.ExportAll(out, ExportKind::kDds);
  EXPECT_EQ(result.outcome, Outcome::kCancelled);
  // The counts are the files written and the textures in the pack, 3 of 9. The text comes back in
  // the result alone; the reporter gets no message for a cancel.
  EXPECT_EQ(result.message, English(msg::ExportAllCancelled(3, 9, DisplayPath(out))));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 3);
  EXPECT_TRUE(pack.reporter.messages.empty());
  EXPECT_EQ(pack.reporter.statuses.back(), "");
}

TEST(StatusTexts, FileSizesInDecimalUnits) {
  // The values sit at the borders of rounding. Kilobytes are whole: 999499 gives 999 KB, while
  // 999500 would round to 1000 KB and so moves up to 1.0 MB. Megabytes keep one decimal, halves
  // going up: 42.95 becomes 43.0 and 42.949999 becomes 42.9.
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0 bytes"},     {999, "999 bytes"}, {1000, "1 KB"},          {148084, "148 KB"},
      {999499, "999 KB"}, {999500, "1.0 MB"}, {42'950'000, "43.0 MB"}, {42'949'999, "42.9 MB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(English(msg::FileSizeText(bytes)), text) << bytes;
  EXPECT_EQ(English(msg::Saved("demo.bin", 19, 148084)), "Saved demo.bin: 19 textures, 148 KB");
}

TEST(FixPalette, SwapsRedAndBlueAndTwiceRestores) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                  folder);
  const std::int32_t p8 = 8;
  ASSERT_EQ(pack.Texture(p8).FmtFormat, codes::kFormatP8);
  ASSERT_TRUE(pack.session.EnsureDecompressed(pack.Texture(p8)));
  ByteArray palette = pack.Texture(p8).GetPalette();
  // Four different values in the first entry show which bytes move: 10, 20, 30, 40 becomes 30, 20,
  // 10, 40, so bytes 0 and 2 change places and bytes 1 and 3 stay.
  palette[0] = 10, palette[1] = 20, palette[2] = 30, palette[3] = 40;
  // This goes to the texture directly and not through a command. The last check counts on the
  // session taking this palette, not the one in the file, as the state that the first FixPalette
  // changed.
  pack.Texture(p8).SetPalette(palette);

  const CommandResult first = pack.session.FixPalette(p8);
  EXPECT_EQ(first.outcome, Outcome::kDone);
  EXPECT_EQ(first.changed, std::vector<std::int32_t>{p8});
  EXPECT_TRUE(pack.session.IsChanged(p8));
  const ByteArray fixed = pack.Texture(p8).GetPalette();
  EXPECT_EQ(ByteArray(fixed.begin(), fixed.begin() + 4), (ByteArray{30, 20, 10, 40}));
  EXPECT_EQ(pack.reporter.statuses, (std::vector<std::string>{English(msg::kFixingPalette), ""}));
  // Twice is the palette as it was: the mark goes again.
  const CommandResult second = pack.session.FixPalette(p8);
  // The list names the textures whose state the command altered, so it holds this one although its
  // mark has just gone.
  EXPECT_EQ(second.changed, std::vector<std::int32_t>{p8});
  EXPECT_EQ(pack.Texture(p8).GetPalette(), palette);
  EXPECT_FALSE(pack.session.IsChanged(p8));
}

TEST(Changes, RevertAndSaveEndTheMark) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                  folder);
  const ByteArray block = pack.Texture(8).GetCmpData();
  ASSERT_TRUE(pack.session.FixPalette(8).Done());
  EXPECT_TRUE(pack.session.AnyChanged());
  const CommandResult reverted = pack.session.Revert(8);
  EXPECT_EQ(reverted.changed, std::vector<std::int32_t>{8});
  EXPECT_FALSE(pack.session.AnyChanged());
  EXPECT_FALSE(pack.Texture(8).DataIsDecompressed);
  EXPECT_EQ(pack.Texture(8).GetCmpData(), block);
  EXPECT_EQ(pack.session.Revert(8).outcome, Outcome::kCancelled);

  ASSERT_TRUE(pack.session.FixPalette(8).Done());
  const CommandResult saved = pack.session.Save();
  // A save lists the textures whose marks it ended, as Revert does. The saved state is the new
  // starting point, so the Revert afterwards finds nothing to undo and is cancelled.
  EXPECT_EQ(saved.changed, std::vector<std::int32_t>{8});
  EXPECT_FALSE(pack.session.AnyChanged());
  EXPECT_EQ(pack.session.Revert(8).outcome, Outcome::kCancelled);
}

TEST(FixPalette, RefusesOtherFormatsWithoutDecoding) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                  folder);
  // The format is known without the pixels, so the refusal comes first and the block stays
  // undecoded.
  EXPECT_EQ(pack.session.FixPalette(0).outcome, Outcome::kRefused);
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{English(msg::kOnlyP8HasPalette)});
  EXPECT_FALSE(pack.Texture(0).DataIsDecompressed);
}

TEST(ExportBmp, RefusesFormatsWithoutABitmapFormWithoutDecoding) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                  folder);
  for (std::int32_t index : {0, 7}) {  // DXT1, X8R8G8B8
    pack.reporter.Clear();
    // ExportRefusal only answers, while ExportTexture refuses by the same rule and also shows the
    // text. The single message expected below would be two if the answer were reported as well.
    EXPECT_EQ(pack.session.ExportRefusal(index, ExportKind::kBmp), msg::kBmpWrongFormat);
    EXPECT_EQ(pack.session.ExportTexture(index, folder / "x.bmp", ExportKind::kBmp).outcome,
              Outcome::kRefused);
    EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{English(msg::kBmpWrongFormat)});
    EXPECT_FALSE(pack.Texture(index).DataIsDecompressed);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "x.bmp"));
  EXPECT_EQ(pack.session.ExportRefusal(8, ExportKind::kBmp), "");
  EXPECT_EQ(pack.session.ExportTexture(8, folder / "rings.bmp", ExportKind::kBmp).outcome, Outcome::kDone);
  EXPECT_TRUE(std::filesystem::exists(folder / "rings.bmp"));
}

// A file of another size, with the question to ask: the import ends with
// the question and leaves the texture (and its block) alone; a refused file
// too. Neither marks the texture.
TEST(Import, AQuestionOrARefusalLeavesTheTextureAsItWas) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                  folder);
  const auto small = folder / "small.dds";  // 16 x 8, for the 32 x 32 texture 0
  ASSERT_TRUE(pack.session.ExportTexture(1, small, ExportKind::kDds).Done());
  // The ending says PNG but the three bytes are no picture, so the refusal has to come from the
  // content.
  WriteOutputFile(folder / "text.png", ByteArray{'n', 'o', 't'});
  const ByteArray block = pack.Texture(0).GetCmpData();

  const CommandResult asked = pack.session.ImportFile(0, small, {ResizeChoice::kAsk, false});
  EXPECT_EQ(asked.outcome, Outcome::kCancelled);
  // The question travels in the result. The session neither shows it nor waits for an answer: the
  // caller asks and runs the import again with the choice made.
  EXPECT_EQ(asked.question, English(msg::ScaleImageQuestion(16, 8, pack.Texture(0).TexName, 32, 32)));
  const CommandResult refused = pack.session.ImportFile(0, folder / "text.png", {});
  EXPECT_EQ(refused.outcome, Outcome::kRefused);
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{refused.message.English()});
  EXPECT_FALSE(pack.Texture(0).DataIsDecompressed);
  EXPECT_EQ(pack.Texture(0).GetCmpData(), block);
  EXPECT_FALSE(pack.session.AnyChanged());
  EXPECT_EQ(pack.reporter.statuses.back(), "");

  // With the answer Yes the front end runs it again, scaling.
  const CommandResult scaled = pack.session.ImportFile(0, small, {ResizeChoice::kScale, false});
  EXPECT_EQ(scaled.outcome, Outcome::kDone);
  EXPECT_EQ(scaled.changed, std::vector<std::int32_t>{0});
  EXPECT_TRUE(pack.session.IsChanged(0));
}

TEST(Import, ReadsOnlyWhatItTakesInOfAHugeFile) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  const auto dds = folder / "huge.dds";
  ASSERT_TRUE(pack.session.ExportTexture(0, dds, ExportKind::kDds).Done());
  const ByteArray before = pack.Texture(0).GetData(true);
  // Far more than memory holds; the file system keeps the zeros sparse.
  std::error_code error;
  // The length becomes 2 to the power of 40 bytes, one tebibyte. The exported header and pixels
  // stay at the front and zeros follow. The overload with an error code reports a refusal by the
  // file system instead of throwing.
  std::filesystem::resize_file(dds, std::uintmax_t{1} << 40, error);
  // A file system may lack sparse files or cap the size. That says nothing about the import, so
  // the test is skipped and not failed.
  if (error) GTEST_SKIP() << "cannot make a sparse file here";

  EXPECT_EQ(pack.session.ImportFile(0, dds, {}).outcome, Outcome::kDone);
  EXPECT_TRUE(pack.reporter.messages.empty());
  EXPECT_EQ(pack.Texture(0).GetData(true), before);
}

TEST(EnsureDecompressed, DamagedBlocksFailAndKeepTheOldBlock) {
  // Three ways to fail: a block of a known kind whose data do not decode, four bytes that name no
  // kind, and a stored block that unpacks to 100 bytes, too few for the texture.
  const ByteArray damaged[] = {
      ByteArray{'V', 'R', 'A', 'K', 2, 0x10, 0, 0, 9, 0, 0, 0, 99, 0, 0, 0, 0, 0},  // runs past its end
      ByteArray{'J', 'U', 'N', 'K'},
      test_support::StoredBlock(ByteArray(100, 7)),  // far shorter than pixels and palette
  };
  for (const ByteArray& block : damaged) {
    TempFolder folder;
    OpenedPack pack(
        test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz), folder);
    CTpkTexture& texture = pack.Texture(8);
    texture.SetCmpData(block);
    EXPECT_FALSE(pack.session.EnsureDecompressed(texture));
    EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{English(msg::kDecompressFailed)});
    EXPECT_FALSE(texture.DataIsDecompressed);
    // No part of a failed decoding may be left, or it could be taken for the texture's pixels.
    EXPECT_TRUE(texture.GetData(true).empty());
    // The save has no pixels to make a new block from, so it must pass the old one on unchanged.
    // Reopening the file checks this on disk and not in memory.
    ASSERT_EQ(pack.session.Save().outcome, Outcome::kDone);
    OpenedPack reopened(pack.path);
    EXPECT_EQ(reopened.Texture(8).GetCmpData(), block);
  }
}

TEST(EnsureDecompressed, WarnsAboutAP8TextureWithoutPaletteEveryTime) {
  test_support::PackLayout layout =
      test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kStored);
  layout.textures[8].palette.clear();
  TempFolder folder;
  OpenedPack pack(layout, folder);
  ASSERT_EQ(pack.Texture(8).TexPaletteLength, 0);
  EXPECT_EQ(pack.session.ExportTexture(8, folder / "a.dds", ExportKind::kDds).outcome, Outcome::kDone);
  EXPECT_EQ(pack.session.ExportTexture(8, folder / "b.dds", ExportKind::kDds).outcome, Outcome::kDone);
  // The missing palette is a warning, not a failure: both exports are done. Each export decodes
  // the texture anew and so warns again. In parentheses, the vector is built of two copies of the
  // text.
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>(2, English(msg::kP8WithoutPalette)));
}

// The read-only decoding of the panel, the preview and the thumbnails.
TEST(Decode, LeavesThePackAsItWasAndShowsNothing) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed, BlockKind::kLz),
                  folder);
  const ByteArray block = pack.Texture(8).GetCmpData();
  const DecodedTexture shown = pack.session.Decode(8);
  ASSERT_NE(shown.texture, nullptr);
  // The block is unpacked into a separate texture; the pack's own still holds only its block, as
  // the checks below show.
  EXPECT_NE(shown.texture.get(), &pack.Texture(8));
  EXPECT_FALSE(shown.texture->GetData(true).empty());
  EXPECT_EQ(shown.texture->GetPalette().size(), 1024u);
  EXPECT_FALSE(pack.Texture(8).DataIsDecompressed);
  EXPECT_TRUE(pack.Texture(8).GetData(true).empty());
  EXPECT_TRUE(pack.reporter.statuses.empty());
  EXPECT_TRUE(pack.reporter.messages.empty());
  ASSERT_TRUE(pack.session.Save().Done());
  EXPECT_EQ(pack.Texture(8).GetCmpData(), block);

  pack.Texture(1).SetCmpData(ByteArray{'J', 'U', 'N', 'K'});
  // A failure comes back in the result. EnsureDecompressed shows the same text through the
  // reporter, which Decode must not do.
  EXPECT_EQ(pack.session.Decode(1).failure, msg::kDecompressFailed);
  EXPECT_TRUE(pack.reporter.messages.empty());
}

TEST(Decode, APlainTextureIsShownAsItIs) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain), folder);
  // A plain texture needs no unpacking, so Decode returns the pack's own object and no copy.
  // Whoever holds it sees later changes to the pack, and a write to it would change the pack.
  EXPECT_EQ(pack.session.Decode(0).texture.get(), &pack.Texture(0));
  // Texture 4 of the Xbox sample has an unknown format, so there is a failure text instead of a
  // picture.
  EXPECT_EQ(pack.session.Decode(4).failure, msg::kPreviewUnknownFormat);
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// Decoding every texture marks them all (the save makes every block anew)
// and keeps no copy of them; Revert drops the decoded pixels again.
TEST(Changes, DecodeAllMarksEveryTextureAndRevertKeepsTheBlock) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                  folder);
  const ByteArray block = pack.Texture(3).GetCmpData();
  const CommandResult decoded = pack.session.DecodeAll();
  ASSERT_TRUE(decoded.Done());
  EXPECT_EQ(decoded.changed.size(), static_cast<std::size_t>(pack.File().TextureCount()));
  EXPECT_TRUE(pack.session.IsChanged(3));
  ASSERT_TRUE(pack.session.Revert(3).Done());
  EXPECT_FALSE(pack.session.IsChanged(3));
  EXPECT_FALSE(pack.Texture(3).DataIsDecompressed);
  EXPECT_EQ(pack.Texture(3).GetCmpData(), block);

  // A decoded P8 texture changed further goes back to its block, not to its
  // decoded pixels.
  const ByteArray p8Block = pack.Texture(8).GetCmpData();
  // DecodeAll has already marked texture 8, so this is a second change on top of the first. One
  // Revert undoes both.
  ASSERT_TRUE(pack.session.FixPalette(8).Done());
  ASSERT_TRUE(pack.session.Revert(8).Done());
  EXPECT_FALSE(pack.Texture(8).DataIsDecompressed);
  EXPECT_EQ(pack.Texture(8).GetCmpData(), p8Block);
}

}  // namespace
}  // namespace quillet
