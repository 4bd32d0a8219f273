/*
 * Keeps the agreement window's two values as text in QSettings and converts them back. Each read
 * or write opens its own LoadGroup; the readers give a missing entry its default and pass on
 * nullopt from the parsers for a text that cannot be used.
 */
#include "app/dialogs/agreement_settings.h"

#include <QSettings>

#include "app/texts/qt_text.h"
#include "commands/texts/messages.h"

namespace quillet::app {
namespace {

constexpr auto kGroup = "Load";
constexpr auto kCountKey = "Count";
constexpr auto kAgreeKey = "Agree";

// The one place where the store is named.
class LoadGroup {
 public:
  LoadGroup() : settings_(ToQString(msg::kAppTitle), ToQString(msg::kAppTitle)) {
    // Stays open for the object's life, so Read and Write take bare keys.
    settings_.beginGroup(kGroup);
  }
  std::optional<QString> Read(const char* key) const {
    if (!settings_.contains(key)) return std::nullopt;
    return settings_.value(key).toString();
  }
  void Write(const char* key, const QString& text) { settings_.setValue(key, text); }

 private:
  QSettings settings_;
};

}  // namespace

std::optional<std::int32_t> ParseCount(const QString& text) {
  bool ok = false;
  // Parsed as 64 bits so that the range test can catch what 32 bits cannot hold: "2147483648"
  // parses, then gives nullopt.
  const qlonglong value = text.trimmed().toLongLong(&ok, 10);
  if (!ok || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<bool> ParseTruth(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  // Reached only by texts other than the two words: "-1" gives true, "0.0" false, "yes" nullopt.
  const double number = trimmed.toDouble(&ok);
  if (!ok) return std::nullopt;
  return number != 0;
}

std::optional<std::int32_t> ReadAgreementCount() {
  const std::optional<QString> text = LoadGroup().Read(kCountKey);
  return text ? ParseCount(*text) : std::optional<std::int32_t>(0);
}

std::optional<bool> ReadAgreed() {
  const std::optional<QString> text = LoadGroup().Read(kAgreeKey);
  return text ? ParseTruth(*text) : std::optional<bool>(false);
}

void WriteAgreement(std::int32_t count, bool agreed) {
  LoadGroup group;
  group.Write(kCountKey, QString::number(count));
  group.Write(kAgreeKey, agreed ? QStringLiteral("True") : QStringLiteral("False"));
}

}  // namespace quillet::app
