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
#include "common/hash_text.h"
#include "pack/pack_codes.h"

namespace quillet::app {

std::optional<std::uint32_t> ParseHashText(const QString& text) {
  return quillet::ParseHashText(text.trimmed().toStdString());
}

QString HashFieldText(std::uint32_t hash) { return QString::fromStdString(HashText(hash)); }

TextureNamingDialog::TextureNamingDialog(QWidget* owner, TextTemplate title, const QString& name,
                                         bool withFormat, NameHashRule nameHash)
    : CommandDialog(owner), nameHash_(std::move(nameHash)) {
  setObjectName("namingDialog");
  setWindowTitle(Tr(title));
  auto* form = new QFormLayout;
  name_ = new QLineEdit(name, this);
  name_->setObjectName("edtName");
  name_->setMaxLength(23);
  hash_ = new QLineEdit(this);
  hash_->setObjectName("edtHash");
  hash_->setPlaceholderText(Tr(text::kHashPlaceholder));
  // Wide enough for its hint, with room for the field's frame and margins.
  hash_->setMinimumWidth(hash_->fontMetrics().horizontalAdvance(hash_->placeholderText()) +
                         4 * hash_->fontMetrics().averageCharWidth());
  form->addRow(Tr(text::kNameLabel), name_);
  form->addRow(Tr(text::kHashLabel), hash_);
  if (withFormat) {
    format_ = new QComboBox(this);
    format_->setObjectName("cboFormat");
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
  connect(hash_, &QLineEdit::textEdited, this, [this] { hashTyped_ = !hash_->text().isEmpty(); });
  connect(hash_, &QLineEdit::textChanged, this, &TextureNamingDialog::UpdateOk);
  NameEdited();
  name_->selectAll();
}

void TextureNamingDialog::NameEdited() {
  if (!hashTyped_) {
    const auto hash = nameHash_ ? nameHash_(name_->text().toStdString()) : std::nullopt;
    hash_->setText(hash && !name_->text().isEmpty() ? HashFieldText(*hash) : QString());
  }
  UpdateOk();
}

void TextureNamingDialog::UpdateOk() {
  const bool hashOk = hash_->text().trimmed().isEmpty() || ParseHashText(hash_->text());
  ok_->setEnabled(!name_->text().isEmpty() && hashOk);
  hash_->setToolTip(hashOk ? QString() : Tr(text::kHashNotValid));
  // Said before OK: a name of this pack gets no hash of its own.
  const bool needsHash = hash_->text().trimmed().isEmpty() && !name_->text().isEmpty() &&
                         !(nameHash_ && nameHash_(name_->text().toStdString()));
  ShowNote(needsHash ? Tr(msg::HashNeeded(name_->text().toStdString())) : QString());
}

NamingAnswer TextureNamingDialog::Answer() const {
  NamingAnswer answer;
  answer.naming.name = name_->text().toStdString();
  answer.naming.hash = ParseHashText(hash_->text());
  if (format_ != nullptr && format_->currentData().toInt() != 0)
    answer.format = format_->currentData().toInt();
  return answer;
}

}  // namespace quillet::app
