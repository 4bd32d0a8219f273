#pragma once

#include <filesystem>

#include "common/byte_array.h"

namespace quillet::platform {

// Creates `path`, which must not exist yet, writes `bytes` into it and makes
// sure they reached the disk. Throws std::system_error on failure.
void WriteNewFile(const std::filesystem::path& path, ByteSpan bytes);

// Puts `source` in the place of `target` in one step: a reader sees either the
// old target or the new one, never a mixture. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace quillet::platform
