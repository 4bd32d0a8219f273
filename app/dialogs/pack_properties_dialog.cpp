/*
 * Shows a pack's identifier, file path and hash for editing and hands back the edited values
 * through Answer. The constructor copies the fields out of info and keeps no reference to it; the
 * one check made while typing is that the hash text still parses.
 */
#include "app/dialogs/pack_properties_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/name_hash_field.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"

namespace quillet::app {

PackPropertiesDialog::PackPropertiesDialog(QWidget* owner, const CTpkFileInfo& info) : QDialog(owner) {
  setObjectName("propertiesDialog");
  setWindowTitle(Tr(text::kPropertiesTitle));
  identifier_ = new QLineEdit(ToQString(info.Identifier), this);
  identifier_->setObjectName("edtIdentifier");
  path_ = new QLineEdit(ToQString(info.FilePath), this);
  path_->setObjectName("edtPath");
  // The cast keeps the low 32 bits, so a value of -1 would show as eight F digits.
  hash_ = new QLineEdit(HashFieldText(static_cast<std::uint32_t>(info.Hash)), this);
  hash_->setObjectName("edtPackHash");
  auto* form = new QFormLayout;
  form->addRow(Tr(text::kIdentifierLabel), identifier_);
  form->addRow(Tr(text::kFilePathLabel), path_);
  form->addRow(Tr(text::kPackHashLabel), hash_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // OK starts enabled and is set anew at each change of the hash; an empty field gets no allowance
  // here, as it does in NameHashField.
  connect(hash_, &QLineEdit::textChanged, this,
          [this] { ok_->setEnabled(ParseHashText(hash_->text()).has_value()); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(sizeHint().width() * 3 / 2, sizeHint().height());
}

PackInfoChange PackPropertiesDialog::Answer() const {
  return {identifier_->text().toStdString(), path_->text().toStdString(), ParseHashText(hash_->text())};
}

}  // namespace quillet::app
