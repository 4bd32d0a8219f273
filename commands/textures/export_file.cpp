/*
 * Chooses the file extension and the writer by export kind, so that a file's name and its bytes
 * follow from the same ExportKind.
 */
#include "commands/textures/export_file.h"

#include "commands/textures/safe_file_name.h"
#include "texture/bmp_export.h"
#include "texture/dds_export.h"
#include "texture/png_export.h"

namespace quillet {

std::string_view ExtensionOf(ExportKind kind) {
  switch (kind) {
    case ExportKind::kDds:
      return ".dds";
    case ExportKind::kPng:
      return ".png";
    case ExportKind::kBmp:
      return ".bmp";
  }
  // Reached only by a value outside the three cases.
  return {};
}

std::string ExportAllFileName(const CTpkTexture& texture, ExportKind kind) {
  return TextureFileStem(texture.TexName, static_cast<std::uint32_t>(texture.Hash)) +
         std::string(ExtensionOf(kind));
}

ByteArray ExportFileBytes(const CTpkTexture& texture, ExportKind kind, bool& unknownFormat) {
  // Cleared first, since only the DDS case sets it: the caller's old value must not survive a PNG
  // or BMP.
  unknownFormat = false;
  switch (kind) {
    case ExportKind::kDds: {
      DdsFile dds = MakeDds(texture);
      unknownFormat = dds.unknownFormat;
      return std::move(dds.bytes);
    }
    case ExportKind::kPng:
      return MakePng(texture);
    case ExportKind::kBmp:
      return MakeBmp(texture);
  }
  return {};
}

}  // namespace quillet
