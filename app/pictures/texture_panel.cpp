/*
 * Lays out a texture's picture, failure text, level choice and facts, with a second grid column
 * for another pack's version. Show rewrites all of these from one complete PanelContent, so
 * nothing of the previous texture lingers, and Clear goes through Show with empty content. The
 * actual-size box is left as the user set it. A level picked by the user leaves as LevelChosen,
 * while one set by Show raises no signal.
 */
#include "app/pictures/texture_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/pictures/texture_picture_view.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"

namespace quillet::app {
namespace {

// Plain text keeps names and messages that contain something like "<b>" from being read as markup,
// which a QLabel would otherwise detect by itself.
QLabel* PlainLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* FailureLabel(const char* name, QWidget* parent) {
  QLabel* label = PlainLabel(name, parent);
  label->setWordWrap(true);
  label->hide();
  return label;
}

// An empty message hides the label, so its grid row takes no room from the picture.
void ShowFailure(QLabel& label, const QString& failure) {
  label.setText(failure);
  label.setVisible(!failure.isEmpty());
}

}  // namespace

TexturePanel::TexturePanel(QWidget* parent)
    : QWidget(parent),
      name_(PlainLabel("lblPanelName", this)),
      pictures_(new QGridLayout),
      caption_(PlainLabel("lblPanelCaption", this)),
      otherCaption_(PlainLabel("lblPanelOtherCaption", this)),
      picture_(new TexturePictureView(this)),
      otherPicture_(new TexturePictureView(this)),
      failure_(FailureLabel("lblPanelFailure", this)),
      otherFailure_(FailureLabel("lblPanelOtherFailure", this)),
      actualSize_(new QCheckBox(ToQString(text::kPanelActualSize), this)),
      level_(new QComboBox(this)),
      facts_(PlainLabel("lblFacts", this)) {
  setObjectName("panel");
  otherPicture_->setObjectName("otherPicture");
  actualSize_->setObjectName("chkActualSize");
  level_->setObjectName("cboLevel");
  facts_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // The open pack's version on the left, the other pack's on the right.
  pictures_->setContentsMargins(0, 0, 0, 0);
  pictures_->addWidget(caption_, 0, 0);
  pictures_->addWidget(otherCaption_, 0, 1);
  pictures_->addWidget(picture_, 1, 0);
  pictures_->addWidget(otherPicture_, 1, 1);
  pictures_->addWidget(failure_, 2, 0);
  pictures_->addWidget(otherFailure_, 2, 1);
  pictures_->setRowStretch(1, 1);
  pictures_->setColumnStretch(0, 1);

  auto* controls = new QHBoxLayout;
  controls->addWidget(actualSize_);
  controls->addStretch(1);
  controls->addWidget(new QLabel(Tr(text::kPanelLevel), this));
  controls->addWidget(level_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 0, 0, 0);
  layout->addWidget(name_);
  layout->addLayout(pictures_, 1);
  layout->addLayout(controls);
  layout->addWidget(facts_);

  // One box drives both views, so two compared versions are always shown in the same mode.
  for (TexturePictureView* picture : {picture_, otherPicture_}) {
    connect(actualSize_, &QCheckBox::toggled, picture, &TexturePictureView::SetActualSize);
  }
  connect(level_, &QComboBox::currentIndexChanged, this, [this](int level) {
    // The index is -1 when nothing is selected, which is no level to ask for.
    if (level >= 0) emit LevelChosen(level);
  });
  // Comes last because it writes to the widgets created and arranged above.
  Clear();
}

void TexturePanel::Show(const PanelContent& content) {
  name_->setText(content.name);
  picture_->SetPicture(content.picture);
  ShowFailure(*failure_, content.failure);
  const bool compared = content.compared.has_value();
  // Without a comparison the defaults blank the captions, the picture and the failure text of the
  // other side, so that nothing stale remains in the hidden widgets.
  const PanelComparison other = content.compared.value_or(PanelComparison{});
  caption_->setText(other.caption);
  otherCaption_->setText(other.otherCaption);
  otherPicture_->SetPicture(other.otherPicture);
  ShowFailure(*otherFailure_, other.otherFailure);
  for (QWidget* part : {static_cast<QWidget*>(caption_), static_cast<QWidget*>(otherCaption_),
                        static_cast<QWidget*>(otherPicture_)}) {
    part->setVisible(compared);
  }
  // A stretch of 0 hands the whole width to the open pack's picture; 1 splits the spare width
  // evenly.
  pictures_->setColumnStretch(1, compared ? 1 : 0);
  facts_->setText(content.facts);
  // The panel keeps room for every line of the facts whole.
  facts_->setMinimumWidth(facts_->sizeHint().width());
  // Refilling the box changes its current index several times. Unblocked, each change would be
  // emitted as LevelChosen, as if the user had picked a level.
  const QSignalBlocker quiet(level_);
  level_->clear();
  // Items are added in level order, so an item's index is its level: three levels give "0", "1"
  // and "2".
  for (int i = 0; i < content.levels; ++i) level_->addItem(QString::number(i));
  level_->setCurrentIndex(content.level);
  level_->setEnabled(content.levels > 1);
}

void TexturePanel::ShowName(const QString& name) { name_->setText(name); }

void TexturePanel::Clear() {
  // The fields are filled by position: name, facts, picture, failure, levels, level and no
  // comparison.
  Show(PanelContent{Tr(text::kPanelNoTexture), {}, {}, {}, 1, 0, {}});
  level_->setEnabled(false);
}

// With nothing selected the index is -1, which is reported as level 0.
int TexturePanel::Level() const { return std::max(0, level_->currentIndex()); }

QString TexturePanel::Facts() const { return facts_->text(); }

QString TexturePanel::Failure() const { return failure_->text(); }

// isHidden tells only whether this widget itself was hidden. isVisible would also be false while
// the window around it is not shown.
bool TexturePanel::ShowsComparison() const { return !otherPicture_->isHidden(); }

QString TexturePanel::Caption() const { return caption_->text(); }

QString TexturePanel::OtherCaption() const { return otherCaption_->text(); }

}  // namespace quillet::app
