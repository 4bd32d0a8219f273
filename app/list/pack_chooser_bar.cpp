/*
 * Fills a combo box with one item per pack and reports the user's choice by its row number. Show
 * rebuilds the items from scratch, and `filling_` and the signal blocker keep that from being
 * taken for a choice.
 */
#include "app/list/pack_chooser_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "commands/texts/bundle_messages.h"

namespace quillet::app {

PackChooserBar::PackChooserBar(QWidget* parent) : QWidget(parent), choices_(new QComboBox(this)) {
  setObjectName("packChooser");
  choices_->setObjectName("cboPack");
  choices_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* label = new QLabel(Tr(text::kPackChooserLabel), this);
  label->setObjectName("lblPack");
  label->setBuddy(choices_);
  // The row is sent as the pack's index, so Show needs the packs in index order without gaps.
  connect(choices_, &QComboBox::activated, this, [this](int row) {
    if (!filling_) emit PackChosen(static_cast<std::int32_t>(row));
  });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 0, 0);
  layout->addWidget(label);
  layout->addWidget(choices_, 1);
  hide();
}

void PackChooserBar::Show(const std::vector<PackEntry>& packs, std::int32_t chosen) {
  filling_ = true;
  const QSignalBlocker blocker(choices_);
  choices_->clear();
  for (const PackEntry& pack : packs) {
    choices_->addItem(Tr(msg::PackChoice(pack.index, pack.identifier, pack.textureCount)));
    // Starts from the box's own font, so that a changed pack differs from the others in weight
    // alone.
    QFont font = choices_->font();
    font.setBold(pack.changed);
    choices_->setItemData(choices_->count() - 1, font, Qt::FontRole);
  }
  choices_->setCurrentIndex(chosen);
  filling_ = false;
  setVisible(packs.size() > 1);
}

}  // namespace quillet::app
