/*
 * Opens packs through a Session and checks what it reports: outcome, status lines, messages and
 * caption. Packs are built in memory, written to a temporary folder and opened from there, while a
 * FakeReporter records the statuses and messages. Two small builders make files that begin as
 * packs do and must still be refused. The refusal cases share one session, so its recorder is
 * cleared before each open.
 */
#include <gtest/gtest.h>

#include "commands/texts/messages.h"
#include "sample_packs.h"
#include "session_test_util.h"

namespace quillet {
namespace {

using test_support::FakeReporter;
using test_support::TempFolder;

// The platform number comes first in the innermost chunk, so a file made with -7 is refused for
// that number, not as a file of another type.
ByteArray PackOfPlatform(std::int32_t platform) {
  test_support::ChunkBuilder b;
  b.Begin(0xB3300000);
  b.Begin(0xB3310000);
  b.Begin(0x33310001);
  b.I32(platform);
  b.Fill(0, 120);
  b.End();
  b.End();
  b.End();
  return b.Take();
}

ByteArray EmptyRoot() {
  test_support::ChunkBuilder b;
  b.Header(0xB3300000, 0);
  return b.Take();
}

TEST(OpenFile, ListsThePackAndShowsItsFacts) {
  TempFolder folder;
  const auto path = folder / "GLOBAL.BIN";
  WriteOutputFile(path, test_support::PackBytes(test_support::SamplePack(test_support::kPlatformPc5,
                                                                         test_support::Storage::kAffix)));
  FakeReporter reporter;
  Session session(reporter);
  EXPECT_EQ(session.Caption(), "Quillet");

  EXPECT_EQ(session.OpenFile(path).outcome, Outcome::kDone);
  // The whole list is compared: an extra status, or the two in another order, fails.
  EXPECT_EQ(reporter.statuses,
            (std::vector<std::string>{"Loading...", "Textures: 9   Platform: PC (NFS U2/MW)"}));
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(session.Caption(), "Quillet - [GLOBAL.BIN]");
  EXPECT_EQ(session.CurrentFile()->OriginalFilename, path);
}

TEST(OpenFile, MarksTexturesOfUnknownFormat) {
  TempFolder folder;
  test_support::OpenedPack pack(
      test_support::SamplePack(test_support::kPlatformXbox, test_support::Storage::kPlain), folder);
  const CTpkFile& file = pack.File();
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    // Checked both ways: ODD_FORMAT left unmarked fails, and so does a known format marked
    // unknown.
    EXPECT_EQ(file.GetTexture(i).FmtFormatUnknown, file.GetTexture(i).TexName == "ODD_FORMAT") << i;
  }
}

struct Refusal {
  const char* name;
  ByteArray bytes;  // nothing: no file at all
  std::string message;
  Icon icon;
};

TEST(OpenFile, FailuresKeepThePackThatWasOpen) {
  const Refusal refusals[] = {
      {"missing", {}, English(msg::kFileNotFound), Icon::Warning},
      {"dds", ByteArray{'D', 'D', 'S', ' ', 124, 0, 0, 0}, English(msg::kNotTextureFile), Icon::Warning},
      {"platform", PackOfPlatform(-7), English(msg::UnsupportedPlatform(-7)), Icon::Error},
      {"empty", EmptyRoot(), English(msg::kNoTextures), Icon::Warning},
  };
  TempFolder folder;
  test_support::OpenedPack pack(
      test_support::SamplePack(test_support::kPlatformPc4, test_support::Storage::kPlain), folder,
      "first.bin");
  const CTpkFile* first = pack.session.CurrentFile();
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const auto path = folder / (std::string(refusal.name) + ".bin");
    // The "missing" case has no bytes, so its path is never created and the open finds no file.
    if (!refusal.bytes.empty()) WriteOutputFile(path, refusal.bytes);
    pack.reporter.Clear();

    EXPECT_NE(pack.session.OpenFile(path).outcome, Outcome::kDone);
    ASSERT_EQ(pack.reporter.messages.size(), 1u);
    EXPECT_EQ(pack.reporter.messages[0].text, refusal.message);
    EXPECT_EQ(pack.reporter.messages[0].icon, refusal.icon);
    EXPECT_EQ(pack.reporter.statuses.back(), "");
    // The same object, not merely an equal pack: a failed open must not replace or reload it.
    EXPECT_EQ(pack.session.CurrentFile(), first);
    EXPECT_EQ(pack.session.Caption(), "Quillet - [first.bin]");
  }
}

}  // namespace
}  // namespace quillet
