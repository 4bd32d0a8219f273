#pragma once

#include <QDialog>

#include "commands/session/session.h"
#include "pack/tpk_file.h"

class QLineEdit;
class QPushButton;

namespace quillet::app {

// The pack's own fields: identifier, file path and hash.
class PackPropertiesDialog : public QDialog {
  Q_OBJECT

 public:
  PackPropertiesDialog(QWidget* owner, const CTpkFileInfo& info);
  PackInfoChange Answer() const;
  QLineEdit& IdentifierField() { return *identifier_; }
  QLineEdit& HashField() { return *hash_; }

 private:
  QLineEdit* identifier_;
  QLineEdit* path_;
  QLineEdit* hash_;
  QPushButton* ok_;
};

}  // namespace quillet::app
