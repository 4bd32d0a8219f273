#pragma once

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <optional>

namespace quillet::app {

// A hash as the dialogs take it: 0x and 8 hexadecimal digits.
std::optional<std::uint32_t> ParseHashText(const QString& text);
QString HashFieldText(std::uint32_t hash);

// The hash field of a dialog that asks for a name and its hash: it shows
// the hash the name gives, as the name is typed, until the user types a
// hash of their own. Empty means the command works one out.
class NameHashField : public QLineEdit {
 public:
  NameHashField(QWidget* parent, const char* objectName);

  // The name changed: its hash, or nothing where the name gives none.
  void Follow(std::optional<std::uint32_t> nameHash);
  // Empty or a valid hash; the tooltip says when it is neither.
  bool CheckValid();
  bool IsBlank() const { return text().trimmed().isEmpty(); }
  std::optional<std::uint32_t> Hash() const { return ParseHashText(text()); }

 private:
  bool typed_ = false;
};

}  // namespace quillet::app
