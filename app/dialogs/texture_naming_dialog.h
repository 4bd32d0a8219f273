#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "app/dialogs/command_dialog.h"
#include "app/dialogs/name_hash_field.h"
#include "commands/session/session.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quillet::app {

// What the Add and Duplicate dialogs ask: the new texture's name, its hash
// and (Add) its format, nothing meaning as the picture decides.
struct NamingAnswer {
  TextureNaming naming;
  std::optional<std::int32_t> format;
};

// The hash a name gets in the open pack, or nothing where its textures do
// not confirm how names give hashes.
using NameHashRule = std::function<std::optional<std::uint32_t>(std::string_view name)>;

// Asks for a new texture's name and hash (and format): the hash follows the
// name as it is typed, where the pack confirms how names give hashes, until
// the user types a hash of their own; where it does not, a note says that a
// hash is needed. OK takes a name and an empty or valid hash, and runs the
// command (CommandDialog).
class TextureNamingDialog : public CommandDialog {
  Q_OBJECT

 public:
  TextureNamingDialog(QWidget* owner, TextTemplate title, const QString& name, bool withFormat,
                      NameHashRule nameHash);

  NamingAnswer Answer() const;
  QLineEdit& NameField() { return *name_; }
  QLineEdit& HashField() { return *hash_; }

 private:
  void NameEdited();
  void UpdateOk();

  NameHashRule nameHash_;
  QLineEdit* name_;
  NameHashField* hash_;
  QComboBox* format_ = nullptr;
  QPushButton* ok_;
};

}  // namespace quillet::app
