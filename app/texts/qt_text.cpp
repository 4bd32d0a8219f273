/*
 * Turns the commands' texts, pixel format names and file paths into Qt strings, and strings back
 * into paths. Tr works through a text recursively: values are translated first, then put into the
 * translated template by FillQtPattern, which Joined uses too.
 */
#include "app/texts/qt_text.h"

#include <QFile>

#include "app/texts/app_texts.h"
#include "pack/pack_codes.h"

namespace quillet::app {

QString FillQtPattern(const QString& pattern, const QStringList& values) {
  QString filled;
  filled.reserve(pattern.size() + 32);
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    const QChar next = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
    const int place = next.unicode() - '1';
    // A "%" at the end or a place without a value stays as written. Values go straight to the
    // output and are not scanned: "%1 and %2" with "%2" and "x" gives "%2 and x", where chained
    // arg calls could fill the inserted "%2".
    if (c == u'%' && place >= 0 && place < 9 && place < values.size()) {
      filled += values[place];
      ++i;
    } else {
      filled += c;
    }
  }
  return filled;
}

QString Joined(const QStringList& items, TextTemplate join) {
  if (items.isEmpty()) return {};
  QString joined = items.front();
  // Folds from the left: with "%1, %2", a, b and c become "a, b", then "a, b, c".
  for (qsizetype i = 1; i < items.size(); ++i) joined = FillQtPattern(Tr(join), {joined, items[i]});
  return joined;
}

QString FormatNameText(std::string_view displayName) {
  return displayName == codes::kUnknownFormatName ? Tr(text::kUnknownFormat) : ToQString(displayName);
}

QString Tr(const Text& text) {
  if (text.empty()) return {};
  if (text.IsVerbatim()) return ToQString(text.VerbatimText());
  QStringList values;
  for (const Text& place : text.Places()) values.push_back(Tr(place));
  return FillQtPattern(text.IsPlural() ? Tr(text.Plural(), text.Count()) : Tr(text.Template()), values);
}

std::filesystem::path ToPath(const QString& text) {
#ifdef _WIN32
  return std::filesystem::path(text.toStdWString());
#else
  const QByteArray bytes = QFile::encodeName(text);
  return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
#endif
}

QString PathToQString(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

}  // namespace quillet::app
