// Mods in the window: a mod made from the opened pack's changes, and a mod
// applied after its summary, refused where a texture changed since unless
// the box for those is ticked, and undone in one step; mods installed into a
// game folder and uninstalled after their checks, in Tools > Game Folder
// Mods....
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/dialogs/mod_dialogs.h"
#include "app/main_window/program_settings.h"
#include "app/texts/mod_texts.h"
#include "app/texts/qt_text.h"
#include "commands/compare/pack_compare.h"
#include "commands/mods/mod_install.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/mod_game_messages.h"
#include "english_text.h"
#include "game_folder.h"
#include "gui_test_support.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

// Fixture whose pack is both opened in the window and left on disk as original_. The tests edit
// only the opened copy and never save it, so original_ stays the state that mods are made against
// and that OpenOriginal returns to.
class Mods : public MainWindowTest {
 protected:
  Mods() {
    original_ = WritePack(SamplePack(kPlatformPc4, Storage::kCompressed, BlockKind::kLz), "original.bin");
    Open(original_);
  }

  // Makes a mod of the opened pack's unsaved changes into `name`.
  void MakeModOfChanges(const std::string& name) {
    // The handler can outlive this call, so it keeps its own copy of `name` rather than a
    // reference to the parameter.
    dialogs_.onModal = [this, name](QDialog& dialog) {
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
    // Opening another pack over unsaved changes asks about them first, so the answer has to be
    // queued before Open.
    dialogs_.saveAnswers.push_back(app::SaveAnswer::kDiscard);
    Open(original_);
  }

  // Applies the mod in `name` after looking at its summary.
  void ApplyMod(const std::string& name, bool force, QString* summary = nullptr, bool* offered = nullptr) {
    dialogs_.answers.push_back(folder_ / name);
    // Copies the two pointers, not what they point to: the caller's variables must live until Run
    // returns.
    dialogs_.onModal = [=](QDialog& dialog) {
      auto& apply = dynamic_cast<app::ApplyModDialog&>(dialog);
      // Ticked before the summary and the button are read, so both outputs describe the forced
      // state when `force` is set.
      if (force) apply.ForceBox().setChecked(true);
      if (summary != nullptr) *summary = apply.findChild<QPlainTextEdit*>("txtModSteps")->toPlainText();
      if (offered != nullptr) *offered = apply.ApplyButton().isEnabled();
      // Accepts only if the button could have been clicked. Returning Accepted regardless would
      // apply a mod that the dialog refuses.
      return static_cast<int>(apply.ApplyButton().isEnabled() ? QDialog::Accepted : QDialog::Rejected);
    };
    Run("mnuFileApplyMod");
  }

  // Decodes from the window's current session, so unsaved edits, applied mods and undone steps
  // show in the result. `index` counts from 0.
  ByteArray Pixels(std::int32_t index) {
    return window_.CurrentSession().Decode(index).texture->GetData(false);
  }

  // Path of the pack on disk, handed to the mod dialog as the original and reopened by
  // OpenOriginal.
  std::filesystem::path original_;
};

// Makes a mod from two edits, discards them, then applies the mod, so the new name and the missing
// row seen at the end can come only from the mod.
TEST_F(Mods, MadeFromChangesAndAppliedToTheOriginal) {
  ASSERT_TRUE(window_.CurrentSession().RenameTexture(3, {"RENAMED", 0x0BADF00Du}).Done());
  ASSERT_TRUE(window_.CurrentSession().RemoveTextures({5}).Done());
  MakeModOfChanges("mod");
  ASSERT_TRUE(std::filesystem::exists(folder_ / "mod" / "mod.json"));
  const Mod mod = ReadModFolder(folder_ / "mod");
  // One rename and one removal make two changes. Asserted through files[0], the entry of the one
  // pack the mod was made from.
  ASSERT_EQ(mod.files[0].changes.size(), 2u);

  OpenOriginal();
  QString summary;
  ApplyMod("mod", false, &summary);
  EXPECT_TRUE(summary.contains(QStringLiteral("will be renamed"))) << summary.toStdString();
  EXPECT_TRUE(summary.contains(QStringLiteral("will be removed"))) << summary.toStdString();
  const std::vector<std::string> names = Column(1);
  EXPECT_NE(std::find(names.begin(), names.end(), "RENAMED"), names.end());
  // The rename keeps the row count and the removal takes one away: of the 9 sample textures, 8 are
  // left.
  EXPECT_EQ(names.size(), SamplePack(kPlatformPc4, Storage::kCompressed).textures.size() - 1);
  EXPECT_TRUE(window_.isWindowModified());

  // One undo step takes it all back.
  Run("mnuEditUndo");
  EXPECT_EQ(Column(1).size(), SamplePack(kPlatformPc4, Storage::kCompressed).textures.size());
  EXPECT_FALSE(window_.isWindowModified());
}

// An original that is not there keeps the dialog open, saying so; the mod is
// made once the original is found.
TEST_F(Mods, AMissingOriginalIsSaidInTheOpenDialog) {
  ASSERT_TRUE(window_.CurrentSession().RemoveTextures({5}).Done());
  const QString missing = QDir::toNativeSeparators(app::PathToQString(folder_ / "moved.bin"));
  std::string reason;
  // Clicks the real OK button and returns the dialog's own result. Returning Accepted from here
  // would skip the check of the original that this test is about.
  dialogs_.onModal = [&](QDialog& dialog) {
    auto& make = dynamic_cast<app::MakeModDialog&>(dialog);
    make.OriginalField().setText(missing);
    make.FolderField().setText(app::PathToQString(folder_ / "mod"));
    const auto ok = [&] { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); };
    ok();
    // Read between the two clicks, while the label still holds the answer to the first one.
    reason = dialog.findChild<QLabel*>("lblRefusal")->text().toStdString();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    make.OriginalField().setText(app::PathToQString(original_));
    ok();
    return dialog.result();
  };
  Run("mnuTextureMakeMod");
  EXPECT_EQ(reason, app::Tr(app::text::kModOriginalNotFound).arg(missing).toStdString());
  // The refusal belongs in the dialog's label, so no separate message may have been shown as well.
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(ReadModFolder(folder_ / "mod").files[0].changes.size(), 1u);
}

