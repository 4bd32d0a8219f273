// The main window: its menus, layout, opening packs and what it enables.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <map>

#include "app/dialogs/about_window.h"
#include "app/list/texture_list_model.h"
#include "app/texts/app_texts.h"
#include "app/version_text.h"
#include "commands/texts/messages.h"
#include "gui_test_support.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

using test_support::Storage;

// Drives the main window through its menus, list and keys, with scripted dialogs in place of real
// ones, and checks what the user would see. A test queues file answers in dialogs_.answers,
// triggers a command by its object name with Run, then reads back dialogs_.requests,
// dialogs_.messages and statuses_. Answers must be queued before Run, because the command asks for
// them while it runs. The Open helper loads a pack as setup, and the tests expect statuses_ to be
// empty after it. Derived fixtures add the preview edition, or a shown and active window for
// keyboard tests.
const char* const kPackCommands[] = {
    "mnuFileSave",  "mnuFileSaveAs",   "mnuTexExport",      "mnuTexExportAll",  "mnuTexExportAllPng",
    "mnuTexImport", "mnuTexImportAll", "mnuToolFixPalette", "mnuToolExportBMP", "mnuTexPreview"};
// Enabled with no pack open, in contrast to kPackCommands.
const char* const kAlwaysOn[] = {"mnuFileOpen", "mnuFileExit", "mnuHelpAbout"};

// Every menu's items as "caption|shortcut", "-" for a separator.
std::vector<std::string> MenuItems(QMenu& menu) {
  // An item without a shortcut keeps its trailing bar, as in "&About|", so a shortcut gained by
  // accident fails the comparison. Shortcuts are written in Qt's portable form, which does not
  // change with the system's language.
  std::vector<std::string> items;
  for (const QAction* action : menu.actions()) {
    items.push_back(action->isSeparator()
                        ? "-"
                        : action->text().toStdString() + "|" + action->shortcut().toString().toStdString());
  }
  return items;
}

using MainWindowMenus = MainWindowTest;

// The access key of a caption ("Save &As": 'a'), or 0 when it has none.
char AccessKey(const QString& caption) {
  // Lower case makes "&File" and "o&f" clash, as they would on the keyboard. An ampersand at the
  // very end marks no character and counts as no key.
  const qsizetype at = caption.indexOf(QLatin1Char('&'));
  if (at < 0 || at + 1 >= caption.size()) return 0;
  return static_cast<char>(caption.at(at + 1).toLower().toLatin1());
}

// Each key opens one menu of the bar, and picks one item of a menu: Alt+T
// does not open Texture and Tools in turn.
void ExpectUniqueAccessKeys(const QList<QAction*>& actions, const std::string& where) {
  // Maps each key to the caption that took it first. A later emplace leaves that entry alone, so a
  // failure names both captions.
  std::map<char, std::string> taken;
  for (const QAction* action : actions) {
    // Hidden entries cannot be reached by key and so may share one: "&Hacker" and "&Help" both use
    // 'h', which passes because the Hacker menu is invisible.
    if (!action->isVisible() || action->isSeparator()) continue;
    const char key = AccessKey(action->text());
    if (key == 0) continue;
    const auto [it, fresh] = taken.emplace(key, action->text().toStdString());
    EXPECT_TRUE(fresh) << where << ": " << it->second << " and " << action->text().toStdString();
  }
}

TEST_F(MainWindowMenus, AccessKeysAreUniqueInTheBarAndInEachMenu) {
  // Both editions are checked because the preview one has an extra View menu whose key must not
  // clash either.
  for (const bool withPreview : {false, true}) {
    app::MainWindow window(dialogs_, app::Edition{withPreview});
    ExpectUniqueAccessKeys(window.menuBar()->actions(), "menu bar");
    // The search for child menus is recursive, so nested menus would be checked as well. Each menu
    // has its own set of keys; 'e' may serve in both File and Texture.
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
      ExpectUniqueAccessKeys(menu->actions(), menu->objectName().toStdString());
    }
  }
}

