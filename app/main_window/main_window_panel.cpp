// The views that draw textures through the preview port: the panel beside
// the list and the thumbnail view. Both decode on the picture worker's
// thread, from snapshots of the textures taken here, so the window never
// waits on decoding; decoding never changes a texture and shows no message
// box.
#include <QAction>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <algorithm>

#include "app/list/texture_filter_model.h"
#include "app/list/texture_list_model.h"
#include "app/list/thumbnail_view.h"
#include "app/main_window/comparison.h"
#include "app/main_window/main_window.h"
#include "app/main_window/program_settings.h"
#include "app/pictures/picture_worker.h"
#include "app/pictures/texture_panel.h"
#include "app/pictures/thumbnail_maker.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "commands/compare/texture_snapshot.h"
#include "commands/texts/texture_list_text.h"
#include "pack/codec_glue.h"

namespace quillet::app {
namespace {

// Width in device-independent pixels that the panel gets when no window state was kept.
constexpr int kPanelWidth = 280;

// The pack's flag is asked first, then the texture's own, and the data is looked at only when it
// is still compressed. The Lz and Huffman names do not go through Tr, unlike the other texts.
QString BlockText(const CTpkFile& file, const CTpkTexture& texture) {
  if (!file.CompressedData) return Tr(text::kBlockNone);
  if (texture.DataIsDecompressed) return Tr(text::kBlockDecoded);
  switch (KindOfBlock(texture.CmpDataView())) {
    case BlockKind::Lz:
      return ToQString(text::kBlockLz);
    case BlockKind::Huffman:
      return ToQString(text::kBlockHuffman);
    case BlockKind::Stored:
      return Tr(text::kBlockStored);
    case BlockKind::Unknown:
      break;
  }
  return Tr(text::kBlockUnknown);
}

// `levels` is the number the decode reported, not one read from the texture's header, so it is 1
// for a texture that could not be decoded.
QStringList FactsOf(const CTpkFile& file, const CTpkTexture& texture, int levels) {
  return {
      Tr(text::kPanelFormat)
          .arg(FormatNameText(FormatDisplayName(texture.FmtFormat, texture.FmtAlphaChannel))),
      Tr(text::kPanelSize).arg(QString::number(texture.TexWidth), QString::number(texture.TexHeight)),
      Tr(text::kPanelLevels).arg(levels),
      Tr(text::kPanelDataSize, texture.TexLength),
      Tr(text::kPanelBlock).arg(BlockText(file, texture)),
  };
}

}  // namespace

// A decoded texture's level as the panel shows it: level 0 where the texture
// has no level `level`.
struct ShownPicture {
  QImage image;
  QString failure;
  int levels = 1;
  // The level reported back to the panel, which can differ from the one it asked for.
  int level = 0;
};

// What the worker made for the panel: the texture's picture and, for a
// texture that differs from the compared pack, the other pack's version.
struct PanelPictures {
  ShownPicture shown;
  ShownPicture other;
};

namespace {

// Called on the worker's thread, so it touches no widget. A texture that did not decode comes back
// with the failure text, a null image and the defaults of 1 level and level 0.
ShownPicture PictureOf(PreviewPort& preview, const DecodedTexture& decoded, int level) {
  ShownPicture shown;
  if (!decoded.texture) {
    shown.failure = Tr(decoded.failure);
    return shown;
  }
  TexturePicture picture = preview.Picture(*decoded.texture, level);
  // The panel may still ask for a level picked for a texture with more levels. Trying level 0 then
  // gives a picture instead of a failure.
  if (picture.image.isNull() && level > 0) picture = preview.Picture(*decoded.texture, 0);
  shown.image = picture.image;
  shown.failure = Tr(picture.failure);
  // At least 1, so that `shown.levels - 1` below cannot become negative.
  shown.levels = std::max(1, picture.levels);
  shown.level = picture.image.isNull() ? 0 : std::min(level, shown.levels - 1);
  return shown;
}

// `file` must be the pack that holds `texture`, as the block text depends on that pack's own
// compression flag. `compared` is left unset here; AddComparisonToPanel fills it in.
PanelContent ContentOf(const CTpkFile& file, const CTpkTexture& texture, const ShownPicture& shown) {
  PanelContent content;
  content.name = ToQString(texture.TexName);
  content.picture = shown.image;
  content.failure = shown.failure;
  content.levels = shown.levels;
  content.level = shown.level;
  content.facts = FactsOf(file, texture, shown.levels).join(QLatin1Char('\n'));
  return content;
}

}  // namespace

// Builds the panel, the grid and the worker once; a later call returns at once. The list, its
// sorted model and the splitter must exist already, because the new views are attached to them.
void MainWindow::CreatePreviewViews() {
  if (panel_ != nullptr) return;
  panel_ = new TexturePanel(splitter_);
  splitter_->addWidget(panel_);
  splitter_->setStretchFactor(1, 0);
  connect(panel_, &TexturePanel::LevelChosen, this, [this] { UpdatePanel(); });

  thumbs_ = new ThumbnailView(views_);
  thumbs_->setModel(sorted_);
  thumbs_->setModelColumn(TextureListModel::kName);
  // One selection for both views, so a texture picked in the grid is also the list's. This has to
  // follow setModel, which gives the view a new selection model of its own.
  thumbs_->setSelectionModel(list_->selectionModel());
  thumbs_->setFont(list_->font());
  views_->addWidget(thumbs_);
  // Goes through the action, so a double click does nothing while the preview command is disabled.
  connect(thumbs_, &QAbstractItemView::doubleClicked, this, [this] {
    if (actions_.preview->isEnabled()) actions_.preview->trigger();
  });
  worker_ = std::make_unique<PictureWorker>();
  worker_->setObjectName("pictureWorker");
  thumbnailMaker_ = new ThumbnailMaker(
      *model_, *worker_, [this](std::int32_t index) { return ThumbnailRecipe(index); }, this);
  // The thumbnails in view come first wherever the grid is scrolled to.
  connect(thumbs_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    std::vector<std::int32_t> rows;
    const QRect area = thumbs_->viewport()->rect();
    const QModelIndex top = thumbs_->indexAt(QPoint(area.left() + 2, area.top() + 2));
    if (!top.isValid()) return;
    // Walks down from the first row in view and stops at the first one outside it. Rows are in
    // sorted order, so each is turned into its texture's index through the key.
    for (int row = top.row(); row < sorted_->rowCount(); ++row) {
      const QModelIndex index = sorted_->index(row, TextureListModel::kName);
      if (!thumbs_->visualRect(index).intersects(area)) break;
      if (const auto texture = TextureIndexOfKey(index.data(TextureListModel::kKeyRole).toString())) {
        rows.push_back(*texture);
      }
    }
    // With textures 4, 5 and 6 in view the list becomes 6, 5, 4, so 4, the topmost, is made first.
    std::reverse(rows.begin(), rows.end());  // taken from the back
    thumbnailMaker_->MakeFirst(std::move(rows));
  });