// Texture 0 is red in the mod and blue in the pack it is applied to, so it matches neither the
// mod's original nor its result. The mod is applied twice: refused without the box, then done with
// it.
TEST_F(Mods, ATextureChangedSinceIsChangedOnlyWhenTheBoxIsTicked) {
  const auto picture = [this](const char* name, QColor colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(app::PathToQString(folder_ / name), "PNG"));
    return folder_ / name;
  };
  ASSERT_TRUE(window_.CurrentSession().ImportFile(0, picture("red.png", QColor(220, 20, 20)), {}).Done());
  // Taken from the session after the import, so the last comparison is with what the pack gave for
  // the red picture, not with the picture's own colours.
  const ByteArray modded = Pixels(0);
  MakeModOfChanges("red-mod");

  OpenOriginal();
  ASSERT_TRUE(window_.CurrentSession().ImportFile(0, picture("blue.png", QColor(20, 20, 220)), {}).Done());
  QString summary;
  // Starts as true so that the false expected below must have been written by the dialog handler.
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
  // The mod is read before its summary is shown, so a broken one leads to a message and no dialog.
  EXPECT_TRUE(dialogs_.modalWindows.empty());
}

// Drops all that a Session reports. The helpers below use sessions of their own beside the
// window's and judge them by Done() alone.
class Unshown : public Reporter {
 public:
  void ShowMessage(const Text&, Icon) override {}
  void SetStatus(const Text&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
};

// A game folder, and mods of it that give a texture of its PC pack another
// colour.
class GameModsWindow : public MainWindowTest {
 protected:
  // game_ begins as a full copy of original_. Only game_ has mods installed into it, which leaves
  // original_ to make mods from and to compare with after an uninstall.
  GameModsWindow() {
    WriteGameFolder(original_);
    std::filesystem::copy(original_, game_, std::filesystem::copy_options::recursive);
  }

