/*
 * Builds the main window from its widgets and keeps them in step with the session's open pack.
 * Textures go through model_ (the rows) and sorted_ (order and filter) to list_, so a row number
 * in the list is one of sorted_, and a texture is found by its row's key. Opening a pack ends in
 * ShowOpenedPack, which refills the list and then the caption, status bar, actions and panel. A
 * new selection comes back through SelectionChanged to the same UpdateActions and UpdatePanel.
 */
#include "app/main_window/main_window.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <array>

#include "app/dialogs/about_window.h"
#include "app/dialogs/agreement_window.h"
#include "app/list/compare_bar.h"
#include "app/list/pack_chooser_bar.h"
#include "app/list/texture_filter_model.h"
#include "app/list/texture_list_model.h"
#include "app/main_window/comparison.h"
#include "app/main_window/external_edit.h"
#include "app/main_window/status_panel.h"
#include "app/pictures/picture_worker.h"
#include "app/pictures/texture_panel.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "app/window_style.h"
#include "commands/texts/texture_list_text.h"
#include "common/twips.h"

namespace quillet::app {
namespace {

// Least widths in twips, in the model's column order; CreateList widens a column whose heading
// needs more. A column added to the model without a width here gets 0 and is then as wide as its
// heading.
constexpr std::array<int, TextureListModel::kColumnCount> kColumnTwips = {500, 2300, 1200, 800, 800, 1000};
// The rows the window shows when it first opens.
constexpr int kFirstRows = 20;

}  // namespace

// The order of the calls matters. The menus need the actions of both Create calls before them,
// CreateFilter puts views_ into the splitter that CreateList made, and ConnectCommands uses
// filter_. UpdateActions reads the list's selection, so it has to follow CreateList. The
// initializers depend on order too: reporter_ takes status_, and session_ takes reporter_.
MainWindow::MainWindow(DialogService& dialogs, Edition edition, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      edition_(edition),
      status_(new StatusPanel(*statusBar())),
      reporter_(*this, dialogs, *status_),
      choices_(*this, dialogs),
      session_(reporter_) {
  setObjectName("frmMain");
  session_.NumberTexturesAsRows(true);
  setFont(WindowFont(font()));
  setAcceptDrops(true);
  statusBar()->setObjectName("sbar");
  statusBar()->setSizeGripEnabled(true);
  CreateActions();
  CreateEditActions();
  CreateMenus();
  CreateList();
  CreateFilter();
  ConnectCommands();
  ShowCaption();
  UpdateActions();
  SizeAndPlace();
  RestoreSettings();
  list_->setFocus();  // the keys move through the list first; Ctrl+F goes to the filter
  agreement_ = new AgreementWindow(dialogs_, this);
}

MainWindow::~MainWindow() = default;

void MainWindow::SetPreview(std::unique_ptr<PreviewPort> preview) {
  // The worker's jobs draw through the port that was there.
  if (worker_ != nullptr) worker_->Drain();
  // Replacing the port destroys the old one, which is why the worker had to be drained first. A
  // null `preview` is accepted: no views are made then, and UpdateActions disables Preview.
  preview_ = std::move(preview);
  if (preview_ != nullptr) CreatePreviewViews();
  UpdateActions();
}

void MainWindow::SizeAndPlace() {
  // Wide enough for the six columns and high enough for about twenty rows in
  // the window's font; the window remembers its size after that.
  const int rowHeight = QFontMetrics(list_->font()).height() + 2;  // as the items draw a text line
  const int frame = 2 * list_->frameWidth();
  // The header's length is the sum of the column widths, so CreateList must have sized the columns
  // before this runs.
  const int listWidth = list_->header()->length() + list_->verticalScrollBar()->sizeHint().width() + frame;
  const int listHeight = list_->header()->sizeHint().height() + kFirstRows * rowHeight + frame;
  const int width = listWidth + 8;
  const int height = menuBar()->sizeHint().height() + filter_->sizeHint().height() + listHeight +
                     statusBar()->sizeHint().height() + 8;
  resize(width, height);
}

// Makes the model, the filter model over it and the view on top, then the stack that holds the
// view. The splitter stays empty here; CreateFilter adds the stack to it below the filter field.
void MainWindow::CreateList() {
  model_ = new TextureListModel(this);
  connect(model_, &TextureListModel::NameEdited, this, &MainWindow::RenameTo);
  sorted_ = new TextureFilterModel(this);
  sorted_->setSourceModel(model_);

  list_ = new QTreeView(this);
  list_->setObjectName("lv");
  list_->setModel(sorted_);
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setAlternatingRowColors(true);
  // Several rows for Remove; the current one for the other commands.
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setSortingEnabled(false);  // the column-click rule sorts

  QHeaderView* header = list_->header();
  header->setStretchLastSection(false);
  header->setSectionsClickable(true);
  header->setSectionsMovable(false);
  header->setSortIndicatorShown(false);
  // Each heading shows whole, in every language.
  for (int column = 0; column < TextureListModel::kColumnCount; ++column) {
    // The larger of the fixed width and what the translated heading asks for, so a long
    // translation is not cut off.
    header->resizeSection(column, std::max(TwipsToPixels(kColumnTwips[static_cast<std::size_t>(column)]),
                                           header->sectionSizeHint(column)));
  }
  connect(header, &QHeaderView::sectionClicked, this, &MainWindow::ColumnClicked);
  // Goes through the action and not straight to PreviewCommand, so a double click runs under the
  // same input block as the menu item.
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] {
    if (actions_.preview->isEnabled()) actions_.preview->trigger();
  });
  // The selection model exists from setModel on. Giving the list another model later would replace
  // it, and this connection would have to be made again.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &MainWindow::SelectionChanged);