  UpdateActions();
  // Must come before the UpdatePanel call at the end, which does nothing for a hidden panel.
  panel_->setVisible(actions_.panel->isChecked());

  // RestoreSettings takes the placement, header and sort from the same state. The splitter and the
  // thumbnail choice are restored here, where the panel and the grid exist.
  const std::optional<WindowState> state = ReadWindowState();
  if (state) {
    splitter_->restoreState(state->splitter);
    actions_.thumbnails->setChecked(state->thumbnails);
  } else {
    // The window grows by the panel's width, so the list keeps its own: a window 900 wide becomes
    // 1180, split into 900 and 280.
    resize(width() + kPanelWidth, height());
    splitter_->setSizes({width() - kPanelWidth, kPanelWidth});
  }
  UpdatePanel();
}

// First half of showing a texture: the selection is read and snapshots are taken here, the worker
// decodes them, and ShowPanel puts the result on screen.
void MainWindow::UpdatePanel() {
  if (panel_ == nullptr || !panel_->isVisibleTo(this)) return;
  // Raised before the early return below, so clearing the panel also outdates a decode still under
  // way. If ticket 7 is being decoded when 8 is given out, ShowPanel drops the result of 7.
  const std::uint64_t ticket = ++panelTicket_;
  panelWaiting_ = false;
  const CTpkFile* file = session_.CurrentFile();
  const std::optional<std::int32_t> removed = SelectedRemovedTexture();
  const std::optional<std::int32_t> selected = SelectedTexture();
  if (preview_ == nullptr || (!removed && (!selected || file == nullptr))) {
    panel_->Clear();
    return;
  }
  // What the panel shows, taken now and decoded beside the pack, which
  // stays as it is.
  TextureSnapshot texture;
  // Stays empty unless the texture differs from the compared pack's version; its decoded result is
  // then not used.
  TextureSnapshot other;
  QString name;
  if (removed) {
    texture = TextureSnapshot::Shared(comparison_->SharedOther(), *removed);
    if (*removed < comparison_->Other().TextureCount())
      name = ToQString(comparison_->Other().GetTexture(*removed).TexName);
  } else {
    texture = TextureSnapshot::Copy(*file, *selected);
    name = ToQString(file->GetTexture(*selected).TexName);
    const TextureDifference* difference =
        comparison_ != nullptr ? comparison_->OfTexture(*selected) : nullptr;
    if (difference != nullptr && difference->kind == TextureDifference::Kind::kChanged)
      other = TextureSnapshot::Shared(comparison_->SharedOther(), difference->indexA);
  }
  // The name changes at once, while the picture follows when the worker is done.
  panel_->ShowName(name);
  panelWaiting_ = true;
  const std::uint64_t generation = model_->Generation();
  // The outer function decodes on the worker's thread; the one it returns touches widgets and so
  // belongs on the window's thread. The panel's level is read here, before the job leaves. The
  // port is captured as a plain pointer, so `preview_` must outlive the job.
  worker_->Post(PictureWorker::Lane::kPanel,
                [this, ticket, generation, port = preview_.get(), level = panel_->Level(),
                 texture = std::move(texture), other = std::move(other)]() -> PictureWorker::Finish {
                  PanelPictures pictures;
                  pictures.shown = PictureOf(*port, texture.Decode(), level);
                  // Asked for at the level reported for the first picture, not the one the panel
                  // requested, so that both sides go by the same level.
                  pictures.other = PictureOf(*port, other.Decode(), pictures.shown.level);
                  return [this, ticket, generation, pictures = std::move(pictures)] {
                    ShowPanel(ticket, generation, pictures);
                  };
                });
}