  // Copies the original folder, recolours texture 1 of its PC pack, and writes the difference
  // between the two folders as a mod. Each call in a test needs another name, since the copy fails
  // on files that already exist.
  std::filesystem::path ModOf(const std::string& name, QColor colour) {
    const auto changed = folder_ / (name + "-changed");
    std::filesystem::copy(original_, changed, std::filesystem::copy_options::recursive);
    const auto cars = changed / std::filesystem::path(kGameCars);
    QImage image(16, 8, QImage::Format_ARGB32);
    image.fill(colour);
    const auto picture = folder_ / (name + ".png");
    EXPECT_TRUE(image.save(app::PathToQString(picture), "PNG"));
    Unshown reporter;
    Session session(reporter);
    EXPECT_TRUE(session.OpenFile(cars).Done());
    EXPECT_TRUE(session.ImportFile(1, picture, {}).Done());
    // Saved over the copied pack before the mod is made, because MakeGameMod is given folders and
    // finds the change on disk.
    EXPECT_TRUE(session.SaveFile(cars).Done());
    WriteModFolder(MakeGameMod(original_, changed, {name, "", "", ""}).mod, folder_ / name);
    return folder_ / name;
  }

  // Tools > Game Folder Mods... on the game folder: `inside` acts in it, and
  // `checks` answers the check of each install or uninstall.
  void InGameMods(const std::function<void(app::GameModsDialog&)>& inside,
                  const std::function<int(app::GameModCheckDialog&)>& checks) {
    // One handler serves both dialogs. The check dialog opens while `inside` is still running, so
    // this lambda is entered again, and the cast tells which dialog it has.
    dialogs_.onModal = [&](QDialog& dialog) {
      if (auto* check = dynamic_cast<app::GameModCheckDialog*>(&dialog)) return checks(*check);
      auto& mods = dynamic_cast<app::GameModsDialog&>(dialog);
      mods.GameField().setText(app::PathToQString(game_));
      mods.Refresh();
      inside(mods);
      // Installs and uninstalls run from the buttons inside the dialog, so rejecting it here just
      // closes it.
      return static_cast<int>(QDialog::Rejected);
    };
    Run("mnuToolGameMods");
  }

  // Compares what the packs hold, not their bytes, so a pack written anew may still be equal. A
  // pack that fails to open gives false before CurrentFile is dereferenced.
  bool SamePacks(const std::filesystem::path& a, const std::filesystem::path& b) {
    Unshown reporter;
    Session x(reporter);
    Session y(reporter);
    return x.OpenFile(a).Done() && y.OpenFile(b).Done() &&
           ComparePacks(*x.CurrentFile(), *y.CurrentFile()).Equal();
  }

  std::filesystem::path Cars(const std::filesystem::path& folder) {
    return folder / std::filesystem::path(kGameCars);
  }

