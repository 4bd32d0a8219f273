// The views that draw textures through the preview port: the panel beside
// the list and the thumbnail view. Decoding for them never changes a
// texture: the panel decodes as the preview does, the thumbnails decode a
// copy, and neither shows a message box.
#include <QAction>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <algorithm>

#include "app/app_texts.h"
#include "app/comparison.h"
#include "app/main_window.h"
#include "app/program_settings.h"
#include "app/qt_text.h"
#include "app/texture_filter_model.h"
#include "app/texture_list_model.h"
#include "app/texture_panel.h"
#include "app/thumbnail_maker.h"
#include "app/thumbnail_view.h"
#include "commands/texture_list_text.h"
#include "pack/codec_glue.h"

namespace quillet::app {
namespace {

// Used only when no window state was kept: the window grows by this much to make room for the
// panel.
constexpr int kPanelWidth = 280;

// The order of the tests matters: the pack's own flag comes first, then whether this texture is
// already decoded, and only then are its stored bytes examined to tell the kind of block.
QString BlockText(const CTpkFile& file, const CTpkTexture& texture) {
  if (!file.CompressedData) return ToQString(text::kBlockNone);
  if (texture.DataIsDecompressed) return ToQString(text::kBlockDecoded);
  switch (KindOfBlock(texture.CmpDataView())) {
    case BlockKind::Lz:
      return ToQString(text::kBlockLz);
    case BlockKind::Huffman:
      return ToQString(text::kBlockHuffman);
    case BlockKind::Stored:
      return ToQString(text::kBlockStored);
    case BlockKind::Unknown:
      break;
  }
  return ToQString(text::kBlockUnknown);
}

QString Fact(std::string_view name, const QString& value) {
  return ToQString(name) + QStringLiteral(": ") + value;
}

// The level count comes from the caller, since it is learned from the decoded picture and not read
// from the texture here.
QStringList FactsOf(const CTpkFile& file, const CTpkTexture& texture, int levels) {
  return {
      Fact(text::kPanelFormat, ToQString(FormatDisplayName(texture.FmtFormat, texture.FmtAlphaChannel))),
      Fact(text::kPanelSize, QStringLiteral("%1 x %2").arg(texture.TexWidth).arg(texture.TexHeight)),
      Fact(text::kPanelLevels, QString::number(levels)),
      Fact(text::kPanelDataSize, QStringLiteral("%1 bytes").arg(texture.TexLength)),
      Fact(text::kPanelBlock, BlockText(file, texture)),
  };
}

// A decoded texture's level as the panel shows it: level 0 where the texture
// has no level `level`.
struct ShownPicture {
  QImage image;
  // Holds the reason when there is no image to show.
  QString failure;
  // At least 1, even when decoding failed, so a level number from 0 to levels - 1 exists.
  int levels = 1;
  int level = 0;
};

// Runs on the worker's thread, so it touches only its arguments. A texture that failed to decode
// returns early with the default levels of 1 and level 0, and the preview port is not asked.
ShownPicture PictureOf(PreviewPort& preview, const DecodedTexture& decoded, int level) {
  ShownPicture shown;
  if (!decoded.texture) {
    shown.failure = ToQString(decoded.failure);
    return shown;
  }
  TexturePicture picture = preview.Picture(*decoded.texture, level);
  // Only a level above 0 gets a second try, at level 0. The failure text kept below is then that
  // of the second try.
  if (picture.image.isNull() && level > 0) picture = preview.Picture(*decoded.texture, 0);
  shown.image = picture.image;
  shown.failure = ToQString(picture.failure);
  shown.levels = std::max(1, picture.levels);
  shown.level = picture.image.isNull() ? 0 : std::min(level, shown.levels - 1);
  return shown;
}

// Serves both packs, so `file` must be the pack that holds `texture`: the block fact depends on
// that pack's flag. Callers append further facts to the text, each starting with its own line
// break.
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

void MainWindow::CreatePreviewViews() {
  if (panel_ != nullptr) return;
  panel_ = new TexturePanel(splitter_);
  splitter_->addWidget(panel_);
  splitter_->setStretchFactor(1, 0);
  connect(panel_, &TexturePanel::LevelChosen, this, [this] { UpdatePanel(); });

  thumbs_ = new ThumbnailView(views_);
  thumbs_->setModel(sorted_);
  thumbs_->setModelColumn(TextureListModel::kName);
  thumbs_->setSelectionModel(list_->selectionModel());
  thumbs_->setFont(list_->font());
  views_->addWidget(thumbs_);
  connect(thumbs_, &QAbstractItemView::doubleClicked, this, [this] {
    if (actions_.preview->isEnabled()) actions_.preview->trigger();
  });
  thumbnailMaker_ = new ThumbnailMaker(
      *model_, [this](std::int32_t index) { return MakeThumbnail(index); }, this);
  // The thumbnails in view come first wherever the grid is scrolled to.
  connect(thumbs_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    std::vector<std::int32_t> rows;
    const QRect area = thumbs_->viewport()->rect();
    const QModelIndex top = thumbs_->indexAt(QPoint(area.left() + 2, area.top() + 2));
    if (!top.isValid()) return;
    for (int row = top.row(); row < sorted_->rowCount(); ++row) {
      const QModelIndex index = sorted_->index(row, TextureListModel::kName);
      if (!thumbs_->visualRect(index).intersects(area)) break;
      if (const auto texture = TextureIndexOfKey(index.data(TextureListModel::kKeyRole).toString())) {
        rows.push_back(*texture);
      }
    }
    std::reverse(rows.begin(), rows.end());  // taken from the back
    thumbnailMaker_->MakeFirst(std::move(rows));
  });

