#pragma once

#include <string>
#include <string_view>

#include "commands/session/session.h"
#include "common/byte_array.h"
#include "pack/tpk_texture.h"

namespace quillet {

// ".dds", ".png" or ".bmp".
std::string_view ExtensionOf(ExportKind kind);

// The name Export All gives the texture's file: "SKY (FF).dds".
std::string ExportAllFileName(const CTpkTexture& texture, ExportKind kind);

// The bytes of the texture's file of `kind`; the texture must hold its
// pixels. Throws ConversionError or ImageError when the texture cannot be
// written in that kind. A DDS file of a format it does not know is made all
// the same, with `unknownFormat` set: it is written with a warning.
ByteArray ExportFileBytes(const CTpkTexture& texture, ExportKind kind, bool& unknownFormat);

}  // namespace quillet