// Second half of UpdatePanel. The selection is read again rather than carried along, which is
// sound only after the two checks below have shown that the result still fits it.
void MainWindow::ShowPanel(std::uint64_t ticket, std::uint64_t generation, const PanelPictures& pictures) {
  if (ticket != panelTicket_) return;  // the panel asked for another texture since
  // An index may mean another texture once the rows have changed. A result posted at generation 3
  // that arrives at 4 is thrown away and the decode asked for again, under a new ticket.
  if (generation != model_->Generation()) {
    UpdatePanel();  // the rows changed and the panel was not asked again
    return;
  }
  panelWaiting_ = false;
  if (const std::optional<std::int32_t> removed = SelectedRemovedTexture()) {
    ShowRemovedInPanel(*removed, pictures);
    return;
  }
  CTpkFile* file = session_.CurrentFile();
  const std::optional<std::int32_t> selected = SelectedTexture();
  if (!selected || file == nullptr) {
    panel_->Clear();
    return;
  }
  PanelContent content = ContentOf(*file, file->GetTexture(*selected), pictures.shown);
  content.facts +=
      QLatin1Char('\n') + Tr(session_.IsChanged(*selected) ? text::kPanelChanged : text::kPanelUnchanged);
  if (comparison_ != nullptr) AddComparisonToPanel(*selected, pictures, content);
  panel_->Show(content);
}