  // Until a pack is open, the empty list says how to open one.
  emptyHint_ = new QLabel(Tr(text::kEmptyListHint), list_->viewport());
  emptyHint_->setObjectName("lblEmptyList");
  emptyHint_->setAlignment(Qt::AlignCenter);
  emptyHint_->setWordWrap(true);
  emptyHint_->setForegroundRole(QPalette::PlaceholderText);
  // A layout on the viewport keeps the hint centred when the list is resized.
  auto* hintLayout = new QVBoxLayout(list_->viewport());
  hintLayout->addWidget(emptyHint_);

  views_ = new QStackedWidget(this);
  views_->setObjectName("views");
  views_->addWidget(list_);

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("splitter");
  splitter_->setChildrenCollapsible(false);
  setCentralWidget(splitter_);
}

// Builds the left side of the splitter: pack chooser, filter field, compare bar and the list's
// stack, from top to bottom. It needs splitter_ and views_ from CreateList and the End Comparison
// action from CreateActions.
void MainWindow::CreateFilter() {
  filter_ = new QLineEdit(this);
  filter_->setObjectName("txtFilter");
  filter_->setPlaceholderText(Tr(text::kFilterPlaceholder));
  filter_->setClearButtonEnabled(true);
  auto* clear = new QAction(filter_);
  clear->setShortcut(QKeySequence(Qt::Key_Escape));
  // Escape clears the text while the filter field itself has the focus; elsewhere in the window
  // the key keeps its other uses.
  clear->setShortcutContext(Qt::WidgetShortcut);
  filter_->addAction(clear);
  connect(clear, &QAction::triggered, filter_, &QLineEdit::clear);
  connect(filter_, &QLineEdit::textChanged, this, &MainWindow::FilterChanged);

  compareBar_ = new CompareBar(*actions_.endComparison, this);
  compareBar_->hide();
  connect(compareBar_, &CompareBar::OnlyDifferencesToggled, this, [this](bool only) {
    sorted_->SetOnlyDifferences(only);
    KeptRowsChanged();
  });

  packChooser_ = new PackChooserBar(this);
  connect(packChooser_, &PackChooserBar::PackChosen, this, &MainWindow::ChoosePackCommand);

  auto* left = new QWidget(splitter_);
  auto* layout = new QVBoxLayout(left);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(packChooser_);
  layout->addWidget(filter_);
  layout->addWidget(compareBar_);
  // The one widget with a stretch factor, so the list takes the height that the bars above leave.
  layout->addWidget(views_, 1);
  splitter_->addWidget(left);
  splitter_->setStretchFactor(0, 1);
}