TEST_F(MainWindowMenus, HoldTheirItemsAccessKeysAndShortcuts) {
  std::vector<std::string> titles;
  // The bar lists its hidden actions too, which is why "&Hacker" is expected here although the
  // user never sees it.
  for (const QAction* menu : window_.menuBar()->actions()) titles.push_back(menu->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Texture", "T&ools", "&Hacker", "&Help"}));

  // Looks menus up by object name, so captions can change without breaking the lookup. The whole
  // list is compared, which fixes the order of items and separators too.
  const auto items = [&](const char* name) { return MenuItems(*window_.findChild<QMenu*>(name)); };
  EXPECT_EQ(items("mnuFile"), (std::vector<std::string>{
                                  "&New Pack Like...|Ctrl+N", "&Open|Ctrl+O", "Open &Recent|", "&Save|Ctrl+S",
                                  "Save &As|", "-", "&Compare with...|", "&End Comparison|", "-",
                                  "Apply &Mod...|", "Pack &Properties...|", "-", "E&xit|"}));
  EXPECT_EQ(items("mnuEdit"),
            (std::vector<std::string>{"&Undo|Ctrl+Z", "&Redo|Ctrl+Y", "-", "&Preferences...|"}));
  EXPECT_EQ(items("mnuTex"), (std::vector<std::string>{"&Export|Ctrl+E",
                                                       "Export &All|Ctrl+A",
                                                       "Export All as P&NG...|",
                                                       "-",
                                                       "&Import|Ctrl+I",
                                                       "Import All from &Folder...|",
                                                       "Edit in E&xternal Editor...|Ctrl+Shift+E",
                                                       "&Revert|",
                                                       "-",
                                                       "Add from Pic&ture...|",
                                                       "&Duplicate...|",
                                                       "&Copy from Another Pack...|",
                                                       "Rena&me|F2",
                                                       "Remo&ve|Del",
                                                       "Move &Up|Alt+Up",
                                                       "Move Do&wn|Alt+Down",
                                                       "-",
                                                       "Ma&ke Mod from Changes...|",
                                                       "-",
                                                       "&Preview|F5"}));
  EXPECT_EQ(items("mnuTool"),
            (std::vector<std::string>{"&Fix Palette (Red <-> Blue)|", "&Export as BMP (A8R8G8B8/P8)|", "-",
                                      "Game Folder &Mods...|"}));
  EXPECT_EQ(items("mnuHacker"), (std::vector<std::string>{"Process|"}));
  EXPECT_EQ(items("mnuHelp"), (std::vector<std::string>{"&About|"}));
}

// Hiding the menu alone would not be enough: its action must be disabled as well, and triggering
// its item must bring up no message.
TEST_F(MainWindowMenus, HackerMenuIsHiddenAndDisabled) {
  QAction* hacker = window_.findChild<QMenu*>("mnuHacker")->menuAction();
  EXPECT_FALSE(hacker->isVisible());
  EXPECT_FALSE(hacker->isEnabled());
  Run("mnuHackerProcess");  // does nothing
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(MainWindowMenus, WithoutPackOnlyOpenExitAndAboutAreEnabled) {
  EXPECT_EQ(Caption(), "Quillet");
  // The name is streamed into the failure text, since otherwise a failure in the loop would not
  // tell which command was wrong.
  for (const char* name : kPackCommands) EXPECT_FALSE(Action(name)->isEnabled()) << name;
  for (const char* name : kAlwaysOn) EXPECT_TRUE(Action(name)->isEnabled()) << name;
  EXPECT_EQ(window_.Status().Text(), "");
}

TEST_F(MainWindowMenus, FirstSizeShowsTheSixColumnsAndTwentyRows) {
  test_support::PackLayout layout;
  // Thirty rows are more than the 24 allowed below, and row 0 has to exist for its height to be
  // measured.
  for (int i = 0; i < 30; ++i) {
    layout.textures.push_back(test_support::MakeTexture("T" + std::to_string(i),
                                                        0x100u + static_cast<std::uint32_t>(i),
                                                        test_support::PixelFormat::kA8R8G8B8, 4, 4));
  }
  Open(WritePack(layout));
  window_.show();
  // The list gets its final size once the window is on screen, so measuring before this would test
  // a provisional layout.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  const QHeaderView& header = *List().header();
  // All six columns together must fit the visible width, so no sideways scrolling is needed.
  EXPECT_LE(header.length(), List().viewport()->width());
  // Bounds are in row heights, not pixels, to hold for different fonts. With rows 18 pixels high,
  // the viewport may be 360 to 432 pixels high.
  EXPECT_GE(List().viewport()->height(), 20 * List().sizeHintForRow(0));
  EXPECT_LE(List().viewport()->height(), 24 * List().sizeHintForRow(0));
  EXPECT_TRUE(List().alternatingRowColors());
}

TEST_F(MainWindowMenus, ColumnsAndHeadings) {
  const QHeaderView& header = *List().header();
  // Minimum widths in pixels, in column order; together they come to 439.
  const int widths[] = {33, 153, 80, 53, 53, 67};
  const char* headings[] = {"#", "Name", "Hash", "Width", "Height", "Format"};
  for (int column = 0; column < 6; ++column) {
    // Wider only where its heading needs it (the fonts of another system).
    EXPECT_EQ(header.sectionSize(column), std::max(widths[column], header.sectionSizeHint(column))) << column;
    EXPECT_EQ(List().model()->headerData(column, Qt::Horizontal).toString(), headings[column]);
    // The value may hold vertical flags besides the horizontal one, so the right-aligned bit is
    // masked out instead of comparing the whole number. The columns with right-aligned headings
    // are "#", "Width" and "Height".
    const auto alignment = List().model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    EXPECT_EQ((alignment & Qt::AlignRight) != 0, column == 0 || column == 3 || column == 4) << column;
  }
}

// Packs of more than 999 textures are common: the "#" column shows every
// number whole, right-aligned, sorting as numbers, in a column wide enough.
TEST_F(MainWindowMenus, NumberColumnShowsWholeNumbersFrom1000On) {
  test_support::PackLayout layout;
  // Goes just past the step from three digits to four: index 998 shows 999 and index 999 shows
  // 1000.
  for (int i = 0; i < 1003; ++i) {
    layout.textures.push_back(test_support::MakeTexture("T" + std::to_string(i),
                                                        0x1000u + static_cast<std::uint32_t>(i),
                                                        test_support::PixelFormat::kDxt1, 4, 4));
  }
  Open(WritePack(layout));
  // Numbers are padded with spaces to a common width. Here that is four characters, while the
  // packs of 9 and 12 textures in other tests get three, as in "  1" and " 12".
  const std::vector<std::string> numbers = Column(0);
  EXPECT_EQ(numbers[0], "   1");
  EXPECT_EQ(numbers[998], " 999");
  EXPECT_EQ(numbers[999], "1000");
  EXPECT_EQ(numbers[1002], "1003");
  // The column must be strictly wider than the bare text, since a cell also needs some margin
  // around it.
  const int needed = List().fontMetrics().horizontalAdvance("1003");
  EXPECT_GT(List().header()->sectionSize(0), needed);
  // The signal is emitted directly, so the window need not be shown. The first click sorts
  // ascending and the second reverses it. Sorted as unpadded text, "999" would come first instead
  // of "1003".
  emit List().header()->sectionClicked(0);
  emit List().header()->sectionClicked(0);  // descending
  EXPECT_EQ(Column(0).front(), "1003");
}

using MainWindowOpen = MainWindowTest;

TEST_F(MainWindowOpen, ListsThePackAndEnablesItsCommands) {
  // Before a pack is open the empty list says how to open one.
  auto* hint = window_.findChild<QLabel*>("lblEmptyList");
  // Stops the test here if the label is missing, because the next lines dereference it.
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text().toStdString(), app::text::kEmptyListHint);
  // The window is never shown in this test, so isVisible() would be false in either case.
  // isHidden() tells whether the label itself was hidden.
  EXPECT_FALSE(hint->isHidden());
  const auto path = WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed));
  // The fake dialog takes this path as the user's choice as soon as the command asks for a file.
  dialogs_.answers.push_back(path);
  Run("mnuFileOpen");
  EXPECT_TRUE(hint->isHidden());

  ASSERT_EQ(dialogs_.requests.size(), 1u);
  const FakeDialogs::Request& request = dialogs_.requests[0];
  EXPECT_EQ(request.kind, "open");
  EXPECT_EQ(request.title, "Open");
  // Two semicolons separate the filters in Qt's file dialog format.
  EXPECT_EQ(request.filter, "NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk);;All files (*)");
  EXPECT_EQ(request.defaultExtension, "bin");
  EXPECT_EQ(request.proposedName, "");
  // Three texts in order: loading, the facts of the pack, then empty once the command is done. The
  // facts stay readable through Facts() afterwards.
  EXPECT_EQ(statuses_,
            (std::vector<std::string>{English(msg::kLoading), "Textures: 9   Platform: PC (NFS U2/MW)", ""}));
  EXPECT_EQ(window_.Status().Facts(), "Textures: 9   Platform: PC (NFS U2/MW)");
  EXPECT_EQ(Caption(), "Quillet - [pack.bin]");
  EXPECT_EQ(Column(0).front(), "  1");
  EXPECT_EQ(Column(1).front(), "DXT1_CHECKER");
  EXPECT_EQ(Column(2).front(), "22220001");
  // Sizes are padded to four characters, so 32 gets two leading spaces.
  EXPECT_EQ(Column(3).front(), "  32");
  EXPECT_EQ(Column(5)[1], "DXT1 (A)");
  EXPECT_EQ(window_.SelectedTexture(), 0);  // the first row is selected
  for (const char* name : kPackCommands) {
    // Compares both ways: the other pack commands must be on, and mnuTexPreview must stay off,
    // because this edition has no preview even with a pack open.
    EXPECT_EQ(Action(name)->isEnabled(), std::string(name) != "mnuTexPreview") << name;
  }
}

