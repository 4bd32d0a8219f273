/*
 * Asks for a new texture's name and hash, and for its pixel format when withFormat is set. A
 * change of the name runs NameEdited, which passes the hash from the caller's rule to the hash
 * field; UpdateOk then sets the OK button and the note. Answer turns the fields into a
 * NamingAnswer.
 */
#include "app/dialogs/texture_naming_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "commands/texts/edit_messages.h"
#include "pack/pack_codes.h"

namespace quillet::app {

TextureNamingDialog::TextureNamingDialog(QWidget* owner, TextTemplate title, const QString& name,
                                         bool withFormat, NameHashRule nameHash)
    : CommandDialog(owner), nameHash_(std::move(nameHash)) {
  setObjectName("namingDialog");
  setWindowTitle(Tr(title));
  auto* form = new QFormLayout;
  name_ = new QLineEdit(name, this);
  name_->setObjectName("edtName");
  // This also cuts a longer name passed in, before NameEdited works out a hash from it.
  name_->setMaxLength(23);
  hash_ = new NameHashField(this, "edtHash");
  form->addRow(Tr(text::kNameLabel), name_);
  form->addRow(Tr(text::kHashLabel), hash_);
  // Otherwise format_ stays null, which Answer tests for.
  if (withFormat) {
    format_ = new QComboBox(this);
    format_->setObjectName("cboFormat");
    // Each row carries its format's code as data; 0 marks the automatic row, which Answer reports
    // as no format.
    format_->addItem(Tr(text::kFormatAutomatic), 0);
    for (const codes::PixelFormatInfo& format : codes::kPixelFormats) {
      if (!format.premultiplied) format_->addItem(ToQString(format.name), format.code);
    }
    form->addRow(Tr(text::kFormatLabel), format_);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(RefusalLabel());
  layout->addWidget(buttons);

  connect(name_, &QLineEdit::textChanged, this, &TextureNamingDialog::NameEdited);
  connect(hash_, &QLineEdit::textChanged, this, &TextureNamingDialog::UpdateOk);
  // The name was set before the signals were connected, so its hash, the OK state and the note are
  // worked out here.
  NameEdited();
  name_->selectAll();
}

void TextureNamingDialog::NameEdited() {
  // Calling an empty std::function throws, so nameHash_ is tested first, here and in UpdateOk.
  const bool named = nameHash_ && !name_->text().isEmpty();
  hash_->Follow(named ? nameHash_(name_->text().toStdString()) : std::nullopt);
  UpdateOk();
}

void TextureNamingDialog::UpdateOk() {
  const bool hashOk = hash_->CheckValid();
  ok_->setEnabled(!name_->text().isEmpty() && hashOk);
  // Said before OK: a name of this pack gets no hash of its own.
  const bool needsHash =
      hash_->IsBlank() && !name_->text().isEmpty() && !(nameHash_ && nameHash_(name_->text().toStdString()));
  ShowNote(needsHash ? Tr(msg::HashNeeded(name_->text().toStdString())) : QString());
}

NamingAnswer TextureNamingDialog::Answer() const {
  NamingAnswer answer;
  answer.naming.name = name_->text().toStdString();
  answer.naming.hash = hash_->Hash();
  if (format_ != nullptr && format_->currentData().toInt() != 0)
    answer.format = format_->currentData().toInt();
  return answer;
}

}  // namespace quillet::app