  UpdateActions();
  panel_->setVisible(actions_.panel->isChecked());

  const std::optional<WindowState> state = ReadWindowState();
  if (state) {
    splitter_->restoreState(state->splitter);
    actions_.thumbnails->setChecked(state->thumbnails);
  } else {
    resize(width() + kPanelWidth, height());
    splitter_->setSizes({width() - kPanelWidth, kPanelWidth});
  }
  UpdatePanel();
}

void MainWindow::UpdatePanel() {
  if (panel_ == nullptr || !panel_->isVisibleTo(this)) return;
  CTpkFile* file = session_.CurrentFile();
  if (const std::optional<std::int32_t> removed = SelectedRemovedTexture(); removed && preview_ != nullptr) {
    ShowRemovedInPanel(*removed);
    return;
  }
  const std::optional<std::int32_t> selected = SelectedTexture();
  if (!selected || file == nullptr || preview_ == nullptr) {
    panel_->Clear();
    return;
  }
  // Decoded beside the pack, which stays as it was.
  PanelContent content = ContentOf(*file, file->GetTexture(*selected),
                                   PictureOf(*preview_, session_.Decode(*selected), panel_->Level()));
  content.facts +=
      QLatin1Char('\n') +
      Fact(text::kPanelChanged, ToQString(session_.IsChanged(*selected) ? text::kPanelYes : text::kPanelNo));
  if (comparison_ != nullptr) AddComparisonToPanel(*selected, content);
  panel_->Show(content);
}

void MainWindow::AddComparisonToPanel(std::int32_t index, PanelContent& content) {
  const TextureDifference* difference = comparison_->OfTexture(index);
  if (difference == nullptr) return;
  content.facts += QLatin1Char('\n') + DifferenceText(*difference, comparison_->OtherName());
  if (difference->kind != TextureDifference::Kind::kChanged) return;
  const ShownPicture other =
      PictureOf(*preview_, comparison_->DecodeOther(difference->indexA), content.level);
  // Packs of one file name in two folders are told apart by their folders.
  const std::filesystem::path& openPath = session_.CurrentFile()->OriginalFilename;
  const std::filesystem::path& otherPath = comparison_->OtherPath();
  const bool sameName = openPath.filename() == otherPath.filename();
  const auto caption = [sameName](const std::filesystem::path& path) {
    return PathToQString(sameName ? path.parent_path().filename() / path.filename() : path.filename());
  };
  content.compared = PanelComparison{caption(openPath), caption(otherPath), other.image, other.failure};
}

void MainWindow::ShowRemovedInPanel(std::int32_t otherIndex) {
  const CTpkFile& other = comparison_->Other();
  if (otherIndex < 0 || otherIndex >= other.TextureCount()) {
    panel_->Clear();
    return;
  }
  PanelContent content =
      ContentOf(other, other.GetTexture(otherIndex),
                PictureOf(*preview_, comparison_->DecodeOther(otherIndex), panel_->Level()));
  for (const TextureDifference& removed : comparison_->Removed()) {
    if (removed.indexA == otherIndex)
      content.facts += QLatin1Char('\n') + DifferenceText(removed, comparison_->OtherName());
  }
  panel_->Show(content);
}

// `index` is the row's: past the pack's textures come those of the compared
// pack that this one has not.
QImage MainWindow::MakeThumbnail(std::int32_t index) {
  CTpkFile* file = session_.CurrentFile();
  if (file == nullptr || preview_ == nullptr || index < 0) return {};
  DecodedTexture decoded;
  if (index < file->TextureCount()) {
    decoded = session_.Decode(index);
  } else if (comparison_ != nullptr) {
    const auto removed = static_cast<std::size_t>(index - file->TextureCount());
    if (removed >= comparison_->Removed().size()) return {};
    decoded = comparison_->DecodeOther(comparison_->Removed()[removed].indexA);
  }
  if (!decoded.texture) return {};
  const TexturePicture picture = preview_->Picture(*decoded.texture, 0);
  // Made in the display's device pixels, and marked so: it is drawn at the
  // grid's size wherever it is shown.
  const qreal ratio = devicePixelRatioF();
  QImage thumbnail = FitThumbnail(picture.image, static_cast<int>(ThumbnailMaker::kSide * ratio));
  thumbnail.setDevicePixelRatio(ratio);
  return thumbnail;
}

// Does nothing until CreatePreviewViews has made the grid. With the grid shown but no pack open,
// the maker is neither started nor stopped.
void MainWindow::ShowThumbnails(bool shown) {
  if (thumbs_ == nullptr) return;
  views_->setCurrentWidget(shown ? static_cast<QWidget*>(thumbs_) : list_);
  if (shown && session_.CurrentFile() != nullptr) {
    // The grid opens where the selected texture is.
    if (const QModelIndex current = list_->currentIndex(); current.isValid()) {
      // The current cell may be in any column of the list, while the grid shows only the name
      // column, so the index is rebuilt for that column.
      thumbs_->scrollTo(sorted_->index(current.row(), TextureListModel::kName),
                        QAbstractItemView::PositionAtCenter);
    }
    thumbnailMaker_->Start();
  } else if (!shown) {
    thumbnailMaker_->Stop();
  }
}

}  // namespace quillet::app
