#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/byte_array.h"

namespace quillet {

// A file could not be read or written; the text says which and why.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole contents of a file.
ByteArray ReadFileBytes(const std::filesystem::path& path);

// Writes `bytes` as the new contents of `target`, whole: they go to a new file
// beside it first, which then takes the target's place. On failure the target
// is as it was and no new file is left behind.
void WriteFileReplacing(const std::filesystem::path& target, ByteSpan bytes);

// A path for messages, in UTF-8.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace quillet
