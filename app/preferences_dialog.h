#pragma once

#include <QDialog>

class QLineEdit;

namespace quillet::app {

// The program's preferences: the external editor for textures.
class PreferencesDialog : public QDialog {
  Q_OBJECT

 public:
  PreferencesDialog(QWidget* owner, const QString& editor);
  QString Editor() const;
  QLineEdit& EditorField() { return *editor_; }

 private:
  QLineEdit* editor_;
};

}  // namespace quillet::app