TEST_F(MainWindowOpen, RowsCarryKeysInHexadecimal) {
  test_support::PackLayout layout;
  for (int i = 0; i < 12; ++i) {
    layout.textures.push_back(test_support::MakeTexture("T" + std::to_string(i),
                                                        0x100u + static_cast<std::uint32_t>(i),
                                                        test_support::PixelFormat::kA8R8G8B8, 4, 4));
  }
  // The largest 32-bit hash, to show that it is listed as eight unsigned digits and not as a
  // negative number.
  layout.textures[11].hash = 0xFFFFFFFFu;
  Open(WritePack(layout));
  const QAbstractItemModel& model = *List().model();
  ASSERT_EQ(model.rowCount(), 12);
  EXPECT_EQ(model.index(9, 0).data(app::TextureListModel::kKeyRole).toString(), "H9");
  // The key is "H" and the zero-based index in hexadecimal, so index 11 gives "HB", while the "#"
  // column counts from one and shows 12 for the same row.
  EXPECT_EQ(model.index(11, 0).data(app::TextureListModel::kKeyRole).toString(), "HB");
  EXPECT_EQ(Column(0)[11], " 12");
  EXPECT_EQ(Column(2)[11], "FFFFFFFF");
}

TEST_F(MainWindowOpen, FailedOpenKeepsThePreviousPack) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain)));
  // Caption and names are noted before the failing open, to compare with what is left after it.
  const std::string caption = Caption();
  const std::vector<std::string> names = Column(1);

  // Sixty-four equal bytes, which do not form a pack, so loading starts and then fails.
  WriteOutputFile(folder_ / "damaged.bin", ByteArray(64, 0x5A));
  dialogs_.answers.push_back(folder_ / "damaged.bin");
  Run("mnuFileOpen");
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].owner, &window_);
  // No facts text appears between the two: the load failed before there was anything to announce,
  // and the loading text is still cleared.
  EXPECT_EQ(statuses_, (std::vector<std::string>{English(msg::kLoading), ""}));
  EXPECT_EQ(Caption(), caption);
  EXPECT_EQ(Column(1), names);
  for (const char* name : {"mnuFileSave", "mnuTexExport", "mnuToolExportBMP"})
    EXPECT_TRUE(Action(name)->isEnabled());
}

