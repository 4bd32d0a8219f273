/*
 * Sorts a dropped file by its name alone and takes the single local path out of a drop.
 */
#include "app/main_window/file_drop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <array>

namespace quillet::app {

DroppedFileKind KindOfDroppedFile(const QString& path) {
  static const std::array<QString, 6> kTextureSuffixes = {"dds", "png", "tga", "bmp", "jpg", "jpeg"};
  static const std::array<QString, 4> kPackSuffixes = {"bin", "bun", "lzc", "tpk"};
  // Only the part after the last dot counts, in lower case: wall.old.PNG gives png, a texture
  // file; a name without a dot gives kOther.
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const QString& known : kPackSuffixes) {
    if (suffix == known) return DroppedFileKind::kPack;
  }
  for (const QString& known : kTextureSuffixes) {
    if (suffix == known) return DroppedFileKind::kTextureFile;
  }
  return DroppedFileKind::kOther;
}

std::optional<QString> DroppedLocalFile(const QMimeData& data) {
  if (!data.hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data.urls();
  // Several files are refused as a whole rather than the first one taken.
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = urls.front().toLocalFile();
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace quillet::app
