#pragma once

#include <filesystem>

#include "commands/session/session.h"

namespace quillet {

// A file taken into a texture, or a texture's file written.
enum class FileWork { kImport, kExport };

// How a command ends when the lower layers throw while it does its file work:
// refused where the picture has no place in the texture or the texture no
// form of that kind (ImageError, and a ConversionError of an export), failed
// where the file at `path` could not be read or written (FileError, the
// message naming the file), memory ran out, or an import's conversion
// failed. Called inside a catch (...) block; an exception of any other kind
// goes on as it was thrown.
struct FileWorkFailure {
  Outcome outcome;
  Text message;
};
FileWorkFailure FailureOfFileWork(FileWork work, const std::filesystem::path& path);

}  // namespace quillet
