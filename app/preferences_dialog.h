#pragma once

#include <QDialog>

#include "pack/codec_glue.h"

class QComboBox;
class QLineEdit;

namespace quillet::app {

// The program's preferences: the external editor for textures, and how a
// save compresses the textures that changed (as the reference encoder, or
// smaller with the LZ encoder's default level, or smallest with its best).
class PreferencesDialog : public QDialog {
  Q_OBJECT

 public:
  PreferencesDialog(QWidget* owner, const QString& editor, Compression compression);
  QString Editor() const;
  Compression ChosenCompression() const;
  QLineEdit& EditorField() { return *editor_; }

 private:
  QLineEdit* editor_;
  QComboBox* compression_;
};

}  // namespace quillet::app
