// Import All from Folder with the files read and converted on several
// threads: the lines, the pack and a stop come out as one file after the
// other would make them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "commands/texts/messages.h"
#include "commands/textures/image_import.h"
#include "common/file_io.h"
#include "session_test_util.h"
#include "test_image_files.h"
#include "test_pack_table.h"

namespace quillet {
namespace {

using test_support::AlphaCase;
using test_support::BlockKind;
using test_support::OpenedPack;
using test_support::PngColour;
using test_support::Storage;
using test_support::TempFolder;

ByteArray PngOf(std::int32_t width, std::int32_t height, AlphaCase alpha = AlphaCase::kOpaque,
                bool grey = false) {
  return test_support::Png(test_support::TestPicture(width, height, alpha, grey), PngColour::kRgba);
}

void Write(const std::filesystem::path& path, const ByteArray& bytes) { WriteOutputFile(path, bytes); }

struct FolderFile {
  const char* name;
  ByteArray bytes;
  std::int32_t texture;  // the texture an import goes into, or -1
  std::string line;      // what Import All says of it, after "NAME: "
};

// Files of every outcome, several naming one texture: each later one is
// compared with what the one before made.
std::vector<FolderFile> MixedFolder() {
  ByteArray damaged = PngOf(32, 32);
  damaged.resize(damaged.size() - 40);
  const ByteArray xrgb = PngOf(4, 2);
  return {
      {"22220001.png", PngOf(32, 32, AlphaCase::kCutOut), 0, "imported"},
      {"22220004.bmp", test_support::Bmp(test_support::TestPicture(16, 16, AlphaCase::kOpaque), false), 3,
       "imported"},
      {"DXT1_ALPHA (22220002).png", PngOf(16, 8), 1, "imported"},
      {"DXT1_ALPHA.png", PngOf(16, 8, AlphaCase::kOpaque, true), 1, "imported"},
      {"DXT1_CHECKER.png", damaged, -1, "refused: " + English(msg::ImageDamaged(msg::kImageChunkPastEnd))},
      {"DXT2_PREMULTIPLIED.png", PngOf(8, 16, AlphaCase::kSoft), 2, "imported"},
      {"DXT3.png", PngOf(8, 8), -1, "refused: " + English(msg::ImageSizeMismatch(8, 8, 16, 16))},
      {"DXT4.png", PngOf(4, 4, AlphaCase::kSoft), 4, "imported"},
      {"DXT5_GRADIENT_NAME_24_CH.png", PngOf(64, 16, AlphaCase::kSoft), 5, "imported"},
      {"P8_RINGS.png", PngOf(32, 16, AlphaCase::kCutOut), 8, "imported: " + English(msg::kP8MadeOpaque)},
      {"XRGB (22220008).png", xrgb, 7, "imported"},
      {"XRGB.png", xrgb, -1, English(msg::kUnchangedLine)},
      {"nothing.png", PngOf(4, 4), -1, English(msg::kSkippedNoTexture)},
  };
}

class ImportAllInOrder : public ::testing::TestWithParam<Storage> {};

TEST_P(ImportAllInOrder, SaysAndSavesWhatImportingOneFileAfterTheOtherDoes) {
  TempFolder folder;
  const auto in = folder / "in";
  std::filesystem::create_directories(in);
  const std::vector<FolderFile> files = MixedFolder();
  for (const FolderFile& file : files) Write(in / file.name, file.bytes);
  const auto layout = test_support::SamplePack(test_support::kPlatformPc4, GetParam(), BlockKind::kLz);

  OpenedPack all(layout, folder, "all.bin");
  const ImportAllReport report = all.session.ImportAll(in, {});
  std::vector<std::string> lines;
  for (const ImportAllEntry& entry : report.entries) lines.push_back(entry.line.English());
  std::vector<std::string> expected;
  for (const FolderFile& file : files) expected.push_back(std::string(file.name) + ": " + file.line);
  EXPECT_EQ(lines, expected);
  EXPECT_FALSE(report.cancelled);
  EXPECT_TRUE(all.reporter.messages.empty());

  OpenedPack one(layout, folder, "one.bin");
  for (const FolderFile& file : files) {
    if (file.texture >= 0) {
      EXPECT_TRUE(one.session.ImportFile(file.texture, in / file.name, {}).Done()) << file.name;
    }
  }
  ASSERT_TRUE(all.session.SaveFile(folder / "all-out.bin").Done());
  ASSERT_TRUE(one.session.SaveFile(folder / "one-out.bin").Done());
  EXPECT_EQ(ReadFileBytes(folder / "all-out.bin"), ReadFileBytes(folder / "one-out.bin"));
}

INSTANTIATE_TEST_SUITE_P(Packs, ImportAllInOrder, ::testing::Values(Storage::kPlain, Storage::kCompressed));

// Pixel data a texture holds past its levels (in a block, the bytes up to a
// palette that starts a few bytes after the pixels) stay through Import All,
// as through Import, and through an import that may give the texture the
// picture's size when the picture has its size: the pack saves as Import
// saves it, on every layout that keeps texture headers.
TEST(ImportAllKeeps, TheBytesATextureHoldsPastItsLevelsAsImportDoes) {
  ImportOptions newSize;
  newSize.resize = ResizeChoice::kNewSize;
  struct Way {
    const char* name;
    std::function<bool(Session&, std::int32_t, const std::filesystem::path& folder,
                       const std::filesystem::path& picture)>
        import;
  };
  const Way ways[] = {
      {"Import All", [](Session& s, std::int32_t, const auto& in,
                        const auto&) { return s.ImportAll(in, {}).imported == 1; }},
      {"Import All at the picture's size",
       [&](Session& s, std::int32_t, const auto& in, const auto&) {
         return s.ImportAll(in, newSize).imported == 1;
       }},
      {"Import at the picture's size",
       [&](Session& s, std::int32_t index, const auto&, const auto& picture) {
         return s.ImportFile(index, picture, newSize).Done();
       }},
  };
  for (const test_support::TablePack& table : test_support::TestPackTable()) {
    SCOPED_TRACE(table.name);
    TempFolder folder;
    OpenedPack reference(table.layout, folder, "reference.bin");
    if (!reference.File().KeepsTextureHeaders()) continue;  // no sizes: nothing to import into
    std::int32_t gap = 0;
    while (reference.Texture(gap).TexName != "P8_PALETTE_GAP") ++gap;
    const auto picture = test_support::PictureFor(folder, reference.Texture(gap), 1);
    const auto in = folder / "in";
    std::filesystem::create_directories(in);
    std::filesystem::copy_file(picture, in / "P8_PALETTE_GAP.png");
    ASSERT_TRUE(reference.session.ImportFile(gap, picture, {}).Done());
    ASSERT_EQ(reference.session.SaveFile(folder / "reference-saved.bin").outcome, Outcome::kDone);
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      OpenedPack pack(table.layout, folder, "pack.bin");
      ASSERT_TRUE(way.import(pack.session, gap, in, picture));
      const CommandResult saved = pack.session.SaveFile(folder / "saved.bin");
      ASSERT_EQ(saved.outcome, Outcome::kDone) << saved.message.English();
      EXPECT_EQ(ReadFileBytes(folder / "saved.bin"), ReadFileBytes(folder / "reference-saved.bin"));
    }
  }
}

// Asks to stop once the status names the file it waits for.
class StopAtStatus : public test_support::FakeReporter {
 public:
  explicit StopAtStatus(std::string status) : status_(std::move(status)) {}
  bool CancelRequested() override {
    return std::find(statuses.begin(), statuses.end(), status_) != statuses.end();
  }