// The caller makes sure that a comparison and an open pack exist. Any difference adds its line to
// the facts, but only a changed texture gets a second picture.
void MainWindow::AddComparisonToPanel(std::int32_t index, const PanelPictures& pictures,
                                      PanelContent& content) {
  const TextureDifference* difference = comparison_->OfTexture(index);
  if (difference == nullptr) return;
  content.facts += QLatin1Char('\n') + DifferenceText(*difference, comparison_->OtherName());
  if (difference->kind != TextureDifference::Kind::kChanged) return;
  // Packs of one file name in two folders are told apart by their folders.
  const std::filesystem::path& openPath = session_.CurrentFile()->OriginalFilename;
  const std::filesystem::path& otherPath = comparison_->OtherPath();
  // For base/ui.tpk and mod/ui.tpk the captions keep the folder, "base" or "mod", before the name;
  // packs with different names show the file name alone.
  const bool sameName = openPath.filename() == otherPath.filename();
  const auto caption = [sameName](const std::filesystem::path& path) {
    return PathToQString(sameName ? path.parent_path().filename() / path.filename() : path.filename());
  };
  content.compared =
      PanelComparison{caption(openPath), caption(otherPath), pictures.other.image, pictures.other.failure};
}

// `otherIndex` counts in the compared pack, not the open one. The changed or unchanged line is
// left out, since that state belongs to textures of the open pack.
void MainWindow::ShowRemovedInPanel(std::int32_t otherIndex, const PanelPictures& pictures) {
  const CTpkFile& other = comparison_->Other();
  if (otherIndex < 0 || otherIndex >= other.TextureCount()) {
    panel_->Clear();
    return;
  }
  PanelContent content = ContentOf(other, other.GetTexture(otherIndex), pictures.shown);
  for (const TextureDifference& removed : comparison_->Removed()) {
    if (removed.indexA == otherIndex)
      content.facts += QLatin1Char('\n') + DifferenceText(removed, comparison_->OtherName());
  }
  panel_->Show(content);
}

// `index` is the row's: past the pack's textures come those of the compared
// pack that this one has not. The open pack's texture is copied, as the pack
// may change while the worker decodes it; the compared pack never changes.
ThumbnailMaker::Recipe MainWindow::ThumbnailRecipe(std::int32_t index) {
  const CTpkFile* file = session_.CurrentFile();
  // An empty recipe means there is nothing to draw for this row.
  if (file == nullptr || preview_ == nullptr || index < 0) return {};
  TextureSnapshot snapshot;
  if (index < file->TextureCount()) {
    snapshot = TextureSnapshot::Copy(*file, index);
  } else if (comparison_ != nullptr) {
    // With 40 textures in the open pack, row index 42 is entry 2 of the removed ones, whose
    // `indexA` gives the place in the compared pack.
    const auto removed = static_cast<std::size_t>(index - file->TextureCount());
    if (removed >= comparison_->Removed().size()) return {};
    snapshot = TextureSnapshot::Shared(comparison_->SharedOther(), comparison_->Removed()[removed].indexA);
  } else {
    return {};
  }
  // Read before the return below, which moves the snapshot into the function and would leave
  // nothing to measure.
  const std::size_t bytes = snapshot.OwnBytes();
  // The pixel ratio is taken from the window here, so the function itself can run on the worker's
  // thread without asking a widget.
  return {[snapshot = std::move(snapshot), port = preview_.get(), ratio = devicePixelRatioF()] {
            return MakeThumbnail(snapshot.Decode(), *port, ratio);
          },
          bytes};
}

// Does nothing until CreatePreviewViews has made the grid. Without an open pack the grid is still
// shown, but the maker is not started.
void MainWindow::ShowThumbnails(bool shown) {
  if (thumbs_ == nullptr) return;
  views_->setCurrentWidget(shown ? static_cast<QWidget*>(thumbs_) : list_);
  if (shown && session_.CurrentFile() != nullptr) {
    // The grid opens where the selected texture is.
    if (const QModelIndex current = list_->currentIndex(); current.isValid()) {
      // Both views use the same sorted model, so the list's row number holds for the grid; only
      // the column is set to the one the grid shows.
      thumbs_->scrollTo(sorted_->index(current.row(), TextureListModel::kName),
                        QAbstractItemView::PositionAtCenter);
    }
    thumbnailMaker_->Start();
  } else if (!shown) {
    thumbnailMaker_->Stop();
  }
}

}  // namespace quillet::app
