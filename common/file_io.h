#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/byte_array.h"
#include "common/platform/files.h"
#include "common/seekable_output.h"

namespace quillet {

// A file could not be read or written; the text says which and why.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The contents of a file: all of it, or at most its first `maxBytes` bytes.
ByteArray ReadFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes = UINT64_MAX);

// Whether a replaced file's new contents must have reached the disk before
// they take its place (a power failure then leaves the old or the new file),
// or only be complete (a crash of the program then leaves the old or the new
// file; the system may still lose the new one when the power fails).
enum class Durability { kSynced, kUnsynced };

// The new contents of a file, written into a new file beside it that takes
// its place when committed. Until then, and whenever anything fails, the
// target stays as it was; a new file that is never committed is removed.
class ReplacingFile : public SeekableOutput {
 public:
  // Throws FileError when the new file cannot be made.
  explicit ReplacingFile(std::filesystem::path target);
  ~ReplacingFile() override;

  // Throws FileError.
  void WriteAt(std::uint64_t offset, ByteSpan bytes) override;

  // Looks at the new file, complete and closed, before it takes the target's
  // place; throws whatever should keep the target as it was.
  using Check = std::function<void(const std::filesystem::path& newFile)>;

  // Puts the new file in the target's place, once `check` (when given) has
  // passed it. Throws FileError, or what `check` throws.
  void Commit(Durability durability = Durability::kSynced, const Check& check = {});

 private:
  [[noreturn]] void Fail(const std::system_error& error);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::unique_ptr<platform::NewFile> file_;
};

// Writes `bytes` as the new contents of `target`, whole, through a
// ReplacingFile. Throws FileError.
void WriteFileReplacing(const std::filesystem::path& target, ByteSpan bytes,
                        Durability durability = Durability::kSynced);

// A path for messages, in UTF-8.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace quillet
