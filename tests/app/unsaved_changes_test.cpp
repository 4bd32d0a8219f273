// Changes the commands make: the marks in the caption and the list, Revert,
// and the save question before changes would be lost.
#include <QFont>
#include <QPushButton>
#include <QTest>

#include "app/list/texture_list_model.h"
#include "commands/texts/messages.h"
#include "gui_test_support.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

using test_support::Storage;

// Drives the main window through its menu actions with scripted dialogs, then compares its marks,
// its questions and the files on the disk with what each command should have left. UnsavedChanges
// is the common ground: it opens a sample pack, keeps the bytes first written and changes one
// texture. Revert and SaveQuestion add parameters to it, while ChangeMarks starts from an
// unchanged pack. Answers have to be queued in dialogs_ before the command that asks for them
// runs, and the original bytes have to be read before a command can save over the pack.
class UnsavedChanges : public MainWindowTest {
 protected:
  // Opens the sample pack and changes its P8 texture's palette.
  void OpenAndChange(Storage storage = Storage::kCompressed) {
    pack_ = WritePack(test_support::SamplePack(test_support::kPlatformPc5, storage));
    original_ = ReadFileBytes(pack_);
    Open(pack_);
    SelectName("P8_RINGS");
    Run("mnuToolFixPalette");
    Forget();
  }
  bool RowChanged(const std::string& name) {
    const std::vector<std::string> names = Column(1);
    // A name that is not in the list gives the row one past the last, since std::find then returns
    // the end; of two equal names the first row is the one asked.
    const int row = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    return List().model()->index(row, 1).data(app::TextureListModel::kChangedRole).toBool();
  }

  std::filesystem::path pack_;
  ByteArray original_;
};

TEST_F(UnsavedChanges, CaptionAndRowAreMarkedUntilTheSave) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed)));
  EXPECT_EQ(Caption(), "Quillet - [pack.bin]");
  SelectName("P8_RINGS");
  EXPECT_FALSE(Action("mnuTexRevert")->isEnabled());
  Run("mnuToolFixPalette");
  EXPECT_EQ(Caption(), "Quillet - [pack.bin]*");
  EXPECT_TRUE(RowChanged("P8_RINGS"));
  EXPECT_FALSE(RowChanged("DXT3"));
  // The current index may lie in another column, so the font is asked of column 1, where
  // RowChanged looks the names up as well.
  const QModelIndex row = List().currentIndex().siblingAtColumn(1);
  EXPECT_TRUE(row.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_TRUE(Action("mnuTexRevert")->isEnabled());

  Run("mnuFileSave");
  EXPECT_EQ(Caption(), "Quillet - [pack.bin]");
  EXPECT_FALSE(RowChanged("P8_RINGS"));
  EXPECT_FALSE(Action("mnuTexRevert")->isEnabled());
}

// Which commands leave a texture that a save writes differently.
struct MarkCase {
  const char* name;
  Storage storage;
  const char* command;
  // Expected both of the window's modified flag and of texture 3 alone. The rows below all expect
  // false: they pin commands that must not raise the mark.
  bool marked;
};

