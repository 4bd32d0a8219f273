// Files that come to the main window other than through a command's dialog:
// recent packs, files dropped on the window, and the settings the window
// keeps from one run to the next.
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>

#include "app/list/texture_filter_model.h"
#include "app/list/texture_list_model.h"
#include "app/list/thumbnail_view.h"
#include "app/main_window/command_input_block.h"
#include "app/main_window/file_drop.h"
#include "app/main_window/main_window.h"
#include "app/main_window/program_settings.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"

namespace quillet::app {

void MainWindow::OpenRecent(const QString& path) {
  if (!MayDiscardChanges()) return;
  if (!QFileInfo(path).isFile()) {
    // A pack that is gone leaves the list, and the message says where to look.
    QStringList recent = ReadRecentPacks();
    recent.removeAll(path);
    WriteRecentPacks(recent);
    dialogs_.ShowMessage(this, Tr(text::kRecentPackGone).arg(QDir::toNativeSeparators(path)), Icon::Warning);
    return;
  }
  OpenFile(ToPath(path));
}

void MainWindow::RememberPack(const std::filesystem::path& path) {
  const QString absolute = QFileInfo(PathToQString(path)).absoluteFilePath();
  WriteRecentPacks(WithRecentPack(ReadRecentPacks(), absolute));
  // A pack named on the command line may be named relative to the folder the
  // program started in: a relative or empty folder would leave the dialogs on
  // the system's default folder (the Desktop on Windows).
  choices_.SetPackFolder(ToPath(QFileInfo(absolute).absolutePath()));
}

void MainWindow::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = ReadRecentPacks();
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    // "&1 name" puts an access key on each of the first nine; the path is
    // shown as the system writes paths, its own "&" not taken for a key.
    const QString shown = QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(QString::number(i + 1), shown));
    item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
    connect(item, &QAction::triggered, this, [this, path] {
      const CommandInputBlock block(*this);
      OpenRecent(path);
    });
  }
  recentMenu_->setEnabled(!recent.isEmpty());
}

const QAbstractItemView* MainWindow::ShownView() const {
  return views_->currentWidget() == list_ ? static_cast<QAbstractItemView*>(list_)
                                          : static_cast<QAbstractItemView*>(thumbs_);
}

bool MainWindow::OverTextures(const QPoint& windowPosition) const {
  const QAbstractItemView* view = ShownView();
  return view != nullptr &&
         view->viewport()->rect().contains(view->viewport()->mapFrom(this, windowPosition));
}

std::optional<std::int32_t> MainWindow::TextureAt(const QPoint& windowPosition) const {
  if (!OverTextures(windowPosition)) return std::nullopt;
  const QAbstractItemView* view = ShownView();
  const QModelIndex row = view->indexAt(view->viewport()->mapFrom(this, windowPosition));
  if (!row.isValid()) return std::nullopt;
  return TextureIndexOfKey(row.data(TextureListModel::kKeyRole).toString());
}

Outcome MainWindow::DropFile(const std::filesystem::path& path, std::optional<std::int32_t> target) {
  switch (KindOfDroppedFile(PathToQString(path))) {
    case DroppedFileKind::kPack:
      if (!MayDiscardChanges()) return Outcome::kCancelled;
      return OpenFile(path);
    case DroppedFileKind::kTextureFile: {
      if (session_.CurrentFile() == nullptr) return Outcome::kCancelled;
      // Below the rows it becomes a new texture.
      if (!target) return AddPicture(path);
      // The row it fell on becomes the selection, as for the Import item.
      for (int row = 0; row < sorted_->rowCount(); ++row) {
        const QModelIndex index = sorted_->index(row, 0);
        if (TextureIndexOfKey(index.data(TextureListModel::kKeyRole).toString()) == target) {
          list_->setCurrentIndex(index);
          break;
        }
      }
      return ImportInto(*target, path).outcome;
    }
    case DroppedFileKind::kOther:
      break;
  }
  return Outcome::kCancelled;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const std::optional<QString> file = DroppedLocalFile(*event->mimeData());
  if (file && KindOfDroppedFile(*file) != DroppedFileKind::kOther) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  const std::optional<QString> file = DroppedLocalFile(*event->mimeData());
  const DroppedFileKind kind = file ? KindOfDroppedFile(*file) : DroppedFileKind::kOther;
  // A texture file is taken over the textures of an open pack: on a row it
  // goes into that texture, below the rows (or into a new pack's empty list)
  // it becomes a new one.
  const bool taken = kind == DroppedFileKind::kPack ||
                     (kind == DroppedFileKind::kTextureFile && session_.CurrentFile() != nullptr &&
                      OverTextures(event->position().toPoint()));
  if (taken) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::optional<QString> file = DroppedLocalFile(*event->mimeData());
  if (!file) return;
  event->acceptProposedAction();
  const CommandInputBlock block(*this);
  DropFile(ToPath(*file), TextureAt(event->position().toPoint()));
}

void MainWindow::RestoreSettings() {
  if (const std::optional<Compression> compression = ReadSaveCompression())
    session_.SetCompression(*compression);
  const std::optional<WindowState> state = ReadWindowState();
  if (!state) return;
  RestorePlacement(state->placement);
  list_->header()->restoreState(state->header);
  if (state->sorted) {
    sortRule_.Restore(true, state->sortColumn, state->descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    ApplySort();
  }
}

// The kept size, fitted to the screen it was on (the window then opens in the
// middle of the screen, where ShowWindows puts it).
void MainWindow::RestorePlacement(const WindowPlacement& placement) {
  if (placement.frame.isEmpty()) return;
  const QScreen* screen = QGuiApplication::screenAt(placement.frame.center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  resize(FitToScreen(placement.frame, available).size());
  if (placement.maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::SaveSettings() const {
  WindowState state;
  // The normal size and place, in device-independent pixels, and whether
  // the window was maximized.
  const QRect normal = isMaximized() ? normalGeometry() : geometry();
  state.placement.frame = QRect(isMaximized() ? normal.topLeft() : pos(), normal.size());
  state.placement.maximized = isMaximized();
  state.header = list_->header()->saveState();
  state.splitter = splitter_->saveState();
  state.sorted = sortRule_.Sorted();
  state.sortColumn = sortRule_.Column();
  state.descending = sortRule_.Order() == Qt::DescendingOrder;
  state.thumbnails = thumbs_ != nullptr && views_->currentWidget() == thumbs_;
  WriteWindowState(state);
}

}  // namespace quillet::app
