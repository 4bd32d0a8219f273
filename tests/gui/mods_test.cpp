// Mods in the window: a mod made from the opened pack's changes, and a mod
// applied after its summary, refused where a texture changed since unless
// the box for those is ticked, and undone in one step.
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/mod_dialogs.h"
#include "app/mod_texts.h"
#include "app/qt_text.h"
#include "commands/folder_messages.h"
#include "commands/mod_plan.h"
#include "gui_test_support.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

// Drives the main window by scripting its dialogs: a test queues answers and installs the handler
// that fills in the next dialog, then triggers the menu action by its name. That order matters,
// since the dialog is handled while Run is still going. The pack at original_ stays on disk as it
// was while the tests change the open session, so a mod can be made first, the original opened
// again and the mod applied to it.
class Mods : public MainWindowTest {
 protected:
  Mods() {
    original_ = WritePack(SamplePack(4, Storage::kCompressed, BlockKind::kLz), "original.bin");
    Open(original_);
  }

  // Makes a mod of the opened pack's unsaved changes into `name`.
  void MakeModOfChanges(const std::string& name) {
    // The name is captured by value because the handler stays in dialogs_ after this method
    // returns.
    dialogs_.onModal = [this, name](QDialog& dialog) {
      // Casting to a reference throws std::bad_cast if another dialog opens, so the test fails
      // rather than filling in the wrong one.
      auto& make = dynamic_cast<app::MakeModDialog&>(dialog);
      // As the system writes paths.
      EXPECT_EQ(make.OriginalField().text(), QDir::toNativeSeparators(app::PathToQString(original_)));
      make.NameField().setText(QString::fromStdString(name));
      make.FolderField().setText(app::PathToQString(folder_ / name));
      return static_cast<int>(QDialog::Accepted);
    };
    Run("mnuTextureMakeMod");
  }

  // Opens the original again, its changes discarded.
  void OpenOriginal() {
    // Queued first, because Open asks about the unsaved changes while it runs.
    dialogs_.saveAnswers.push_back(app::SaveAnswer::kDiscard);
    Open(original_);
  }

  // Applies the mod in `name` after looking at its summary.
  void ApplyMod(const std::string& name, bool force, QString* summary = nullptr, bool* offered = nullptr) {
    dialogs_.answers.push_back(folder_ / name);
    // The pointers are copied, not what they point at, so the caller's variables must live until
    // the dialog has been handled.
    dialogs_.onModal = [=](QDialog& dialog) {
      auto& apply = dynamic_cast<app::ApplyModDialog&>(dialog);
      // Ticked before anything is read, so that the summary and the button show the state with the
      // box on.
      if (force) apply.ForceBox().setChecked(true);
      if (summary != nullptr) *summary = apply.findChild<QPlainTextEdit*>("txtModSteps")->toPlainText();
      if (offered != nullptr) *offered = apply.ApplyButton().isEnabled();
      // A disabled Apply button ends in Rejected, so a refused mod is not applied by the test
      // itself.
      return static_cast<int>(apply.ApplyButton().isEnabled() ? QDialog::Accepted : QDialog::Rejected);
    };
    Run("mnuFileApplyMod");
  }

  // Returns the pixels by value, so those taken before OpenOriginal can still be compared after
  // it.
  ByteArray Pixels(std::int32_t index) {
    return window_.CurrentSession().Decode(index).texture->GetData(false);
  }

  std::filesystem::path original_;
};

TEST_F(Mods, MadeFromChangesAndAppliedToTheOriginal) {
  ASSERT_TRUE(window_.CurrentSession().RenameTexture(3, {"RENAMED", 0x0BADF00Du}).Done());
  ASSERT_TRUE(window_.CurrentSession().RemoveTextures({5}).Done());
  MakeModOfChanges("mod");
  ASSERT_TRUE(std::filesystem::exists(folder_ / "mod" / "mod.json"));
  const Mod mod = ReadModFolder(folder_ / "mod");
  ASSERT_EQ(mod.changes.size(), 2u);

  OpenOriginal();
  QString summary;
  ApplyMod("mod", false, &summary);
  EXPECT_TRUE(summary.contains(QStringLiteral("will be renamed"))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("will be removed"))) << summary.toStdString();
  const std::vector<std::string> names = Column(1);
  EXPECT_NE(std::find(names.begin(), names.end(), "RENAMED"), names.end());
  // The rename keeps the count and the removal takes one away.
  EXPECT_EQ(names.size(), SamplePack(4, Storage::kCompressed).textures.size() - 1);
  EXPECT_TRUE(window_.isWindowModified());

  // One undo step takes it all back.
  Run("mnuEditUndo");
  EXPECT_EQ(Column(1).size(), SamplePack(4, Storage::kCompressed).textures.size());
  EXPECT_FALSE(window_.isWindowModified());
}

