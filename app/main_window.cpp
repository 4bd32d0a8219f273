/*
 * Builds the main window and ties its list, menu commands, preview and session together. An opened
 * pack goes from the session into the row model, through a sorting proxy and into the tree view; a
 * preview goes the other way, from the selected row's key to a texture index for the session. The
 * commands that need a pack start disabled and are enabled once an open is done, Preview only if a
 * preview has been set as well.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTreeView>
#include <array>

#include "app/about_window.h"
#include "app/agreement_window.h"
#include "app/qt_text.h"
#include "app/status_panel.h"
#include "app/texture_list_model.h"
#include "app/twips.h"
#include "app/window_style.h"
#include "pack/texture_list_text.h"

namespace quillet::app {
namespace {

constexpr int kClientWidthTwips = 6930;
constexpr int kClientHeightTwips = 4965;
// The widths add up to 6600 twips, 330 less than the client width, so the columns fit side by side
// while the frame and a vertical scroll bar take no more than that.
constexpr std::array<int, TextureListModel::kColumnCount> kColumnTwips = {500, 2300, 1200, 800, 800, 1000};

}  // namespace

// The order matters: the reporter takes the status panel and the session takes the reporter, so
// these members must stay declared in that order. DisableCommands works on the actions, which are
// null until they are created, and SizeAndPlace measures the menu bar, so both come after the
// menus.
MainWindow::MainWindow(DialogService& dialogs, Edition edition, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      edition_(edition),
      status_(new StatusPanel(*statusBar())),
      reporter_(*this, dialogs, *status_),
      session_(reporter_) {
  setObjectName("frmMain");
  setFont(WindowFont(font()));
  statusBar()->setObjectName("sbar");
  statusBar()->setSizeGripEnabled(true);
  CreateActions();
  CreateMenus();
  CreateList();
  ConnectCommands();
  ShowCaption();
  DisableCommands();
  SizeAndPlace();
  agreement_ = new AgreementWindow(dialogs_, this);
}

MainWindow::~MainWindow() = default;

// A pack may already be open when the preview arrives; enabling again then turns Preview on at
// once.
void MainWindow::SetPreview(std::unique_ptr<PreviewPort> preview) {
  preview_ = std::move(preview);
  if (session_.CurrentFile() != nullptr) EnableCommands();
}

void MainWindow::SizeAndPlace() {
  // The client area holds the list and the status bar; the menu bar comes on
  // top of it, as a window's menu lies outside its client area.
  const int menuHeight = menuBar()->sizeHint().height();
  resize(TwipsToPixels(kClientWidthTwips), menuHeight + TwipsToPixels(kClientHeightTwips));
}

void MainWindow::CreateList() {
  model_ = new TextureListModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
  sorted_->setSortLocaleAware(false);
  // Rows set by a later open are sorted by the column last clicked; before the first click they
  // keep the model's order.
  sorted_->setDynamicSortFilter(true);

  list_ = new QTreeView(this);
  list_->setObjectName("lv");
  list_->setModel(sorted_);
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSortingEnabled(false);  // the column-click rule sorts

  QHeaderView* header = list_->header();
  header->setStretchLastSection(false);
  // setSortingEnabled(false) also turns header clicks off, so this has to come after it, or
  // ColumnClicked would not be called.
  header->setSectionsClickable(true);
  header->setSectionsMovable(false);
  header->setSortIndicatorShown(false);
  for (int column = 0; column < TextureListModel::kColumnCount; ++column) {
    header->resizeSection(column, TwipsToPixels(kColumnTwips[static_cast<std::size_t>(column)]));
  }
  connect(header, &QHeaderView::sectionClicked, this, &MainWindow::ColumnClicked);
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] {
    if (actions_.preview->isEnabled()) actions_.preview->trigger();
  });
  setCentralWidget(list_);
}

void MainWindow::ColumnClicked(int column) {
  sortRule_.Click(column);
  list_->header()->setSortIndicatorShown(true);
  list_->header()->setSortIndicator(sortRule_.Column(), sortRule_.Order());
  sorted_->sort(sortRule_.Column(), sortRule_.Order());
}

// Sorting moves rows, so a row's position does not tell its texture; the key is read through the
// proxy and turned back into an index.
std::optional<std::int32_t> MainWindow::SelectedTexture() const {
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return TextureIndexOfKey(rows.front().data(TextureListModel::kKeyRole).toString());
}

Outcome MainWindow::OpenFile(const std::filesystem::path& path) {
  const Outcome outcome = session_.OpenFile(path);
  ShowOpenedPack(outcome);
  return outcome;
}

void MainWindow::ShowOpenedPack(Outcome outcome) {
  if (outcome != Outcome::kDone) return;
  model_->SetRows(FillTextureList(*session_.CurrentFile()));
  // The first row as sorted, which need not be the pack's first texture; in an empty pack the
  // index is invalid and no row is selected.
  list_->setCurrentIndex(sorted_->index(0, 0));
  list_->scrollToTop();
  ShowCaption();
  EnableCommands();
}

void MainWindow::ShowCaption() { setWindowTitle(ToQString(session_.Caption())); }

void MainWindow::EnableCommands() {
  for (QAction* action : {actions_.save, actions_.saveAs, actions_.exportOne, actions_.exportAll,
                          actions_.import, actions_.exportBmp, actions_.fixPalette}) {
    action->setEnabled(true);
  }
  actions_.preview->setEnabled(preview_ != nullptr);
}

void MainWindow::DisableCommands() {
  for (QAction* action : {actions_.save, actions_.saveAs, actions_.exportOne, actions_.exportAll,
                          actions_.import, actions_.preview, actions_.exportBmp, actions_.fixPalette}) {
    action->setEnabled(false);
  }
}

void MainWindow::PreviewCommand() {
  if (preview_ == nullptr) return;
  // The session is asked even when no row is selected; a null answer shows nothing.
  if (const CTpkTexture* texture = session_.PrepareForPreview(SelectedTexture())) preview_->Show(*texture);
}

void MainWindow::AboutCommand() {
  AboutWindow about(dialogs_, *agreement_, edition_.withPreview, this);
  if (dialogs_.RunModal(about) == AboutWindow::kEndProgramResult) dialogs_.EndProgram();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  dialogs_.EndProgram();
}

}  // namespace quillet::app
