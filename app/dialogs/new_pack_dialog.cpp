/*
 * Asks for the identifier and hash of a new pack modelled on the template that the session holds.
 * A change of template or identifier runs IdentifierEdited, which passes the field a hash worked
 * out from the template's current file; UpdateOk then sets the OK button and the note. Choosing
 * another pack changes the session itself, so the title, the length limit and the hash are all
 * taken from it again.
 */
#include "app/dialogs/new_pack_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "commands/packs/new_pack.h"
#include "commands/texts/bundle_messages.h"
#include "commands/texts/edit_messages.h"
#include "pack/pack_codes.h"

namespace quillet::app {

NewPackDialog::NewPackDialog(QWidget* owner, Session& templ) : CommandDialog(owner), templ_(templ) {
  setObjectName("newPackDialog");
  setWindowTitle(Tr(text::kNewPackTitle));
  template_ = new QLabel(this);
  template_->setObjectName("lblTemplate");
  template_->setTextFormat(Qt::PlainText);
  pack_ = new QComboBox(this);
  pack_->setObjectName("cboTemplatePack");
  // Rows are added in the order of Packs(), because ChosenPack is used as a row number and
  // ChoosePack is given one.
  for (const PackEntry& pack : templ_.Packs())
    pack_->addItem(Tr(msg::PackChoice(pack.index, pack.identifier, pack.textureCount)));
  pack_->setCurrentIndex(templ_.ChosenPack());
  identifier_ = new QLineEdit(this);
  identifier_->setObjectName("edtIdentifier");
  hash_ = new NameHashField(this, "edtPackHash");
  auto* explained = new QLabel(Tr(text::kNewPackExplained), this);
  explained->setObjectName("lblExplained");
  explained->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(Tr(text::kNewPackTemplateLabel), template_);
  // Only a file of several packs has a choice.
  if (pack_->count() > 1) {
    form->addRow(Tr(text::kNewPackPackLabel), pack_);
  } else {
    pack_->hide();
  }
  form->addRow(Tr(text::kNewPackIdentifierLabel), identifier_);
  form->addRow(Tr(text::kNewPackHashLabel), hash_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(explained);
  layout->addWidget(RefusalLabel());
  layout->addWidget(buttons);

  // activated reports the user's choices only, so putting the row back below does not start this
  // handler again.
  connect(pack_, &QComboBox::activated, this, [this](int row) {
    // A pack that cannot be loaded is named in a message; the chosen one stays.
    templ_.ChoosePack(row);
    pack_->setCurrentIndex(templ_.ChosenPack());
    ShowTemplate();
  });
  connect(identifier_, &QLineEdit::textChanged, this, &NewPackDialog::IdentifierEdited);
  connect(hash_, &QLineEdit::textChanged, this, &NewPackDialog::UpdateOk);
  ShowTemplate();
  // Wide enough that the explanation reads as a paragraph, not a column.
  const int width = std::max(sizeHint().width(), fontMetrics().averageCharWidth() * 64);
  // The wrapped explanation grows taller as the width shrinks, so the layout is asked for its
  // height at this very width.
  resize(width, std::max(sizeHint().height(), layout->heightForWidth(width)));
}

void NewPackDialog::ShowTemplate() {
  template_->setText(Tr(templ_.Title()));
  // An identifierWidth of 32 would allow 31 characters; with no known platform the earlier limit
  // stays. setMaxLength also cuts text that is already too long, so it comes before the hash is
  // worked out.
  const codes::PlatformInfo* platform = codes::FindPlatform(templ_.CurrentFile()->FileInfo.Platform);
  // The field keeps a terminating zero.
  if (platform != nullptr) identifier_->setMaxLength(static_cast<int>(platform->identifierWidth) - 1);
  // Another template may give another hash for the same identifier, and no textChanged tells of
  // that.
  IdentifierEdited();
}

void NewPackDialog::IdentifierEdited() {
  const bool named = !identifier_->text().isEmpty();
  hash_->Follow(named ? HashOfNewIdentifier(*templ_.CurrentFile(), identifier_->text().toStdString())
                      : std::nullopt);
  // Follow may already have led here through textChanged, but a hash left as it was sends no
  // signal, and OK depends on the identifier too.
  UpdateOk();
}

void NewPackDialog::UpdateOk() {
  const bool hashOk = hash_->CheckValid();
  ok_->setEnabled(!identifier_->text().isEmpty() && hashOk);
  // Said before OK: the template gives no hash of the identifier.
  const bool needsHash = hash_->IsBlank() && !identifier_->text().isEmpty() &&
                         !HashOfNewIdentifier(*templ_.CurrentFile(), identifier_->text().toStdString());
  ShowNote(needsHash ? Tr(msg::NewPackHashNeeded(identifier_->text().toStdString())) : QString());
}

NewPackNaming NewPackDialog::Answer() const {
  NewPackNaming naming;
  naming.identifier = identifier_->text().toStdString();
  naming.hash = hash_->Hash();
  return naming;
}

}  // namespace quillet::app