void MainWindow::FilterChanged(const QString& text) {
  sorted_->SetFilterText(text);
  KeptRowsChanged();
}

void MainWindow::KeptRowsChanged() {
  // Rows that the filter hides leave the selection, so an empty selection here can mean that the
  // selected texture was filtered out. When no row is kept there is nothing to select, and
  // SelectedTexture returns nullopt.
  if (!list_->selectionModel()->hasSelection() && sorted_->rowCount() > 0) {
    list_->setCurrentIndex(sorted_->index(0, 0));
  }
  ShowCount();
}

void MainWindow::ShowCount() {
  // Without a filter text or the differences-only choice no rows are held back, so the count is
  // cleared.
  if (sorted_->FilterText().isEmpty() && !sorted_->OnlyDifferences()) {
    status_->SetCount({});
    return;
  }
  // The total is taken before filtering and the other number after it: with 3 of 40 rows kept, Tr
  // gets 40 and arg gets 3.
  status_->SetCount(Tr(text::kFilterCount, model_->rowCount()).arg(sorted_->rowCount()));
}

void MainWindow::ColumnClicked(int column) {
  sortRule_.Click(column);
  ApplySort();
}

void MainWindow::ApplySort() {
  // Until the rule reports a sort, the rows stay in the model's order and the header shows no
  // arrow.
  if (!sortRule_.Sorted()) return;
  list_->header()->setSortIndicatorShown(true);
  list_->header()->setSortIndicator(sortRule_.Column(), sortRule_.Order());
  // The view's own sorting is switched off, so setting the indicator moves no rows; this call
  // does.
  sorted_->sort(sortRule_.Column(), sortRule_.Order());
}

void MainWindow::FitNumberColumn() {
  // The whole number of the last texture fits, right-aligned, and while the
  // pack is compared the mark before it.
  const QFontMetrics metrics(list_->font());
  // Measures one digit more than the numbers have: with three digits it is the width of "0000",
  // plus the margins.
  int needed = metrics.horizontalAdvance(QString(model_->NumberDigits() + 1, QLatin1Char('0'))) +
               2 * list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 8;
  if (comparison_ != nullptr)
    needed += list_->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list_) + 4;
  // Widens but does not narrow, so a wider column that the user made is kept.
  if (list_->header()->sectionSize(TextureListModel::kNumber) < needed) {
    list_->header()->resizeSection(TextureListModel::kNumber, needed);
  }
}

std::optional<std::int32_t> MainWindow::SelectedTexture() const {
  const QItemSelectionModel& selection = *list_->selectionModel();
  const QModelIndex current = list_->currentIndex();
  // The current row need not be selected: Ctrl+click can deselect a row and leave it current. In
  // that case the first of the selected rows is taken below.
  if (current.isValid() && selection.isRowSelected(current.row())) {
    // The row's key is used because sorting and filtering change row numbers; row 0 of the list
    // need not be texture 0.
    return TextureIndexOfKey(current.data(TextureListModel::kKeyRole).toString());
  }
  const QModelIndexList rows = selection.selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return TextureIndexOfKey(rows.front().data(TextureListModel::kKeyRole).toString());
}

Outcome MainWindow::OpenFile(const std::filesystem::path& path) {
  const CommandResult opened = session_.OpenFile(path);
  ShowOpenedPack(opened);
  return opened.outcome;
}

// Does nothing after a failed or cancelled open, so the window keeps showing the earlier pack.
// Otherwise the session already holds the new pack, and the steps below replace what belongs to
// the old one.
void MainWindow::ShowOpenedPack(const CommandResult& opened) {
  if (!opened.Done()) return;
  CTpkFile& file = *session_.CurrentFile();
  CloseEdits();  // of the pack that was open
  model_->SetRows(FillTextureList(file));
  // Must come before FitNumberColumn, which adds room for the comparison mark as long as
  // comparison_ is set.
  DropComparison();  // of the pack that was open
  FitNumberColumn();
  // The first row as sorted and filtered now, which may be another texture than the pack's first.
  // For a pack without textures the index is invalid, and no row becomes current.
  list_->setCurrentIndex(sorted_->index(0, 0));
  list_->scrollToTop();
  // The pack's facts stay at the right end of the status bar.
  status_->SetFacts(Tr(PackStatusText(file)));
  status_->SetText({});
  ShowCount();
  ShowCaption();
  // A new pack has no file yet.
  if (!file.OriginalFilename.empty()) RememberPack(file.OriginalFilename);
  UpdatePackChooser();
  ShowChanges();
  UpdateActions();
  // The thumbnails are made anew when they are what the user is looking at.
  if (thumbnailMaker_ != nullptr && views_->currentWidget() != list_) ShowThumbnails(true);
  UpdatePanel();
}