// An original that is not there keeps the dialog open, saying so; the mod is
// made once the original is found.
TEST_F(Mods, AMissingOriginalIsSaidInTheOpenDialog) {
  ASSERT_TRUE(window_.CurrentSession().RemoveTextures({5}).Done());
  const QString missing = QDir::toNativeSeparators(app::PathToQString(folder_ / "moved.bin"));
  std::string reason;
  dialogs_.onModal = [&](QDialog& dialog) {
    auto& make = dynamic_cast<app::MakeModDialog&>(dialog);
    make.OriginalField().setText(missing);
    make.FolderField().setText(app::PathToQString(folder_ / "mod"));
    // Clicks the real button, so the dialog's own check of the fields runs; MakeModOfChanges
    // returns Accepted without a click.
    const auto ok = [&] { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); };
    ok();
    reason = dialog.findChild<QLabel*>("lblRefusal")->text().toStdString();
    // The first click must not have accepted the dialog, or the corrected path below would come
    // too late.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    make.OriginalField().setText(app::PathToQString(original_));
    ok();
    return dialog.result();
  };
  Run("mnuTextureMakeMod");
  EXPECT_EQ(reason, app::Tr(app::text::kModOriginalNotFound).arg(missing).toStdString());
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(ReadModFolder(folder_ / "mod").changes.size(), 1u);
}

TEST_F(Mods, ATextureChangedSinceIsChangedOnlyWhenTheBoxIsTicked) {
  const auto picture = [this](const char* name, QColor colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(app::PathToQString(folder_ / name), "PNG"));
    return folder_ / name;
  };
  ASSERT_TRUE(window_.CurrentSession().ImportFile(0, picture("red.png", QColor(220, 20, 20)), {}).Done());
  // What texture 0 must look like once the mod has been applied to it.
  const ByteArray modded = Pixels(0);
  MakeModOfChanges("red-mod");

  OpenOriginal();
  // Blue on the reopened original makes texture 0 differ from the one the mod was made against.
  ASSERT_TRUE(window_.CurrentSession().ImportFile(0, picture("blue.png", QColor(20, 20, 220)), {}).Done());
  QString summary;
  // Starts as true, so the check for false below fails if the handler never ran.
  bool offered = true;
  ApplyMod("red-mod", false, &summary, &offered);
  EXPECT_TRUE(summary.contains(app::Tr(msg::kModChangedSince))) << summary.toStdString();
  EXPECT_FALSE(offered);
  EXPECT_NE(Pixels(0), modded);

  // Ticked, the list says what is done to it.
  ApplyMod("red-mod", true, &summary, &offered);
  EXPECT_TRUE(offered);
  EXPECT_TRUE(summary.contains(app::ToQString(English(msg::kModReplaced.forced)))) << summary.toStdString();
  EXPECT_FALSE(summary.contains(QStringLiteral("left as it is"))) << summary.toStdString();
  EXPECT_EQ(Pixels(0), modded);
}

TEST_F(Mods, ABrokenModIsRefusedNamingWhere) {
  std::filesystem::create_directories(folder_ / "broken");
  WriteOutputFile(folder_ / "broken" / "mod.json", ByteArray{'{', '\n', '}', '}'});
  dialogs_.answers.push_back(folder_ / "broken");
  Run("mnuFileApplyMod");
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_NE(dialogs_.messages[0].text.find("mod.json, line 2, column 2"), std::string::npos)
      << dialogs_.messages[0].text;
  // The mod is refused before its summary dialog opens.
  EXPECT_TRUE(dialogs_.modalWindows.empty());
}

}  // namespace
}  // namespace quillet::test_support
