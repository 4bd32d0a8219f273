#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string_view>

#include "commands/texts/text_template.h"

// Conversions between the core's texts and paths and Qt's strings.
namespace quillet::app {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A template of the window's texts, through Qt's translation (the English
// template where there is none), to be filled with QString::arg.
inline QString Tr(TextTemplate text) {
  return QCoreApplication::translate(text.context.data(), text.source.data());
}
// A template that counts, its %n filled with `count`: without a translation,
// the English form for the count.
inline QString Tr(PluralTemplate text, qint64 count) {
  const char* context = text.context.data();
  const char* english = text.plural.data();
  if (QCoreApplication::translate(context, english, text.singular.data()) == QLatin1String(english))
    english = text.For(count).data();
  return QCoreApplication::translate(context, english, text.singular.data(), static_cast<int>(count));
}

// A text of the commands in the window's language: its template translated
// first, each text among its values too, then its places filled in one pass
// (a value is never read again as a place); a verbatim value as it is.
QString Tr(const Text& text);

// Items joined by `join`, a template of two places ("%1, %2").
QString Joined(const QStringList& items, TextTemplate join);
// A pixel format's display name; the name of a format Quillet does not know
// in the window's language.
QString FormatNameText(std::string_view displayName);

// `pattern` with %1 to %9 replaced by `values` in one pass, as FillPattern
// does it for the English templates.
QString FillQtPattern(const QString& pattern, const QStringList& values);

// A path as the file system names it, and back; names that are not valid
// UTF-8 survive the round trip on POSIX systems.
std::filesystem::path ToPath(const QString& text);
QString PathToQString(const std::filesystem::path& path);

}  // namespace quillet::app
