#pragma once

#include <filesystem>
#include <string>

#include "commands/image_import_options.h"
#include "commands/session.h"

namespace quillet {

class CTpkTexture;
class Reporter;

// How an import of one file ended, and the message that says why when it did
// not (empty when it did).
struct ImportResult {
  Outcome outcome = Outcome::kDone;
  std::string message;
};

// Takes the file at `path` into a texture whose pixel data are decoded. The
// kind of file is told by its content: a DDS file of exactly the texture's
// size, level count and format is taken byte for byte; any other DDS file or
// PNG, TGA, BMP or JPEG picture is converted into the texture's format with
// all its levels. The texture changes only when the import succeeds, through
// the same setters as the DDS import (so Xbox P8 pixels are swizzled). The
// reporter shows the progress of long conversions, may cancel them, and is
// asked whether to scale when `options` say so.
ImportResult ImportFileIntoTexture(const std::filesystem::path& path, CTpkTexture& texture,
                                   const ImportOptions& options, Reporter& reporter);

}  // namespace quillet
