// Start-up: the codec check, the command line, and the order of the windows.
#include "app/startup.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>

#include "app/window_style.h"
#include "commands/texts/messages.h"
#include "gui_test_support.h"
#include "pack/codec_glue.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

bool Unavailable() { return false; }
bool Available() { return true; }

TEST(CodecCheck, MissingLibraryShowsTheErrorBeforeAnyWindow) {
  FakeDialogs dialogs;
  EXPECT_FALSE(app::CodecLibraryReady(dialogs, &Unavailable));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Could not find supporting file " + CodecLibraryFileName() +
                ".\n(Did you extract ALL the files properly before running this program?)");
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
  EXPECT_EQ(dialogs.messages[0].owner, nullptr);
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
  EXPECT_TRUE(app::CodecLibraryReady(dialogs, &Available));
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A font whose face the system lacks becomes one of the window faces it has;
// one it has stays as it is.
TEST(WindowFont, AFaceTheSystemLacksIsReplacedByOneItHas) {
  QFont missing(QStringLiteral("No Such Face Anywhere"), 8);
  const QFont drawable = app::DrawableFont(missing);
  if (drawable.families() == missing.families()) GTEST_SKIP() << "the system has none of the window faces";
  EXPECT_EQ(QFontInfo(drawable).family(), drawable.family());
  EXPECT_EQ(drawable.pointSizeF(), 8);
  EXPECT_EQ(app::DrawableFont(drawable), drawable);
}

TEST(CommandLine, ArgumentsAreJoinedAsThePath) {
#ifdef _WIN32
  // There the path comes from the process's own wide command line, which a
  // test cannot set; the run of quillet.exe under wine opens a pack by it.
  GTEST_SKIP() << "the arguments come from the process's command line";
#endif
  char program[] = "quillet";
  char first[] = "/tmp/my";
  char second[] = "pack.bin";
  char* one[] = {program, nullptr};
  char* three[] = {program, first, second, nullptr};
  EXPECT_EQ(app::CommandLinePath(1, one), std::nullopt);
  EXPECT_EQ(app::CommandLinePath(3, three), std::filesystem::path("/tmp/my pack.bin"));
}

using StartWindows = MainWindowTest;

TEST_F(StartWindows, PackOpensOnlyAfterTheAgreementClosed) {
  const auto path =
      WritePack(test_support::SamplePack(test_support::kPlatformPc4, test_support::Storage::kPlain), "b.bin");
  bool fileOpenDuringAgreement = true;
  bool mainShownDuringAgreement = false;
  dialogs_.onModal = [&](QDialog& dialog) {
    fileOpenDuringAgreement = window_.CurrentSession().CurrentFile() != nullptr;
    mainShownDuringAgreement = window_.isVisible();
    EXPECT_EQ(dialog.parentWidget(), &window_);
    return 0;
  };
  EXPECT_TRUE(app::ShowWindows(window_, path));
  EXPECT_EQ(dialogs_.modalWindows, (std::vector<QString>{"frmAgreement"}));
  EXPECT_FALSE(fileOpenDuringAgreement);
  EXPECT_TRUE(mainShownDuringAgreement);
  EXPECT_EQ(Caption(), "Quillet - [b.bin]");
}

// A window larger than the screen (a size kept at a smaller display scaling)
// opens whole, in the middle of the screen.
TEST_F(StartWindows, TheWindowOpensFittedToTheScreen) {
  stored_.Set("5", "True");
  const QRect available = window_.screen()->availableGeometry();
  window_.resize(available.size() * 2);
  EXPECT_TRUE(app::ShowWindows(window_, std::nullopt));
  EXPECT_LE(window_.frameGeometry().width(), available.width());
  EXPECT_LE(window_.frameGeometry().height(), available.height());
  EXPECT_TRUE(available.contains(window_.frameGeometry().center()));
}

TEST_F(StartWindows, AgreedBeforeSkipsTheAgreement) {
  stored_.Set("5", "True");
  EXPECT_TRUE(app::ShowWindows(window_, std::nullopt));
  EXPECT_TRUE(dialogs_.modalWindows.empty());
  EXPECT_EQ(Caption(), "Quillet");
}

TEST_F(StartWindows, ExitInTheAgreementOpensNothing) {
  const auto path =
      WritePack(test_support::SamplePack(test_support::kPlatformPc4, test_support::Storage::kPlain));
  dialogs_.onModal = [](QDialog& dialog) {
    dialog.findChild<QPushButton*>("cmdExit")->click();
    return dialog.result();
  };
  EXPECT_FALSE(app::ShowWindows(window_, path));
  EXPECT_EQ(window_.CurrentSession().CurrentFile(), nullptr);
}

TEST_F(StartWindows, UnopenablePackLeavesTheWindowEmpty) {
  EXPECT_TRUE(app::ShowWindows(window_, folder_ / "missing.bin"));
  EXPECT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(Caption(), "Quillet");
  EXPECT_FALSE(window_.findChild<QAction*>("mnuTexExport")->isEnabled());
}

}  // namespace
}  // namespace quillet::test_support