void MainWindow::UpdateEmptyHint() {
  const CTpkFile* file = session_.CurrentFile();
  if (file == nullptr) {
    emptyHint_->setText(Tr(text::kEmptyListHint));
  } else if (file->TextureCount() == 0) {
    emptyHint_->setText(Tr(text::kNewPackEmptyHint).arg(Tr(session_.Title())));
  }
  // Goes by the pack's textures and not by the rows shown, so a filter that hides every row does
  // not bring up the hint.
  emptyHint_->setVisible(file == nullptr || file->TextureCount() == 0);
}

void MainWindow::ShowCaption() {
  // "[*]" is where Qt shows the modified mark.
  setWindowTitle(Tr(session_.Caption()) + QStringLiteral("[*]"));
}

void MainWindow::SelectionChanged() {
  UpdateActions();
  UpdatePanel();
}

void MainWindow::UpdateActions() {
  const bool open = session_.CurrentFile() != nullptr;
  for (QAction* action : {actions_.save, actions_.saveAs, actions_.exportOne, actions_.exportAll,
                          actions_.import, actions_.exportBmp, actions_.fixPalette, actions_.compare}) {
    action->setEnabled(open);
  }
  // A new pack has no texture to export yet.
  const bool anyTexture = open && session_.CurrentFile()->TextureCount() > 0;
  // Export All was also set in the loop above, and this later value counts. A pack without
  // textures thus leaves it disabled, and the picture items that follow it too.
  actions_.exportAll->setEnabled(anyTexture);
  actions_.endComparison->setEnabled(comparison_ != nullptr);
  actions_.preview->setEnabled(open && preview_ != nullptr);
  const std::optional<std::int32_t> selected = SelectedTexture();
  // The test of `selected` has to stand before CanRevert, since an empty optional must not be
  // dereferenced.
  actions_.revert->setEnabled(open && selected && session_.CanRevert(*selected));
  // The views that draw textures exist once the preview is there.
  actions_.thumbnails->setEnabled(thumbs_ != nullptr);
  actions_.panel->setEnabled(panel_ != nullptr);
  for (QAction* action :
       {actions_.add, actions_.copyFrom, actions_.properties, actions_.applyMod, actions_.makeMod}) {
    action->setEnabled(open);
  }
  for (QAction* action :
       {actions_.duplicate, actions_.rename, actions_.moveUp, actions_.moveDown, actions_.editExternally}) {
    action->setEnabled(open && selected);
  }
  // The last texture of a pack cannot be removed: with two textures the command is offered, with
  // one it is not.
  actions_.remove->setEnabled(open && selected && session_.CurrentFile()->TextureCount() > 1);
  UpdateUndoActions();
}

// Decoding has three results: a texture is shown, a failure with a text becomes a warning, and a
// failure without one ends the command silently.
void MainWindow::PreviewCommand() {
  const std::optional<std::int32_t> selected = SelectedTexture();
  if (preview_ == nullptr || !selected) return;
  const DecodedTexture decoded = session_.Decode(*selected);
  if (decoded.texture) {
    preview_->Show(*decoded.texture);
  } else if (!decoded.failure.empty()) {
    reporter_.ShowMessage(decoded.failure, Icon::Warning);
  }
}

void MainWindow::AboutCommand() {
  // The window lives on the stack, so it is gone when the method returns. Any result other than
  // the agreement's Exit skips the save question.
  AboutWindow about(dialogs_, *agreement_, edition_.withPreview, this);
  // The agreement's Exit ends the program, once unsaved changes may go.
  if (dialogs_.RunModal(about) == AboutWindow::kEndProgramResult && MayDiscardChanges())
    dialogs_.EndProgram();
}

}  // namespace quillet::app