TEST_F(MainWindowOpen, PackWithoutTexturesIsRefusedAndThePreviousStays) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain)));
  test_support::PackLayout empty;
  // Written under its own name, because the default "pack.bin" would overwrite the file of the
  // pack already open.
  dialogs_.answers.push_back(WritePack(empty, "empty.bin"));
  Run("mnuFileOpen");
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text, msg::kNoTextures);
  EXPECT_EQ(dialogs_.messages[0].icon, Icon::Warning);
  EXPECT_EQ(window_.Status().Text(), "");
  EXPECT_EQ(Caption(), "Quillet - [pack.bin]");
  // Five is the number of textures in the Xbox sample, so the list still shows the first pack.
  EXPECT_EQ(List().model()->rowCount(), 5);
}

TEST_F(MainWindowOpen, CancelledDialogChangesNothing) {
  // With no answer queued the fake dialog acts as cancelled. The request is still recorded, but
  // the loading text must not appear, as no file was chosen.
  Run("mnuFileOpen");
  EXPECT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_TRUE(statuses_.empty());
  EXPECT_EQ(Caption(), "Quillet");
}

TEST_F(MainWindowOpen, SecondPackReplacesTheFirst) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), "first.bin"));
  Open(WritePack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kCompressed), "second.bin"));
  EXPECT_EQ(Caption(), "Quillet - [second.bin]");
  EXPECT_EQ(List().model()->rowCount(), 5);
  EXPECT_EQ(window_.Status().Facts(), "Textures: 5   Platform: XBOX (NFSU)");
}

