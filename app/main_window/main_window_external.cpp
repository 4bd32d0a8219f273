// Edit in External Editor: the texture as a PNG opened in the user's
// program, and taken back in each time the program saves it.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "app/dialogs/preferences_dialog.h"
#include "app/main_window/command_input_block.h"
#include "app/main_window/external_edit.h"
#include "app/main_window/gui_reporter.h"
#include "app/main_window/main_window.h"
#include "app/main_window/program_settings.h"
#include "app/main_window/status_panel.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "commands/textures/safe_file_name.h"

namespace quillet::app {
namespace {

QString ProgramName(const QString& program) {
  return program.isEmpty() ? Tr(text::kSystemEditor) : QFileInfo(program).fileName();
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
  // Queued: the edit that reports its end is let go when it has returned.
  connect(
      edit.get(), &ExternalEdit::ProgramFailed, this,
      [this](std::uint64_t textureId, int exitCode, bool crashed) {
        ExternalEnded(textureId, [exitCode, crashed](const QString& name, const QString& program) {
          return crashed ? Tr(text::kEditorCrashed).arg(name, program)
                         : Tr(text::kEditorFailed).arg(name, program, QString::number(exitCode));
        });
      },
      Qt::QueuedConnection);
  connect(
      edit.get(), &ExternalEdit::FileLost, this,
      [this, path](std::uint64_t textureId) {
        ExternalEnded(textureId, [path](const QString& name, const QString& program) {
          return Tr(text::kEditorFileDeleted).arg(name, program, QDir::toNativeSeparators(path));
        });
      },
      Qt::QueuedConnection);
  if (!edit->Open(program)) {
    dialogs_.ShowMessage(this, Tr(text::kEditorNotStarted).arg(name, ProgramName(program)), Icon::Warning);
    return;
  }
  edits_.push_back(std::move(edit));
  status_->SetText(Tr(text::kEditingStatus).arg(name, ProgramName(program)));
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
  for (const auto& edit : edits_) {
    if (edit->TextureId() != textureId) continue;
    const QString name = edit->TextureName();
    const QString program = ProgramName(edit->Program());
    const GuiReporter::MessageFrame frame(reporter_, [name, program](const QString& message) {
      return Tr(text::kEditorSaveMessage).arg(name, program, message);
    });
    AfterCommand(ImportInto(*index, ToPath(file)));
    return;
  }
}

void MainWindow::ExternalEnded(std::uint64_t textureId, const EditEndMessage& message) {
  if (CommandInputBlock::Active()) {
    QTimer::singleShot(100, this, [this, textureId, message] { ExternalEnded(textureId, message); });
    return;
  }
  const auto found = std::find_if(edits_.begin(), edits_.end(),
                                  [textureId](const auto& edit) { return edit->TextureId() == textureId; });
  if (found == edits_.end()) return;
  const QString filled = message((*found)->TextureName(), ProgramName((*found)->Program()));
  edits_.erase(found);
  dialogs_.ShowMessage(this, filled, Icon::Warning);
}

bool MainWindow::MayCloseEdits() {
  if (edits_.empty()) return true;
  QStringList names;
  for (const auto& edit : edits_) names << edit->TextureName();
  const QString question = Tr(text::kEditsOpenQuestion, names.size()).arg(Joined(names, text::kListJoin));
  return dialogs_.AskYesNo(this, question);
}

void MainWindow::CloseEdits() { edits_.clear(); }

void MainWindow::PreferencesCommand() {
  PreferencesDialog dialog(this, ReadEditorProgram(), session_.GetCompression(), ReadLanguage());
  if (dialogs_.RunModal(dialog) != QDialog::Accepted) return;
  WriteLanguage(dialog.ChosenLanguage());
  WriteEditorProgram(dialog.Editor());
  WriteSaveCompression(dialog.ChosenCompression());
  session_.SetCompression(dialog.ChosenCompression());
}

}  // namespace quillet::app
