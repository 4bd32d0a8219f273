// The file and folder dialogs as the programs show them, and the progress
// window.
#include "commands/texts/dialogs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressDialog>
#include <QStatusBar>

#include "app/dialogs/dialog_service.h"
#include "app/main_window/gui_reporter.h"
#include "app/main_window/status_panel.h"
#include "app/texts/app_texts.h"
#include "commands/texts/messages.h"
#include "gui_test_support.h"

namespace quillet::test_support {
namespace {

// One row of the table further down: the request and kind go into MakeFileDialog, and the
// remaining texts are what the dialog must report back. Open rows leave proposed empty, which
// matches an empty name box.
struct DialogCase {
  const char* name;
  FileDialogRequest request;
  app::FileDialogKind kind;
  const char* title;
  const char* filter;
  const char* suffix;
  const char* proposed;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing row by its name
// instead of dumping the bytes of the struct.
void PrintTo(const DialogCase& param, std::ostream* out) { *out << param.name; }

class FileDialogs : public ::testing::TestWithParam<DialogCase> {};

TEST_P(FileDialogs, CarryTitleFilterSuffixAndName) {
  const DialogCase& param = GetParam();
  const auto dialog = app::MakeFileDialog(nullptr, param.request, param.kind);
  // The kind settles two properties at once: an open dialog accepts just a file that exists, while
  // a save dialog takes any name, since the file may still have to be created.
  const bool open = param.kind == app::FileDialogKind::kOpen;
  EXPECT_EQ(dialog->windowTitle(), param.title);
  EXPECT_EQ(dialog->nameFilters().front(), param.filter);
  EXPECT_EQ(dialog->defaultSuffix(), param.suffix);
  EXPECT_EQ(dialog->acceptMode(), open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->fileMode(), open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  // The name as the dialog's own name box shows it.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // This is the object name of the line edit inside Qt's own widget dialog. A native dialog has no
  // such child, so the option above has to be set first, and a null result must stop the test
  // before the dereference.
  const auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), param.proposed);
}

// The lambda turns the first field into the test's suffix, so a row runs as
// Commands/FileDialogs.CarryTitleFilterSuffixAndName/SaveAs. GoogleTest needs these suffixes to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Commands, FileDialogs,
    ::testing::Values(DialogCase{"Open", dialogs::OpenPack(), app::FileDialogKind::kOpen, "Open",
                                 "NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk)", "bin", ""},
                      DialogCase{"SaveAs", dialogs::SavePackAs("PACK.bin"), app::FileDialogKind::kSave,
                                 "Save As", "NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk)", "bin",
                                 "PACK.bin"},
                      DialogCase{"Import", dialogs::ImportDds(), app::FileDialogKind::kOpen, "Import",
                                 "Images and DDS files (*.png *.tga *.bmp *.jpg *.jpeg *.dds)", "dds", ""},
                      DialogCase{"ExportPng", dialogs::ExportPng("SKY"), app::FileDialogKind::kSave, "Export",
                                 "PNG Images (*.png)", "png", "SKY.png"},
                      DialogCase{"Export", dialogs::ExportDds("SKY"), app::FileDialogKind::kSave, "Export",
                                 "DirectDraw Surfaces (*.dds)", "dds", "SKY.dds"},
                      DialogCase{"ExportBmp", dialogs::ExportBmp("SKY"), app::FileDialogKind::kSave, "Export",
                                 "Windows Bitmaps (*.bmp)", "bmp", "SKY.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileDialogs, OpenOffersAllFilesToo) {
  const auto dialog = app::MakeFileDialog(nullptr, dialogs::OpenPack(), app::FileDialogKind::kOpen);
  // The whole list is compared, so order counts too: Qt starts with the first filter selected.
  EXPECT_EQ(dialog->nameFilters(),
            (QStringList{"NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk)", "All files (*)"}));
}

TEST(FolderDialog, AsksForAFolderWithThePrompt) {
  const auto dialog = app::MakeFolderDialog(nullptr, app::Tr(app::text::kSelectExportFolder), {});
  EXPECT_EQ(dialog->windowTitle(), app::Tr(app::text::kSelectExportFolder));
  EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
  EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
}

TEST(QtFilter, AddsThePatternOnlyWhenTheNameLacksIt) {
  // Both calls pass the same title, pattern and extension, so just the filter's name can make the
  // difference: "Packs (*.bin)" already holds the pattern and comes back as it is, while "Packs"
  // gets " (*.bin)" appended.
  const TextTemplate open = QUILLET_TEXT("test", "Open");
  EXPECT_EQ(app::QtFilter({open, QUILLET_TEXT("test", "Packs (*.bin)"), "*.bin", "bin", {}}),
            "Packs (*.bin)");
  EXPECT_EQ(app::QtFilter({open, QUILLET_TEXT("test", "Packs"), "*.bin", "bin", {}}), "Packs (*.bin)");
}

}  // namespace
}  // namespace quillet::test_support

namespace quillet::test_support {
namespace {

// The progress window with Cancel says what the status bar says.
TEST(ProgressWindow, FollowsTheStatusText) {
  QMainWindow owner;
  app::StatusPanel status(*owner.statusBar());
  FakeDialogs dialogs;
  app::GuiReporter reporter(owner, dialogs, status);
  reporter.SetStatus(msg::ImportingFile(1, 3));
  reporter.SetProgress(1, 3);
  EXPECT_FALSE(reporter.CancelRequested());
  auto* window = owner.findChild<QProgressDialog*>("progress");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->labelText(), "Importing file 1 of 3...");
  reporter.SetStatus(msg::ImportingFile(2, 3));
  EXPECT_EQ(window->labelText(), "Importing file 2 of 3...");
  EXPECT_EQ(status.Text(), "Importing file 2 of 3...");
  // Zero of zero ends the progress. The window must be gone from its owner when the call returns,
  // as findChild would still find one that is merely hidden, and the pointer in window must not be
  // used after this.
  reporter.SetProgress(0, 0);
  EXPECT_EQ(owner.findChild<QProgressDialog*>("progress"), nullptr);
}

}  // namespace
}  // namespace quillet::test_support