 private:
  std::string status_;
};

TEST(ImportAllStop, StopsAtTheFirstConversionFromTheFileAskedAtAndKeepsWhatCameBefore) {
  struct Case {
    std::int64_t askedAt;  // the file (from 1) whose status is showing when the user asks
    std::vector<std::string> lines;
    std::int64_t notTried;
  };
  // The third file names no texture: a stop asked there ends at the fourth.
  const Case cases[] = {
      {1, {}, 4},
      {2, {"a (22220001).png: imported"}, 3},
      {3, {"a (22220001).png: imported", "b (22220004).png: imported", "c.png: skipped: no such texture"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.askedAt);
    TempFolder folder;
    const auto in = folder / "in";
    std::filesystem::create_directories(in);
    Write(in / "a (22220001).png", PngOf(32, 32));
    Write(in / "b (22220004).png", PngOf(16, 16));
    Write(in / "c.png", PngOf(4, 4));
    Write(in / "d (22220008).png", PngOf(4, 2, AlphaCase::kOpaque, true));
    const auto path = folder / "pack.bin";
    WriteOutputFile(path, test_support::PackBytes(test_support::SamplePack(
                              test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz)));
    StopAtStatus reporter(English(msg::ImportingFile(c.askedAt, 4)));
    Session session(reporter);
    ASSERT_TRUE(session.OpenFile(path).Done());
    const ByteArray blockBefore = session.CurrentFile()->GetTexture(7).GetCmpData();

    const ImportAllReport report = session.ImportAll(in, {});
    std::vector<std::string> lines;
    for (const ImportAllEntry& entry : report.entries) lines.push_back(entry.line.English());
    EXPECT_EQ(lines, c.lines);
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.notTried, c.notTried);
    EXPECT_EQ(session.IsChanged(0), c.askedAt > 1);
    EXPECT_EQ(session.IsChanged(3), c.askedAt > 2);
    // The file stopped in, and those after it, changed nothing.
    EXPECT_FALSE(session.IsChanged(7));
    EXPECT_FALSE(session.CurrentFile()->GetTexture(7).DataIsDecompressed);
    EXPECT_EQ(session.CurrentFile()->GetTexture(7).GetCmpData(), blockBefore);
    EXPECT_TRUE(reporter.messages.empty());
  }
}

}  // namespace
}  // namespace quillet