TEST_F(MainWindowOpen, ExitEndsTheProgram) {
  // Shown first, since otherwise the check that the window is no longer visible would pass without
  // the exit closing anything.
  window_.show();
  Run("mnuFileExit");
  EXPECT_EQ(dialogs_.endProgramCalls, 1);
  EXPECT_FALSE(window_.isVisible());
}

// The edition with the preview, with and without a preview port.
class PreviewEdition : public MainWindowTest {
 protected:
  // Passing true chooses the edition with the preview, but the window has no port until a test
  // calls SetPreview.
  PreviewEdition() : MainWindowTest(true) {}
  // Names of the textures previewed, in order. It lives in the fixture because the window takes
  // ownership of the FakePreview that fills it.
  std::vector<std::string> shown_;
};

TEST_F(PreviewEdition, ViewMenuDrawsThroughThePortOnly) {
  std::vector<std::string> titles;
  for (const QAction* menu : window_.menuBar()->actions()) titles.push_back(menu->text().toStdString());
  EXPECT_EQ(titles,
            (std::vector<std::string>{"&File", "&Edit", "&Texture", "&View", "T&ools", "&Hacker", "&Help"}));
  EXPECT_EQ(MenuItems(*window_.findChild<QMenu*>("mnuView")),
            (std::vector<std::string>{"&Thumbnails|", "Texture &Panel|"}));
  EXPECT_FALSE(Action("mnuViewThumbnails")->isEnabled());
  // The texture panel does not exist until a port is set, so code that uses Panel() must expect
  // null.
  EXPECT_EQ(window_.Panel(), nullptr);
  window_.SetPreview(std::make_unique<FakePreview>(shown_));
  EXPECT_TRUE(Action("mnuViewThumbnails")->isEnabled());
  EXPECT_NE(window_.Panel(), nullptr);
}

