// Comparing the open pack with another pack file: the marks of the rows that
// differ, the rows of the textures only the other pack has, and what the
// panel shows of them. The comparison is made again after every command that
// changes the open pack.
#include <QAction>
#include <QCheckBox>
#include <QTreeView>

#include "app/list/compare_bar.h"
#include "app/list/texture_list_model.h"
#include "app/main_window/comparison.h"
#include "app/main_window/main_window.h"
#include "app/pictures/thumbnail_maker.h"
#include "app/texts/compare_texts.h"
#include "app/texts/qt_text.h"
#include "commands/packs/pack_lookup.h"
#include "commands/texts/failure_text.h"
#include "pack/format_names.h"
#include "pack/tpk_loader.h"

namespace quillet::app {
namespace {

// Names the other pack by its file name without the folder, followed by the reason. Used both for
// a pack that cannot be loaded and for a comparison that throws.
Text CannotCompare(const std::filesystem::path& other, const Text& why) {
  return Text(text::kCompareLoadFailed, PathToQString(other.filename()).toStdString(), why);
}

RowDifference RowKind(TextureDifference::Kind kind) {
  switch (kind) {
    case TextureDifference::Kind::kAdded:
      return RowDifference::kAdded;
    case TextureDifference::Kind::kMoved:
      return RowDifference::kMoved;
    case TextureDifference::Kind::kRemoved:
      return RowDifference::kRemoved;
    case TextureDifference::Kind::kChanged:
      break;
  }
  return RowDifference::kChanged;
}

}  // namespace

void MainWindow::CompareCommand() {
  if (session_.CurrentFile() == nullptr) return;
  if (const auto path = choices_.FileToOpen(ComparePackRequest())) CompareWith(*path);
}

Outcome MainWindow::CompareWith(const std::filesystem::path& path) {
  const CTpkFile* open = session_.CurrentFile();
  if (open == nullptr) return Outcome::kCancelled;
  CounterpartPack loaded = LoadCounterpartPack(path, open->FileInfo.Identifier, session_.ChosenPack());
  if (!loaded.file) {
    reporter_.ShowMessage(CannotCompare(path, loaded.failure), loaded.icon);
    return Outcome::kFailed;
  }
  // Has to come before the next statement, which moves the loaded file into the Comparison and
  // leaves loaded.file empty.
  MarkUnknownFormats(*loaded.file);
  // Built in a local and moved into comparison_ after CompareWith has succeeded. If it throws, an
  // earlier comparison and its marks in the list stay as they were.
  auto comparison = std::make_unique<Comparison>(path, std::move(loaded.file));
  try {
    comparison->CompareWith(*open);
  } catch (const std::exception& error) {
    reporter_.ShowMessage(CannotCompare(path, FailureText(error)), Icon::Error);
    return Outcome::kFailed;
  }
  comparison_ = std::move(comparison);
  ShowComparison();
  return Outcome::kDone;
}

// Called by AfterCommand when a command may have changed the pack. Here a failure ends the
// comparison, because the marks in the list would describe the pack as it was before the command.
void MainWindow::FollowComparison() {
  if (comparison_ == nullptr || session_.CurrentFile() == nullptr) return;
  try {
    comparison_->CompareWith(*session_.CurrentFile());
  } catch (const std::exception& error) {
    reporter_.ShowMessage(CannotCompare(comparison_->OtherPath(), FailureText(error)), Icon::Error);
    EndComparison();
    return;
  }
  ShowComparison();
}

void MainWindow::ShowComparison() {
  const CTpkFile* open = session_.CurrentFile();
  if (comparison_ == nullptr || open == nullptr) return;
  const QString otherName = comparison_->OtherName();
  // One mark for each texture of the open pack, at the texture's own index. A texture without a
  // difference keeps the default mark.
  std::vector<TextureListModel::DifferenceMark> marks(static_cast<std::size_t>(open->TextureCount()));
  for (std::int32_t i = 0; i < open->TextureCount(); ++i) {
    const TextureDifference* difference = comparison_->OfTexture(i);
    if (difference == nullptr) continue;
    marks[static_cast<std::size_t>(i)] = {RowKind(difference->kind), DifferenceText(*difference, otherName)};
  }
  std::vector<TextureListModel::RemovedRow> removed;
  // For a removed texture indexA counts in the other pack, so its row must be made from Other()
  // and not from the open pack.
  for (const TextureDifference& difference : comparison_->Removed()) {
    removed.push_back(
        {difference.indexA,
         MakeTextureListRow(comparison_->Other().GetTexture(difference.indexA), difference.indexA),
         DifferenceText(difference, otherName)});
  }
  model_->SetDifferences(marks, removed);
  FitNumberColumn();
  compareBar_->SetSummary(comparison_->Summary());
  compareBar_->show();
  // The removed rows have no thumbnails yet.
  if (thumbnailMaker_ != nullptr && thumbnailMaker_->Wanted()) thumbnailMaker_->Start();
  KeptRowsChanged();
  UpdateActions();
  UpdatePanel();
}

// Clears the comparison and its marks without refreshing the rest of the window. EndComparison
// adds that refresh and does nothing when there is no comparison.
void MainWindow::DropComparison() {
  comparison_.reset();
  model_->ClearDifferences();
  // Unchecked so that the bar, once hidden, does not leave a filter on that the user can no longer
  // see.
  compareBar_->OnlyDifferences().setChecked(false);
  compareBar_->hide();
}

void MainWindow::EndComparison() {
  if (comparison_ == nullptr) return;
  DropComparison();
  KeptRowsChanged();
  UpdateActions();
  UpdatePanel();
}

std::optional<std::int32_t> MainWindow::SelectedRemovedTexture() const {
  if (comparison_ == nullptr) return std::nullopt;
  const QModelIndex current = list_->currentIndex();
  // In Qt the current row may be one that is not selected, for example after Ctrl+click has
  // deselected it, so both are checked.
  if (!current.isValid() || !list_->selectionModel()->isRowSelected(current.row())) return std::nullopt;
  // The row's key, not its position, tells which texture it stands for, so sorting and filtering
  // the list do not matter here.
  return RemovedIndexOfKey(current.data(TextureListModel::kKeyRole).toString());
}

}  // namespace quillet::app
