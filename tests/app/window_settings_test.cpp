// What the main window remembers for the next start: its size and place,
// the list's columns and sort, the recent packs and the dialogs' folders.
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "app/main_window/program_settings.h"
#include "app/main_window/window_placement.h"
#include "app/texts/app_texts.h"
#include "gui_test_support.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

using test_support::Storage;
using RememberedSettings = MainWindowTest;

TEST_F(RememberedSettings, AreRestoredOnTheNextStart) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  window_.resize(700, 500);
  List().header()->resizeSection(1, 211);
  emit List().header()->sectionClicked(2);
  emit List().header()->sectionClicked(2);  // hash, descending
  window_.close();

  FakeDialogs dialogs;
  app::MainWindow next(dialogs, app::Edition{false});
  EXPECT_EQ(next.size(), QSize(700, 500));
  QTreeView& list = *next.findChild<QTreeView*>("lv");
  EXPECT_EQ(list.header()->sectionSize(1), 211);
  EXPECT_EQ(list.header()->sortIndicatorSection(), 2);
  EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);
  next.OpenFile(WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed)));
  EXPECT_EQ(list.model()->index(0, 2).data().toString(), "A2220003");  // the largest hash first
}

// The size is kept in device-independent pixels and fitted to the screen: a
// window kept on a larger screen, or at a smaller display scaling, opens
// whole, with all its columns on the screen.
TEST_F(RememberedSettings, APlaceLargerThanTheScreenIsFittedToIt) {
  app::WindowState state;
  state.placement.frame = QRect(-300, 5000, 20000, 9000);
  app::WriteWindowState(state);
  FakeDialogs dialogs;
  app::MainWindow next(dialogs, app::Edition{false});
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(next.frameGeometry()))
      << next.frameGeometry().x() << "," << next.frameGeometry().y();
  EXPECT_LE(next.width(), available.width());
}

TEST(WindowPlacement, FitToScreenMovesThenShrinks) {
  const QRect screen(0, 0, 1920, 1040);
  const struct {
    QRect kept;
    QRect fitted;
  } cases[] = {
      {{100, 100, 800, 600}, {100, 100, 800, 600}},    // fits: unchanged
      {{1500, 900, 800, 600}, {1120, 440, 800, 600}},  // moved back on the screen
      {{-50, -20, 800, 600}, {0, 0, 800, 600}},        // off the top left
      {{0, 0, 2880, 1560}, {0, 0, 1920, 1040}},        // kept at 150 % on a screen at 100 %
      {{-4000, 200, 3000, 500}, {0, 200, 1920, 500}},  // wider, and off the left
  };
  for (const auto& c : cases) EXPECT_EQ(app::FitToScreen(c.kept, screen), c.fitted) << c.kept.x();
  EXPECT_EQ(app::FitToScreen(QRect(5, 5, 10, 10), QRect()), QRect(5, 5, 10, 10));  // no screen known
}

TEST_F(RememberedSettings, RecentPacksNewestFirstAtMostEight) {
  for (int i = 0; i < 10; ++i) {
    Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain),
                   "p" + std::to_string(i) + ".bin"));
  }
  Open(folder_ / "p3.bin");
  const QStringList recent = app::ReadRecentPacks();
  ASSERT_EQ(recent.size(), 8);
  EXPECT_TRUE(recent[0].endsWith("/p3.bin"));
  EXPECT_TRUE(recent[1].endsWith("/p9.bin"));
  EXPECT_TRUE(recent[7].endsWith("/p2.bin"));

  // The menu lists them; a missing one leaves the list when chosen.
  QMenu& menu = *window_.findChild<QMenu*>("mnuFileRecent");
  emit menu.aboutToShow();
  ASSERT_EQ(menu.actions().size(), 8);
  EXPECT_EQ(menu.actions()[1]->text(), "&2 " + QDir::toNativeSeparators(recent[1]));
  std::filesystem::remove(folder_ / "p9.bin");
  menu.actions()[1]->trigger();
  // Why it did not open, naming the file and where to look.
  EXPECT_EQ(dialogs_.MessageTexts(),
            (std::vector<std::string>{
                app::Tr(app::text::kRecentPackGone).arg(QDir::toNativeSeparators(recent[1])).toStdString()}));
  EXPECT_EQ(Caption(), "Quillet - [p3.bin]");
  EXPECT_EQ(app::ReadRecentPacks().size(), 7);
  emit menu.aboutToShow();
  menu.actions()[1]->trigger();  // p8 now
  EXPECT_EQ(Caption(), "Quillet - [p8.bin]");
}

TEST_F(RememberedSettings, DialogsStartInThePackFolderThenInTheLastOneOfTheirKind) {
  std::filesystem::create_directories(folder_ / "packs");
  std::filesystem::create_directories(folder_ / "exports");
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed),
                 "packs/pack.bin"));
  SelectName("DXT3");
  dialogs_.answers = {folder_ / "exports" / "a.dds"};
  Run("mnuTexExport");
  dialogs_.answers = {std::nullopt};
  Run("mnuTexExport");
  Run("mnuToolExportBMP");  // refused before its dialog
  SelectName("P8_RINGS");
  Run("mnuToolExportBMP");
  dialogs_.saveAnswers.push_back(app::SaveAnswer::kDiscard);  // the exports decoded textures
  Run("mnuFileOpen");
  const QString packs = app::PathToQString(folder_ / "packs");
  const QString exports = app::PathToQString(folder_ / "exports");
  EXPECT_EQ(dialogs_.startFolders, (std::vector<QString>{packs, exports, packs, packs}));
}

// A pack named relative to the folder the program started in: the folder
// pickers start in its folder, named whole, then in the last folder chosen.
TEST_F(RememberedSettings, FolderPickersStartInTheWholePackFolderThenInTheLastFolder) {
  std::filesystem::create_directories(folder_ / "packs");
  std::filesystem::create_directories(folder_ / "exports");
  WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), "packs/pack.bin");
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(folder_ / "packs");
  Open("pack.bin");
  std::filesystem::current_path(started);
  dialogs_.answers = {folder_ / "exports"};
  Run("mnuTexExportAll");
  dialogs_.answers = {std::nullopt};
  Run("mnuTexImportAll");
  const QString packs = app::PathToQString(folder_ / "packs");
  const QString exports = QDir::toNativeSeparators(app::PathToQString(folder_ / "exports"));
  EXPECT_EQ(dialogs_.startFolders, (std::vector<QString>{packs, exports}));
}

}  // namespace
}  // namespace quillet::test_support
