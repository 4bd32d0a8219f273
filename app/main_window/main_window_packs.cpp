// A file that holds several packs: the chooser above the list and what the
// window shows when another pack is chosen.
#include <QTreeView>

#include "app/list/pack_chooser_bar.h"
#include "app/list/texture_filter_model.h"
#include "app/list/texture_list_model.h"
#include "app/main_window/main_window.h"
#include "app/main_window/status_panel.h"
#include "app/texts/qt_text.h"
#include "commands/texts/texture_list_text.h"

namespace quillet::app {

void MainWindow::UpdatePackChooser() {
  if (session_.CurrentFile() == nullptr) return;
  packChooser_->Show(session_.Packs(), session_.ChosenPack());
}

// Textures open in an external editor belong to the pack they came from.
void MainWindow::ChoosePackCommand(std::int32_t index) {
  if (index == session_.ChosenPack()) return;
  if (!MayCloseEdits()) {
    UpdatePackChooser();
    return;
  }
  const CommandResult chosen = session_.ChoosePack(index);
  if (!chosen.otherPack) {
    UpdatePackChooser();
    return;
  }
  ShowChosenPack();
  list_->setCurrentIndex(sorted_->index(0, 0));
  list_->scrollToTop();
  ShowChanges();
  UpdatePanel();
}

// Every row is another, and a comparison was with the pack that went.
void MainWindow::ShowChosenPack() {
  CloseEdits();
  DropComparison();
  RefillList();
  // The pack's facts stay at the right end of the status bar.
  status_->SetFacts(Tr(PackStatusText(*session_.CurrentFile())));
  status_->SetText({});
  ShowCaption();
  UpdatePackChooser();
}

}  // namespace quillet::app
