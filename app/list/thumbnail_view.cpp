#include "app/list/thumbnail_view.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "app/list/texture_list_model.h"
#include "app/pictures/premultiplied_drawing.h"
#include "app/pictures/thumbnail_maker.h"

namespace quillet::app {
namespace {

constexpr int kGridWidth = ThumbnailMaker::kSide + 40;
constexpr int kGridHeight = ThumbnailMaker::kSide + 28;

// Draws the thumbnail of a row above its name, unscaled: the thumbnail is
// made at the display's device pixels.
class ThumbnailDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem textOption(option);
    initStyleOption(&textOption, index);
    const QRect square(option.rect.left() + (option.rect.width() - ThumbnailMaker::kSide) / 2,
                       option.rect.top() + 2, ThumbnailMaker::kSide, ThumbnailMaker::kSide);
    textOption.rect = option.rect.adjusted(0, ThumbnailMaker::kSide + 4, 0, 0);
    textOption.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    textOption.textElideMode = Qt::ElideMiddle;
    if (option.state & QStyle::State_Selected) painter->fillRect(option.rect, option.palette.highlight());
    textOption.state &= ~QStyle::State_Selected;
    if (option.state & QStyle::State_Selected) {
      textOption.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
    }
    QStyledItemDelegate::paint(painter, textOption, index);

    const QImage thumbnail = index.data(TextureListModel::kThumbnailRole).value<QImage>();
    if (thumbnail.isNull()) {
      painter->fillRect(square, option.palette.color(QPalette::Midlight));
      return;
    }
    // At the size it was made for (its device pixel ratio says so), whatever
    // the scaling of the screen it is shown on now; never beyond the square.
    QSizeF shown = thumbnail.deviceIndependentSize();
    if (shown.width() > square.width() || shown.height() > square.height()) {
      shown.scale(square.size(), Qt::KeepAspectRatio);
    }
    const QRectF target(square.left() + (square.width() - shown.width()) / 2,
                        square.top() + (square.height() - shown.height()) / 2, shown.width(), shown.height());
    DrawPremultiplied(*painter, target, thumbnail);
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {kGridWidth, kGridHeight};
  }
};

}  // namespace

ThumbnailView::ThumbnailView(QWidget* parent) : QListView(parent) {
  setObjectName("thumbs");
  setViewMode(QListView::IconMode);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setLayoutMode(QListView::Batched);
  setBatchSize(500);
  setUniformItemSizes(true);
  setGridSize(QSize(kGridWidth, kGridHeight));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Whole rows, as the list selects them: the selection is shared.
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new ThumbnailDelegate(this));
  setModelColumn(TextureListModel::kName);
}

}  // namespace quillet::app