class ChangeMarks : public MainWindowTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(ChangeMarks, FollowWhatASaveWouldWrite) {
  const MarkCase& c = GetParam();
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, c.storage)));
  SelectName("DXT3");
  // Queued for each row alike; a command that opens no dialog leaves it in the queue unused.
  dialogs_.answers.push_back(folder_ / "out.file");
  Run(c.command);
  EXPECT_EQ(window_.isWindowModified(), c.marked);
  EXPECT_EQ(window_.CurrentSession().IsChanged(3), c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ChangeMarks,
    ::testing::Values(
        // Looking is not changing: exported from its block, the texture keeps it.
        MarkCase{"ExportFromBlocks", Storage::kCompressed, "mnuTexExport", false},
        MarkCase{"ExportAllFromBlocks", Storage::kCompressed, "mnuTexExportAll", false},
        MarkCase{"ExportAllPngFromBlocks", Storage::kCompressed, "mnuTexExportAllPng", false},
        MarkCase{"FixPaletteOfAnotherFormatIsRefused", Storage::kCompressed, "mnuToolFixPalette", false},
        MarkCase{"ExportPlain", Storage::kPlain, "mnuTexExport", false},
        MarkCase{"PreviewNeverChanges", Storage::kCompressed, "mnuTexPreview", false},
        MarkCase{"RefusedBmpExport", Storage::kCompressed, "mnuToolExportBMP", false},
        MarkCase{"CancelledImportOfPlain", Storage::kPlain, "mnuTexImport", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Revert puts the textures back so exactly that a save writes the pack's
// original bytes again.
class Revert : public UnsavedChanges, public ::testing::WithParamInterface<Storage> {};

TEST_P(Revert, MakesTheSaveWriteTheOriginalBytes) {
  OpenAndChange(GetParam());
  // A second texture takes in its own export with one block changed.
  SelectName("DXT3");
  dialogs_.answers = {folder_ / "dxt3.dds"};
  Run("mnuTexExport");
  ByteArray dds = ReadFileBytes(folder_ / "dxt3.dds");
  // A DXT3 block holds 8 bytes of alpha before its colours, so byte 136 is the first colour byte.
  // Flipping all its bits makes sure that the file differs from the texture it came from.
  dds[128 + 8] ^= 0xFF;  // a colour of the first block, after the 128-byte header
  WriteOutputFile(folder_ / "dxt3.dds", dds);
  dialogs_.answers = {folder_ / "dxt3.dds"};
  Run("mnuTexImport");
  EXPECT_TRUE(dialogs_.messages.empty());
  Forget();
  EXPECT_TRUE(window_.CurrentSession().IsChanged(3));

  for (const char* name : {"P8_RINGS", "DXT3"}) {
    SelectName(name);
    // A texture without a mark has nothing to put back, so it is passed over instead of failing
    // the check that the action is enabled.
    if (!window_.CurrentSession().IsChanged(static_cast<std::int32_t>(window_.SelectedTexture().value())))
      continue;
    EXPECT_TRUE(Action("mnuTexRevert")->isEnabled()) << name;
    Run("mnuTexRevert");
    EXPECT_FALSE(RowChanged(name)) << name;
  }
  EXPECT_FALSE(window_.isWindowModified());
  EXPECT_EQ(Caption(), "Quillet - [pack.bin]");

  // Saved under a second name, so that the comparison reads bytes this save wrote and not the
  // pack.bin that was on the disk all along.
  dialogs_.answers.push_back(folder_ / "again.bin");
  Run("mnuFileSaveAs");
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(ReadFileBytes(folder_ / "again.bin"), original_);
}

// The counterpart of the test above: it shows for each storage that the palette change does reach
// the saved bytes, without which equal bytes after Revert would prove nothing.
TEST_P(Revert, WithoutItTheSaveDiffers) {
  OpenAndChange(GetParam());
  dialogs_.answers.push_back(folder_ / "changed.bin");
  Run("mnuFileSaveAs");
  EXPECT_NE(ReadFileBytes(folder_ / "changed.bin"), original_);
}

INSTANTIATE_TEST_SUITE_P(Storages, Revert,
                         ::testing::Values(Storage::kPlain, Storage::kCompressed, Storage::kAffix),
                         [](const auto& info) {
                           return test_support::SampleName(test_support::kPlatformPc5, info.param,
                                                           test_support::BlockKind::kStored);
                         });

// The three ways to lose changes, each with the three answers.
enum class Leave { kClose, kExit, kOpen };
struct QuestionCase {
  const char* name;
  Leave leave;
  app::SaveAnswer answer;
};

class SaveQuestion : public UnsavedChanges, public ::testing::WithParamInterface<QuestionCase> {
 protected:
  void LeaveThePack(Leave leave) {
    switch (leave) {
      case Leave::kClose:
        window_.close();
        break;
      case Leave::kExit:
        Run("mnuFileExit");
        break;
      case Leave::kOpen:
        // The file dialog comes after the save question, so this answer stays unused when the
        // question is cancelled.
        dialogs_.answers.push_back(other_);
        Run("mnuFileOpen");
        break;
    }
  }
  // Written while the fixture is constructed, before the test body runs, and under its own name so
  // that OpenAndChange does not write over it.
  std::filesystem::path other_ =
      WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), "other.bin");
};

TEST_P(SaveQuestion, AnswersDoWhatTheySay) {
  const QuestionCase& c = GetParam();
  OpenAndChange();
  window_.show();
  // The checks below tell a closed window from one kept open by its visibility, which means
  // something only once the window has really been on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  dialogs_.saveAnswers.push_back(c.answer);
  LeaveThePack(c.leave);

  EXPECT_EQ(dialogs_.questions, (std::vector<QString>{"Save changes to pack.bin?"}));
  const bool cancelled = c.answer == app::SaveAnswer::kCancel;
  const bool saved = c.answer == app::SaveAnswer::kSave;
  // The file on the disk may change for Save alone; Discard and Cancel both have to leave the
  // original bytes.
  EXPECT_EQ(ReadFileBytes(pack_) == original_, !saved);
  if (c.leave == Leave::kOpen) {
    EXPECT_EQ(Caption(), cancelled ? "Quillet - [pack.bin]*" : "Quillet - [other.bin]");
    EXPECT_EQ(dialogs_.requests.size(), cancelled ? 0u : 1u);  // Cancel asks for no pack
  } else {
    EXPECT_EQ(window_.isVisible(), cancelled);
    EXPECT_EQ(dialogs_.endProgramCalls, cancelled ? 0 : 1);
    if (cancelled) {
      EXPECT_EQ(Caption(), "Quillet - [pack.bin]*");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveQuestion,
    ::testing::Values(QuestionCase{"CloseSave", Leave::kClose, app::SaveAnswer::kSave},
                      QuestionCase{"CloseDiscard", Leave::kClose, app::SaveAnswer::kDiscard},
                      QuestionCase{"CloseCancel", Leave::kClose, app::SaveAnswer::kCancel},
                      QuestionCase{"ExitSave", Leave::kExit, app::SaveAnswer::kSave},
                      QuestionCase{"ExitDiscard", Leave::kExit, app::SaveAnswer::kDiscard},
                      QuestionCase{"ExitCancel", Leave::kExit, app::SaveAnswer::kCancel},
                      QuestionCase{"OpenSave", Leave::kOpen, app::SaveAnswer::kSave},
                      QuestionCase{"OpenDiscard", Leave::kOpen, app::SaveAnswer::kDiscard},
                      QuestionCase{"OpenCancel", Leave::kOpen, app::SaveAnswer::kCancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnsavedChanges, TheAgreementsExitFromAboutAsksToo) {
  OpenAndChange();
  // Called for each modal dialog in place of a user: About is answered with its agreement button,
  // and the dialog that is not About with its exit button. No save answer is queued for the first
  // run, which counts as Cancel.
  dialogs_.onModal = [](QDialog& dialog) {
    dialog.findChild<QPushButton*>(dialog.objectName() == "frmAbout" ? "cmdAgree" : "cmdExit")->click();
    return dialog.result();
  };
  Run("mnuHelpAbout");
  EXPECT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.endProgramCalls, 0);  // cancelled
  dialogs_.saveAnswers.push_back(app::SaveAnswer::kDiscard);
  Run("mnuHelpAbout");
  EXPECT_EQ(dialogs_.endProgramCalls, 1);
}

TEST_F(UnsavedChanges, WithoutChangesNothingIsAsked) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed)));
  window_.show();
  window_.close();
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_EQ(dialogs_.endProgramCalls, 1);
}

TEST_F(UnsavedChanges, FailedSaveKeepsTheWindowAndTheChanges) {
  // The pack gets a folder of its own that can be deleted under the open window, while the test's
  // main folder stays.
  std::filesystem::create_directories(folder_ / "sub");
  pack_ =
      WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed), "sub/pack.bin");
  Open(pack_);
  SelectName("P8_RINGS");
  Run("mnuToolFixPalette");
  std::filesystem::remove_all(folder_ / "sub");  // nowhere to save to now
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  dialogs_.saveAnswers.push_back(app::SaveAnswer::kSave);
  EXPECT_FALSE(window_.close());
  // Stops here when there is no message, because the next line reads the first one.
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].icon, Icon::Error);
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(dialogs_.endProgramCalls, 0);
  EXPECT_TRUE(window_.isWindowModified());
}

}  // namespace
}  // namespace quillet::test_support
