#pragma once

#include <QString>
#include <optional>

class QMimeData;

namespace quillet::app {

// What a file dropped on the main window is taken for, by its extension: a
// pack (.bin) opens; a DDS file or a picture (.dds, .png, .tga, .bmp, .jpg,
// .jpeg) is imported into the texture of the row it falls on.
enum class DroppedFileKind { kPack, kTextureFile, kOther };
DroppedFileKind KindOfDroppedFile(const QString& path);

// The one local file that a drop carries; nullopt for several files, none,
// or anything that is not a local file.
std::optional<QString> DroppedLocalFile(const QMimeData& data);

}  // namespace quillet::app
