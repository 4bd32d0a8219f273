// What the commands change: the marks of changed textures and of the window,
// Revert, and the save question before changes would be lost.
#include <QAction>
#include <QCloseEvent>
#include <filesystem>
#include <system_error>

#include "app/list/texture_list_model.h"
#include "app/main_window/main_window.h"
#include "app/main_window/program_settings.h"
#include "app/main_window/status_panel.h"
#include "app/pictures/thumbnail_maker.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "commands/texts/bundle_messages.h"
#include "commands/texts/messages.h"
#include "commands/texts/texture_list_text.h"
#include "common/file_io.h"

namespace quillet::app {

void MainWindow::AfterCommand(const CommandResult& result) {
  CTpkFile* file = session_.CurrentFile();
  if (file == nullptr) return;
  if (result.otherPack) {
    ShowChosenPack();
  } else if (result.listChanged) {
    RefillList();
  } else {
    for (const std::int32_t index : result.changed) {
      // An import may have changed the texture's size or format.
      model_->SetRow(index, MakeTextureListRow(file->GetTexture(index), index));
      model_->SetChanged(index, session_.IsChanged(index));
    }
  }
  // Whatever changed the pack may have changed how it compares.
  if (result.Done() || result.listChanged || !result.changed.empty()) FollowComparison();
  if (result.select) SelectTexture(*result.select);
  if (!result.note.empty()) status_->SetText(Tr(result.note));
  ShowChanges();
  UpdatePanel();
}

void MainWindow::AfterSave(const CommandResult& result) {
  ShowCaption();
  if (result.Done()) {
    for (const std::int32_t index : result.changed) model_->SetChanged(index, false);
    const CTpkFile& file = *session_.CurrentFile();
    RememberPack(file.OriginalFilename);
    status_->SetText(Tr(result.savedLine));
  }
  ShowChanges();
  UpdatePanel();
}

void MainWindow::ShowChanges() {
  // Adding, copying and removing change the count of textures.
  if (const CTpkFile* file = session_.CurrentFile()) status_->SetFacts(Tr(PackStatusText(*file)));
  // Rows whose texture changed lost their thumbnails; they are made again.
  if (thumbnailMaker_ != nullptr && thumbnailMaker_->Wanted()) thumbnailMaker_->Start();
  setWindowModified(session_.AnyChanged());
  UpdatePackChooser();
  UpdateEmptyHint();
  UpdateActions();
}

bool MainWindow::MayDiscardChanges() {
  if (!MayCloseEdits()) return false;
  if (!session_.AnyChanged() || session_.CurrentFile() == nullptr) return true;
  // A new pack has no file to name.
  const QString name = session_.IsNewPack()
                           ? Tr(session_.Title())
                           : PathToQString(session_.CurrentFile()->OriginalFilename.filename());
  const std::size_t packs = session_.ChangedPacks().size();
  const QString question = packs > 1
                               ? Tr(text::kSavePacksChangesQuestion, static_cast<qint64>(packs)).arg(name)
                               : Tr(text::kSaveChangesQuestion).arg(name);
  switch (dialogs_.AskToSave(this, question)) {
    case SaveAnswer::kDiscard:
      return true;
    case SaveAnswer::kCancel:
      return false;
    case SaveAnswer::kSave:
      break;
  }
  if (session_.IsNewPack()) {
    SaveAsCommand();
    return !session_.IsNewPack() && !session_.AnyChanged();
  }
  const CommandResult saved = session_.Save();
  AfterSave(saved);
  return saved.Done();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!MayDiscardChanges()) {
    event->ignore();
    return;
  }
  SaveSettings();
  CloseEdits();
  event->accept();
  dialogs_.EndProgram();
}

}  // namespace quillet::app