TEST_F(PreviewEdition, PreviewIsEnabledOnlyWithAPort) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed)));
  EXPECT_FALSE(Action("mnuTexPreview")->isEnabled());
  // The port arrives after the pack here, so SetPreview itself has to refresh the enabled state;
  // the next test uses the opposite order.
  window_.SetPreview(std::make_unique<FakePreview>(shown_));
  EXPECT_TRUE(Action("mnuTexPreview")->isEnabled());
}

TEST_F(PreviewEdition, PreviewShowsTheSelectedTextureAndKeepsItsBlock) {
  window_.SetPreview(std::make_unique<FakePreview>(shown_));
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed)));
  SelectName("DXT3");
  Run("mnuTexPreview");
  EXPECT_EQ(shown_, (std::vector<std::string>{"DXT3"}));
  // The pack's own block must stay compressed: a preview that unpacked it in place would change
  // the loaded pack merely by looking at it.
  EXPECT_FALSE(Texture(3).DataIsDecompressed);
  EXPECT_TRUE(statuses_.empty());  // decoded beside the pack, which shows nothing

  const QModelIndex row = List().model()->index(5, 1);
  // The emitted signal moves no selection, as a real click would, so the row is made current
  // first.
  List().setCurrentIndex(row);
  emit List().doubleClicked(row);
  EXPECT_EQ(shown_.back(), Column(1)[5]);
}

TEST_F(PreviewEdition, UnknownFormatIsNotPreviewed) {
  window_.SetPreview(std::make_unique<FakePreview>(shown_));
  Open(WritePack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain)));
  SelectName("ODD_FORMAT");
  EXPECT_EQ(Column(5)[4], "Unknown");
  // The command still runs for such a texture and answers with a message; the port must not be
  // called.
  Run("mnuTexPreview");
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(dialogs_.MessageTexts(), (std::vector<std::string>{English(msg::kPreviewUnknownFormat)}));
}

TEST_F(PreviewEdition, AboutShowsTheVersionWithDx) {
  // This build's version, as the About window writes it ("0.1.000.DX").
  EXPECT_EQ(AboutVersionLabel(), "Version " + app::VersionText(QUILLET_VERSION_MAJOR, QUILLET_VERSION_MINOR,
                                                               QUILLET_VERSION_PATCH, true));
  // Reading the label opened the About window, and it must be the one modal window that came up.
  EXPECT_EQ(dialogs_.modalWindows, (std::vector<QString>{"frmAbout"}));
}

using LiteEdition = MainWindowTest;

TEST_F(LiteEdition, AboutShowsTheVersionWithoutDx) {
  EXPECT_EQ(AboutVersionLabel(), "Version " + app::VersionText(QUILLET_VERSION_MAJOR, QUILLET_VERSION_MINOR,
                                                               QUILLET_VERSION_PATCH, false));
}

TEST_F(LiteEdition, AgreementExitFromAboutEndsTheProgram) {
  // Called for each modal dialog, and re-entered here: clicking cmdAgree in frmAbout opens
  // frmAgreement, whose call clicks cmdExit and returns before the first click does. The result is
  // therefore read after the click, when the inner dialog has finished.
  dialogs_.onModal = [&](QDialog& dialog) {
    if (dialog.objectName() == "frmAbout") {
      dialog.findChild<QPushButton*>("cmdAgree")->click();
      return dialog.result();
    }
    dialog.findChild<QPushButton*>("cmdExit")->click();
    return dialog.result();
  };
  Run("mnuHelpAbout");
  EXPECT_EQ(dialogs_.modalWindows, (std::vector<QString>{"frmAbout", "frmAgreement"}));
  // Exactly once, although two nested dialogs close on the way out.
  EXPECT_EQ(dialogs_.endProgramCalls, 1);
}

