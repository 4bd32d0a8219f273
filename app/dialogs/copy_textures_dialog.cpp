/*
 * Lists another pack's textures so that several can be picked for copying. The constructor fills
 * one row per texture and stores the texture's index in it, which Chosen() later reads back from
 * the selected rows. OK, a double click and the refusal label all work through the base class, so
 * the dialog itself copies nothing.
 */
#include "app/dialogs/copy_textures_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/pictures/premultiplied_drawing.h"
#include "app/pictures/thumbnail_maker.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "pack/format_names.h"

namespace quillet::app {
namespace {

// Premultiplied colours drawn as they are, over the list's own background:
// an icon of its own would divide them by their alpha.
QImage OnBackground(const QImage& thumbnail, const QColor& background) {
  // The canvas is filled with an opaque list colour first, so the finished icon has no
  // transparency left to be converted.
  QImage canvas(thumbnail.size(), QImage::Format_ARGB32_Premultiplied);
  canvas.fill(background);
  QPainter painter(&canvas);
  DrawPremultiplied(painter, QPointF(0, 0), thumbnail);
  return canvas;
}

}  // namespace

CopyTexturesDialog::CopyTexturesDialog(QWidget* owner, const CTpkFile& from, const Thumbnail& thumbnail)
    : CommandDialog(owner) {
  setObjectName("copyDialog");
  setWindowTitle(Tr(text::kCopyTitle));
  list_ = new QListWidget(this);
  list_->setObjectName("lstCopy");
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setIconSize(QSize(ThumbnailMaker::kSide, ThumbnailMaker::kSide));
  for (std::int32_t i = 0; i < from.TextureCount(); ++i) {
    const CTpkTexture& texture = from.GetTexture(i);
    auto* item = new QListWidgetItem(
        Tr(text::kCopyItem)
            .arg(ToQString(texture.TexName), QString::number(texture.TexWidth),
                 QString::number(texture.TexHeight),
                 FormatNameText(FormatDisplayName(texture.FmtFormat, texture.FmtAlphaChannel))),
        list_);
    // The index travels with the row, so Chosen() need not parse the caption or rely on row
    // numbers.
    item->setData(Qt::UserRole, i);
    if (thumbnail) {
      const QImage image = thumbnail(i);
      // A null image leaves the row with its text only.
      if (!image.isNull())
        item->setIcon(QIcon(QPixmap::fromImage(OnBackground(image, list_->palette().base().color()))));
    }
  }
  replace_ = new QCheckBox(Tr(text::kCopyReplace), this);
  replace_->setObjectName("chkReplace");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  // Nothing is selected at first; the selection handler below enables OK with the first selected
  // row and disables it again with the last one gone.
  ok_->setEnabled(false);
  connect(list_, &QListWidget::itemSelectionChanged, this,
          [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
  // accept() is virtual, so the double click runs CommandDialog::accept() and can be refused just
  // as OK can.
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Tr(text::kCopyHint), this));
  layout->addWidget(list_);
  layout->addWidget(replace_);
  layout->addWidget(RefusalLabel());
  layout->addWidget(buttons);
  resize(480, 560);
}

// Walks the rows from the top instead of asking for the selected items, so the result follows the
// pack's order and not that of the clicks: selecting texture 5 and then 2 gives {2, 5}.
std::vector<std::int32_t> CopyTexturesDialog::Chosen() const {
  std::vector<std::int32_t> chosen;
  for (int row = 0; row < list_->count(); ++row) {
    if (list_->item(row)->isSelected()) chosen.push_back(list_->item(row)->data(Qt::UserRole).toInt());
  }
  return chosen;
}

bool CopyTexturesDialog::Replace() const { return replace_->isChecked(); }

}  // namespace quillet::app
