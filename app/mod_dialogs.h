#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "app/command_dialog.h"
#include "commands/mod_plan.h"

class QCheckBox;
class QLineEdit;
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

}  // namespace quillet::app
