#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "app/dialogs/command_dialog.h"
#include "app/dialogs/dialog_service.h"
#include "commands/mods/mod_install.h"
#include "commands/mods/mod_plan.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quillet::app {

// What applying a mod will do, change by change, with Apply and Cancel.
// Apply is offered when the mod changes something and nothing stands in its
// way; textures changed since the mod was made are changed too only when the
// user ticks the box for them.
class ApplyModDialog : public QDialog {
  Q_OBJECT

 public:
  ApplyModDialog(QWidget* owner, const Mod& mod, const ModPlan& plan);
  bool Force() const;
  QPushButton& ApplyButton() { return *apply_; }
  QCheckBox& ForceBox() { return *force_; }

 private:
  QCheckBox* force_;
  QPushButton* apply_;
};

// A mod made from the changes of the opened pack: the original pack to
// compare with (the opened file at first), the mod's name, author and
// description, and the new folder it goes into. OK makes it
// (CommandDialog).
class MakeModDialog : public CommandDialog {
  Q_OBJECT

 public:
  // `choose(original)` asks for the original pack (true) or for the folder.
  using Chooser = std::function<std::optional<QString>(bool original)>;
  MakeModDialog(QWidget* owner, const QString& original, const QString& name, Chooser choose);

  QString Original() const;
  QString Folder() const;
  ModInfo Info() const;
  QLineEdit& OriginalField() { return *original_; }
  QLineEdit& NameField() { return *name_; }
  QLineEdit& FolderField() { return *folder_; }

 private:
  QLineEdit* original_;
  QLineEdit* name_;
  QLineEdit* author_;
  QLineEdit* description_;
  QLineEdit* folder_;
  QPushButton* ok_;
};

// The checks of an install or uninstall into a game folder, made before
// anything is written: each file's lines, the box for textures changed
// since (where only those stand in the way), and the button that runs it,
// offered where the checks found something to do and nothing in the way.
class GameModCheckDialog : public QDialog {
  Q_OBJECT

 public:
  // The checks, made again (a dry run) when the box changes.
  using Check = std::function<GameModReport(bool force)>;
  GameModCheckDialog(QWidget* owner, TextTemplate title, TextTemplate button, TextTemplate forceText,
                     Check check);
  bool Force() const;
  QPushButton& RunButton() { return *run_; }
  QCheckBox& ForceBox() { return *force_; }
  QString Lines() const;

 private:
  void Show(const GameModReport& report);

  QPlainTextEdit* lines_;
  QCheckBox* force_;
  QPushButton* run_;
};

// Tools > Game Folder Mods...: the mods installed into a game folder, in
// the order they were installed, what each changed and what it conflicts
// with. Install... takes a mod's folder and Uninstall the selected mod, each
// through GameModCheckDialog, so that the checks are seen before anything is
// written. Opening a folder finishes or rolls back what a stop left there,
// and says so.
class GameModsDialog : public QDialog {
  Q_OBJECT

 public:
  GameModsDialog(QWidget* owner, DialogService& dialogs, const QString& game);

  QString Game() const;
  QLineEdit& GameField() { return *game_; }
  QListWidget& List() { return *list_; }
  QPlainTextEdit& Details() { return *details_; }
  QLabel& Note() { return *note_; }
  QPushButton& InstallButton() { return *install_; }
  QPushButton& UninstallButton() { return *uninstall_; }
  // Reads the game folder's mods again.
  void Refresh();

 private:
  void Install();
  void Uninstall();
  // Shows the checks; once the user agrees, runs `run` (forced as the box
  // says) and shows how it ended.
  void CheckThenRun(TextTemplate title, TextTemplate button, TextTemplate forceText,
                    const std::function<GameModReport(const GameModOptions&)>& run);
  void ShowSelected();

  DialogService& dialogs_;
  QLineEdit* game_;
  QListWidget* list_;
  QPlainTextEdit* details_;
  QLabel* note_;
  QPushButton* install_;
  QPushButton* uninstall_;
  InstalledMods listed_;
};

}  // namespace quillet::app
