/*
 * Lays out the panel's widgets and fills them from one PanelContent. Show sets every part anew, so
 * nothing of the previous texture remains, and Clear is a Show of placeholder content. A level
 * chosen in the box leaves as LevelChosen; the picture changes only when Show is called again,
 * while the 1:1 box acts on the picture view directly.
 */
#include "app/texture_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/qt_text.h"
#include "app/texture_picture_view.h"

namespace quillet::app {

TexturePanel::TexturePanel(QWidget* parent)
    : QWidget(parent),
      name_(new QLabel(this)),
      picture_(new TexturePictureView(this)),
      failure_(new QLabel(this)),
      actualSize_(new QCheckBox(ToQString(text::kPanelActualSize), this)),
      level_(new QComboBox(this)),
      facts_(new QLabel(this)) {
  setObjectName("panel");
  name_->setObjectName("lblPanelName");
  // Plain text, so that a name with something like "<b>" in it is shown literally and not read as
  // markup.
  name_->setTextFormat(Qt::PlainText);
  failure_->setObjectName("lblPanelFailure");
  failure_->setTextFormat(Qt::PlainText);
  failure_->setWordWrap(true);
  failure_->hide();
  actualSize_->setObjectName("chkActualSize");
  level_->setObjectName("cboLevel");
  facts_->setObjectName("lblFacts");
  facts_->setTextFormat(Qt::PlainText);
  facts_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* controls = new QHBoxLayout;
  controls->addWidget(actualSize_);
  controls->addStretch(1);
  controls->addWidget(new QLabel(ToQString(text::kPanelLevel), this));
  controls->addWidget(level_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 0, 0, 0);
  layout->addWidget(name_);
  // The only stretch in the column: spare height goes to the picture.
  layout->addWidget(picture_, 1);
  layout->addWidget(failure_);
  layout->addLayout(controls);
  layout->addWidget(facts_);

  connect(actualSize_, &QCheckBox::toggled, picture_, &TexturePictureView::SetActualSize);
  connect(level_, &QComboBox::currentIndexChanged, this, [this](int level) {
    // The index is -1 when the box has no current item, which is no level.
    if (level >= 0) emit LevelChosen(level);
  });
  Clear();
}

void TexturePanel::Show(const PanelContent& content) {
  name_->setText(content.name);
  picture_->SetPicture(content.picture);
  failure_->setText(content.failure);
  failure_->setVisible(!content.failure.isEmpty());
  facts_->setText(content.facts);
  // Clearing the box, adding its first item and setting the index all change the current index.
  // Blocked before the first of them, they do not emit LevelChosen as if the user had chosen.
  const QSignalBlocker quiet(level_);
  level_->clear();
  for (int i = 0; i < content.levels; ++i) level_->addItem(QString::number(i));
  level_->setCurrentIndex(content.level);
  level_->setEnabled(content.levels > 1);
}

void TexturePanel::Clear() {
  Show(PanelContent{ToQString(text::kPanelNoTexture), {}, {}, {}, 1, 0});
  level_->setEnabled(false);
}

// A box without a current item reports -1, which counts as level 0.
int TexturePanel::Level() const { return std::max(0, level_->currentIndex()); }

QString TexturePanel::Facts() const { return facts_->text(); }

QString TexturePanel::Failure() const { return failure_->text(); }

}  // namespace quillet::app
