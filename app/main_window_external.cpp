// Edit in External Editor: the texture as a PNG opened in the user's
// program, and taken back in each time the program saves it.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app_texts.h"
#include "app/command_input_block.h"
#include "app/external_edit.h"
#include "app/main_window.h"
#include "app/preferences_dialog.h"
#include "app/program_settings.h"
#include "app/qt_text.h"
#include "app/status_panel.h"
#include "commands/safe_file_name.h"

namespace quillet::app {
namespace {

QString ProgramName(const QString& program) {
  return program.isEmpty() ? ToQString(text::kSystemEditor) : QFileInfo(program).fileName();
}

}  // namespace

void MainWindow::EditExternallyCommand() {
  const std::optional<std::int32_t> index = SelectedTexture();
  const CTpkFile* file = session_.CurrentFile();
  if (!index || file == nullptr) return;
  const std::uint64_t id = session_.TextureId(*index);
  const QString name = ToQString(file->GetTexture(*index).TexName);
  const QString program = ReadEditorProgram();
  for (const auto& edit : edits_) {
    if (edit->TextureId() == id) {
      edit->Open(program);  // open already: shown in the editor again
      return;
    }
  }
  auto folder = std::make_unique<QTemporaryDir>();
  if (!folder->isValid()) return;
  const QString path =
      QDir(folder->path()).filePath(ToQString(SafeFileNamePart(name.toStdString())) + ".png");
  if (!session_.ExportTexture(index, ToPath(path), ExportKind::kPng).Done()) return;
  auto edit = std::make_unique<ExternalEdit>(id, name, std::move(folder), path, this);
  connect(edit.get(), &ExternalEdit::Saved, this, &MainWindow::ExternalSaved);
  QString status = ToQString(text::kEditingStatus);
  status.replace(QStringLiteral("NAME"), name).replace(QStringLiteral("PROGRAM"), ProgramName(program));
  if (!edit->Open(program)) {
    QString failure = ToQString(text::kEditorNotStarted);
    failure.replace(QStringLiteral("PROGRAM"), ProgramName(program)).replace(QStringLiteral("NAME"), name);
    reporter_.ShowMessage(failure.toStdString(), Icon::Warning);
    return;
  }
  edits_.push_back(std::move(edit));
  status_->SetText(status);
}

// Each save is one import, one undo step; a texture that has left the pack
// takes nothing in.
void MainWindow::ExternalSaved(std::uint64_t textureId, const QString& file) {
  // A save seen while a command runs (its progress lets events through)
  // waits until the command ends: the command's workers may be reading the
  // textures, and a second command must not start inside the first.
  if (CommandInputBlock::Active()) {
    QTimer::singleShot(100, this, [this, textureId, file] { ExternalSaved(textureId, file); });
    return;
  }
  const std::optional<std::int32_t> index = session_.TextureIndexOfId(textureId);
  if (!index) return;
  const CommandInputBlock block(*this);
  SelectTexture(*index);
  AfterCommand(ImportInto(*index, ToPath(file)));
}

bool MainWindow::MayCloseEdits() {
  if (edits_.empty()) return true;
  QStringList names;
  for (const auto& edit : edits_) names << edit->TextureName();
  QString question = ToQString(text::kEditsOpenQuestion);
  question.replace(QStringLiteral("NAMES"), names.join(QStringLiteral(", ")));
  return dialogs_.AskYesNo(this, question.toStdString());
}

void MainWindow::CloseEdits() { edits_.clear(); }

void MainWindow::PreferencesCommand() {
  PreferencesDialog dialog(this, ReadEditorProgram(), session_.GetCompression());
  if (dialogs_.RunModal(dialog) != QDialog::Accepted) return;
  WriteEditorProgram(dialog.Editor());
  WriteSaveCompression(dialog.ChosenCompression());
  session_.SetCompression(dialog.ChosenCompression());
}

}  // namespace quillet::app
