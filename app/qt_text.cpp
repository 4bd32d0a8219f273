/*
 * Converts paths between Qt strings and std::filesystem in the platform's native form, wide
 * characters on Windows and bytes elsewhere.
 */
#include "app/qt_text.h"

#include <QFile>

namespace quillet::app {

std::filesystem::path ToPath(const QString& text) {
#ifdef _WIN32
  return std::filesystem::path(text.toStdWString());
#else
  // Uses Qt's file name encoding, which PathToQString undoes with decodeName.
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
