/*
 * Keeps a hash field in step with a name until the user edits it: Follow fills in each hash it is
 * given, a hand edit stops that, and clearing the field by hand lets it resume.
 */
#include "app/dialogs/name_hash_field.h"

#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "common/hash_text.h"

namespace quillet::app {

std::optional<std::uint32_t> ParseHashText(const QString& text) {
  return quillet::ParseHashText(text.trimmed().toStdString());
}

QString HashFieldText(std::uint32_t hash) { return QString::fromStdString(HashText(hash)); }

NameHashField::NameHashField(QWidget* parent, const char* objectName) : QLineEdit(parent) {
  setObjectName(objectName);
  setPlaceholderText(Tr(text::kHashPlaceholder));
  // Wide enough for its hint, with room for the field's frame and margins.
  setMinimumWidth(fontMetrics().horizontalAdvance(placeholderText()) + 4 * fontMetrics().averageCharWidth());
  // textEdited fires for hand edits only, so the setText in Follow does not mark the field as
  // typed.
  connect(this, &QLineEdit::textEdited, this, [this] { typed_ = !text().isEmpty(); });
}

void NameHashField::Follow(std::optional<std::uint32_t> nameHash) {
  if (!typed_) setText(nameHash ? HashFieldText(*nameHash) : QString());
}

bool NameHashField::CheckValid() {
  const bool valid = IsBlank() || Hash().has_value();
  setToolTip(valid ? QString() : Tr(text::kHashNotValid));
  return valid;
}

}  // namespace quillet::app