  // These initialisers run before the constructor's body and use folder_, which the base class has
  // already set up.
  std::filesystem::path original_ = folder_ / "original";
  std::filesystem::path game_ = folder_ / "game";
};

TEST_F(GameModsWindow, InstallShowsItsChecksBeforeItWritesAndUninstallTakesItBack) {
  const auto mod = ModOf("Red sky", QColor(220, 20, 20));
  const ByteArray before = ReadFileBytes(Cars(game_));
  QString installChecks;
  QString installed;
  // No list has a count of -1, so the 0 expected later proves that the uninstall was reached.
  int listedAfterUninstall = -1;
  InGameMods(
      [&](app::GameModsDialog& mods) {
        EXPECT_EQ(mods.List().count(), 0);
        EXPECT_EQ(mods.Note().text().toStdString(),
                  msg::NoModsInstalled(app::PathToQString(game_).toStdString()));
        EXPECT_FALSE(mods.UninstallButton().isEnabled());
        // The install button asks for the mod's folder, so the answer is queued before the click.
        dialogs_.answers.push_back(mod);
        mods.InstallButton().click();
        // A failed ASSERT leaves only this lambda, not the test. The variables set further down
        // then keep their starting values and fail the checks after it.
        ASSERT_EQ(mods.List().count(), 1);
        installed = mods.List().item(0)->text() + "\n" + mods.Details().toPlainText();
        EXPECT_TRUE(mods.UninstallButton().isEnabled());
        mods.UninstallButton().click();
        listedAfterUninstall = mods.List().count();
      },
      [&](app::GameModCheckDialog& check) {
        // Called twice, for the install and then the uninstall. The empty string marks the first
        // call, when the pack must still have its old bytes.
        if (installChecks.isEmpty()) {
          installChecks = check.Lines();
          // Nothing is written while the checks are shown.
          EXPECT_EQ(ReadFileBytes(Cars(game_)), before);
          EXPECT_TRUE(check.ForceBox().isHidden());
        }
        EXPECT_TRUE(check.RunButton().isEnabled());
        return static_cast<int>(QDialog::Accepted);
      });
  EXPECT_TRUE(installChecks.startsWith(QString::fromUtf8(kGameCars.data(), kGameCars.size()) + "\n"))
      << installChecks.toStdString();
  EXPECT_TRUE(installChecks.contains(QStringLiteral("will be replaced"))) << installChecks.toStdString();
  EXPECT_TRUE(installed.startsWith(QStringLiteral("1. Red sky\n"))) << installed.toStdString();
  // ModOf recolours texture 1, which is DXT1_ALPHA with the hash 0x22220002 in the sample.
  EXPECT_TRUE(installed.contains(QStringLiteral("replaced DXT1_ALPHA (0x22220002)")))
      << installed.toStdString();
  EXPECT_EQ(listedAfterUninstall, 0);
  EXPECT_TRUE(SamePacks(Cars(game_), Cars(original_)));
  EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages[0].text;
  // The folder comes back the next time.
  EXPECT_EQ(app::ReadLastFolder("game"), app::PathToQString(game_));
}

// Both mods recolour the same texture and both are made from original_. With red installed first,
// green finds a texture that is not the one it was made against, and so needs the box.
TEST_F(GameModsWindow, AModOverAnotherIsInstalledOnlyWithTheBoxTicked) {
  // Installed directly, without the window, so the check handler below sees only the green mod's
  // install.
  ASSERT_TRUE(InstallMod(game_, ModOf("Red sky", QColor(220, 20, 20)), {}).Done());
  const auto green = ModOf("Green sky", QColor(20, 220, 20));
  QString unticked;
  QString ticked;
  QString conflicts;
  InGameMods(
      [&](app::GameModsDialog& mods) {
        dialogs_.answers.push_back(green);
        mods.InstallButton().click();
        ASSERT_EQ(mods.List().count(), 2);
        // Row 0 is the mod installed first, Red sky. Its details must name the later mod that
        // changes the same texture.
        mods.List().setCurrentRow(0);
        conflicts = mods.Details().toPlainText();
      },
      [&](app::GameModCheckDialog& check) {
        EXPECT_FALSE(check.ForceBox().isHidden());
        EXPECT_FALSE(check.RunButton().isEnabled());
        // Lines() follows the box, so it is read once before the tick and once after.
        unticked = check.Lines();
        check.ForceBox().setChecked(true);
        EXPECT_TRUE(check.RunButton().isEnabled());
        ticked = check.Lines();
        return static_cast<int>(QDialog::Accepted);
      });
  EXPECT_TRUE(unticked.contains(app::Tr(msg::kModChangedSince))) << unticked.toStdString();
  EXPECT_TRUE(unticked.endsWith(app::Tr(app::text::kGameModNeedsBox))) << unticked.toStdString();
  EXPECT_TRUE(unticked.contains(app::Tr(msg::ChangedByInstalledMod("Red sky")))) << unticked.toStdString();
  EXPECT_TRUE(ticked.contains(app::Tr(msg::kModReplaced.forced))) << ticked.toStdString();
  EXPECT_TRUE(conflicts.contains(app::Tr(msg::ConflictsWithLater("Green sky")))) << conflicts.toStdString();
}

}  // namespace
}  // namespace quillet::test_support
