#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

// Conversions between the core's texts and paths and Qt's strings.
namespace quillet::app {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A path as the file system names it, and back; names that are not valid
// UTF-8 survive the round trip on POSIX systems.
std::filesystem::path ToPath(const QString& text);
QString PathToQString(const std::filesystem::path& path);

}  // namespace quillet::app
