#pragma once

#include <QDialog>

#include "pack/codec_glue.h"

class QComboBox;
class QLineEdit;

namespace quillet::app {

// The program's preferences: the external editor for textures, how a save
// compresses the textures that changed (as the reference encoder, or smaller
// with the LZ encoder's default level, or smallest with its best), and the
// language of the windows, which takes effect at the next start.
class PreferencesDialog : public QDialog {
  Q_OBJECT

 public:
  PreferencesDialog(QWidget* owner, const QString& editor, Compression compression, const QString& language);
  QString Editor() const;
  Compression ChosenCompression() const;
  // "ru", "pt_BR", "en", or empty for the system's.
  QString ChosenLanguage() const;
  QLineEdit& EditorField() { return *editor_; }

 private:
  QLineEdit* editor_;
  QComboBox* compression_;
  QComboBox* language_;
};

}  // namespace quillet::app