// A double click on a row as the window system delivers it: a click, then
// the second press as a double click.
void DoubleClick(QTreeView& list, int row) {
  // Item views receive mouse events on their viewport, and visualRect gives positions in its
  // coordinates, so the events are sent there and not to the list.
  QWidget* viewport = list.viewport();
  const QPoint point = list.visualRect(list.model()->index(row, 1)).center();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
  QMouseEvent second(QEvent::MouseButtonDblClick, point, viewport->mapToGlobal(point), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  // Sent synchronously, so the list has handled the double click on return. sendEvent does not
  // take ownership, which allows the event to live on the stack.
  QApplication::sendEvent(viewport, &second);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
}

// Keys reach the menu items through the active window.
class MainWindowKeys : public MainWindowTest {
 protected:
  // Shortcuts are matched in the active window, so tests must not send keys before it is active.
  // EXPECT is used because GoogleTest's ASSERT macros return from the function and cannot be used
  // in a constructor.
  explicit MainWindowKeys(bool withPreview = false) : MainWindowTest(withPreview) {
    window_.show();
    window_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    List().setFocus();
  }
};

TEST_F(MainWindowKeys, ShortcutsRunTheirCommands) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain)));
  // No answers are queued, so each dialog is cancelled and the pack stays as it was for the next
  // case. The recorded title shows which command ran.
  const std::pair<QKeyCombination, const char*> cases[] = {
      {Qt::CTRL | Qt::Key_O, "Open"},
      {Qt::CTRL | Qt::Key_E, "Export"},
      {Qt::CTRL | Qt::Key_A, "Select a folder to export to:"},
      {Qt::CTRL | Qt::Key_I, "Import"},
  };
  for (const auto& [keys, title] : cases) {
    // Cleared on each round so that a count of one proves this shortcut opened one dialog.
    dialogs_.requests.clear();
    QTest::keyClick(&List(), keys.key(), keys.keyboardModifiers());
    ASSERT_EQ(dialogs_.requests.size(), 1u) << title;
    EXPECT_EQ(dialogs_.requests[0].title, title);
  }
  dialogs_.requests.clear();
  statuses_.clear();
  QTest::keyClick(&List(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs_.requests.empty());  // Save asks nothing
  // Must hold before statuses_[2] is read. The last text is compared by its beginning alone.
  ASSERT_EQ(statuses_.size(), 3u);
  EXPECT_EQ(statuses_[0], msg::kSaving);
  EXPECT_TRUE(statuses_[2].starts_with("Saved ")) << statuses_[2];
}

TEST_F(MainWindowKeys, F5AndDoubleClickDoNothingWithoutPreview) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed)));
  QTest::keyClick(&List(), Qt::Key_F5);
  DoubleClick(List(), 2);
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(statuses_.empty());
  // Also shows that the double click did not unpack the texture's data behind the scenes.
  EXPECT_FALSE(Texture(2).DataIsDecompressed);
}

class PreviewKeys : public MainWindowKeys {
 protected:
  // The base constructor has already shown and activated the window when the port is set. shown_
  // is constructed before this body runs, so the fake gets a live vector.
  PreviewKeys() : MainWindowKeys(true) { window_.SetPreview(std::make_unique<FakePreview>(shown_)); }
  std::vector<std::string> shown_;
};

TEST_F(PreviewKeys, F5AndDoubleClickPreview) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed)));
  QTest::keyClick(&List(), Qt::Key_F5);
  // F5 previews the first texture, because opening a pack selects its first row.
  EXPECT_EQ(shown_, (std::vector<std::string>{"DXT1_CHECKER"}));
  DoubleClick(List(), 2);
  // One new entry: the click and second press that make up a double click must not preview twice.
  EXPECT_EQ(shown_, (std::vector<std::string>{"DXT1_CHECKER", "DXT2_PREMULTIPLIED"}));
}

}  // namespace
}  // namespace quillet::test_support
