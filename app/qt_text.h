#pragma once

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <string_view>

#include "commands/text_template.h"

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

// A path as the file system names it, and back; names that are not valid
// UTF-8 survive the round trip on POSIX systems.
std::filesystem::path ToPath(const QString& text);
QString PathToQString(const std::filesystem::path& path);

}  // namespace quillet::app
