#pragma once

#include "app/dialogs/command_dialog.h"
#include "app/dialogs/name_hash_field.h"
#include "commands/session/session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet::app {

// File > New Pack Like...: the template (in a file of several packs, the
// pack chosen in it), the new pack's identifier and its hash. The hash
// follows the identifier as it is typed where the template's own hash is its
// identifier's, until the user types one of their own; elsewhere a note says
// that one is needed. OK takes an identifier and an empty or valid hash, and
// runs the command (CommandDialog).
class NewPackDialog : public CommandDialog {
  Q_OBJECT

 public:
  // `templ` holds the template's file; choosing another of its packs loads
  // that one there.
  NewPackDialog(QWidget* owner, Session& templ);

  NewPackNaming Answer() const;
  QLineEdit& IdentifierField() { return *identifier_; }
  QLineEdit& HashField() { return *hash_; }
  QComboBox& PackField() { return *pack_; }

 private:
  void IdentifierEdited();
  void UpdateOk();
  void ShowTemplate();

  Session& templ_;
  QLabel* template_;
  QComboBox* pack_;
  QLineEdit* identifier_;
  NameHashField* hash_;
  QPushButton* ok_;
};

}  // namespace quillet::app
