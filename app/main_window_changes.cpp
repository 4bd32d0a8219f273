// What the commands change: the marks of changed textures and of the window,
// Revert, and the save question before changes would be lost.
#include <QAction>
#include <QCloseEvent>

#include "app/app_texts.h"
#include "app/main_window.h"
#include "app/program_settings.h"
#include "app/qt_text.h"
#include "app/texture_list_model.h"
#include "app/thumbnail_maker.h"
#include "pack/texture_list_text.h"

namespace quillet::app {

void MainWindow::RunOnTexture(Outcome (Session::*command)(std::optional<std::int32_t>)) {
  const std::optional<std::int32_t> selected = SelectedTexture();
  if (selected && session_.CurrentFile() != nullptr) changes_.Keep(*session_.CurrentFile(), *selected);
  (session_.*command)(selected);
  AfterCommand();
}

void MainWindow::RunOnWholePack(const std::function<void()>& command) {
  if (session_.CurrentFile() != nullptr) changes_.KeepAll(*session_.CurrentFile());
  command();
  AfterCommand();
}

void MainWindow::AfterCommand() {
  CTpkFile* file = session_.CurrentFile();
  if (file == nullptr) return;
  for (const std::int32_t index : changes_.Update(*file)) {
    // An import may have changed the texture's size or format.
    model_->SetRow(index, MakeTextureListRow(file->GetTexture(index), index));
    model_->SetChanged(index, changes_.IsChanged(index));
  }
  ShowChanges();
  UpdatePanel();
}

void MainWindow::AfterSave(Outcome outcome) {
  ShowCaption();
  if (outcome == Outcome::kDone) {
    // What was saved is the state that counts as unchanged from now on.
    changes_.Reset();
    for (std::int32_t i = 0; i < model_->rowCount(); ++i) {
      if (model_->index(i, 0).data(TextureListModel::kChangedRole).toBool()) model_->SetChanged(i, false);
    }
    RememberPack(session_.CurrentFile()->OriginalFilename);
    reporter_.SetPackFolder(session_.CurrentFile()->OriginalFilename.parent_path());
  }
  ShowChanges();
  UpdatePanel();
}

void MainWindow::RevertCommand() {
  const std::optional<std::int32_t> selected = SelectedTexture();
  CTpkFile* file = session_.CurrentFile();
  if (!selected || file == nullptr || !changes_.Revert(*file, *selected)) return;
  model_->SetRow(*selected, MakeTextureListRow(file->GetTexture(*selected), *selected));
  model_->SetChanged(*selected, false);
  ShowChanges();
  UpdatePanel();
}

void MainWindow::ShowChanges() {
  // Rows whose texture changed lost their thumbnails; they are made again.
  if (thumbnailMaker_ != nullptr && thumbnailMaker_->Wanted()) thumbnailMaker_->Start();
  setWindowModified(changes_.AnyChanged());
  UpdateActions();
}

bool MainWindow::MayDiscardChanges() {
  if (!changes_.AnyChanged() || session_.CurrentFile() == nullptr) return true;
  QString question = ToQString(text::kSaveChangesQuestion);
  question.replace(QStringLiteral("NAME"), PathToQString(session_.CurrentFile()->OriginalFilename.filename()));
  switch (dialogs_.AskToSave(this, question)) {
    case SaveAnswer::kDiscard:
      return true;
    case SaveAnswer::kCancel:
      return false;
    case SaveAnswer::kSave:
      break;
  }
  const Outcome saved = session_.Save();
  AfterSave(saved);
  return saved == Outcome::kDone;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!MayDiscardChanges()) {
    event->ignore();
    return;
  }
  SaveSettings();
  event->accept();
  dialogs_.EndProgram();
}

}  // namespace quillet::app
