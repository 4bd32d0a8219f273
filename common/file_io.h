#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/byte_array.h"
#include "common/output_target.h"
#include "common/platform/files.h"
#include "common/seekable_output.h"

namespace quillet {

// What could not be done with a file.
enum class FileFailure {
  kOpen,
  kRead,
  kWrite,
  kMakeFolder,  // a folder that cannot be made, or a path that is no folder
};

// Why, where more is known.
enum class FileCause {
  kUnknown,
  kSystem,         // the system's own words are the detail
  kFolderMissing,  // the folder named by the detail does not exist
  kLinkLoop,       // the path's symbolic links go round in a loop
};

// A file could not be read or written. The front ends word it.
class FileError : public std::runtime_error {
 public:
  FileError(FileFailure failure, const std::filesystem::path& path, FileCause cause = FileCause::kUnknown,
            std::string detail = {});
  FileFailure Failure() const { return failure_; }
  const std::string& Path() const { return path_; }  // in UTF-8, as the user wrote it
  FileCause Cause() const { return cause_; }
  const std::string& Detail() const { return detail_; }

 private:
  FileFailure failure_;
  std::string path_;
  FileCause cause_;
  std::string detail_;
};

// The contents of a file: all of it, or at most its first `maxBytes` bytes.
ByteArray ReadFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes = UINT64_MAX);

// Whether a replaced file's new contents must have reached the disk before
// they take its place (a power failure then leaves the old or the new file),
// or only be complete (a crash of the program then leaves the old or the new
// file; the system may still lose the new one when the power fails).
enum class Durability { kSynced, kUnsynced };

// The new contents of the file at a path the user named, let out only when
// committed. For a regular file (or a path where none exists yet, or a
// symbolic link, which leads to its target) the bytes go into a new file
// beside it that takes its place; until then, and whenever anything fails,
// the old file stays as it was, and a new file never committed is removed.
// For a FIFO, a device or a socket (Windows' device names too) the bytes are
// kept in memory and written through on commit: nothing is renamed over it.
class OutputFile : public SeekableOutput {
 public:
  // Throws FileError when the path cannot take a file (its folder does not
  // exist, say) or the new file cannot be made.
  explicit OutputFile(std::filesystem::path target);
  ~OutputFile() override;

  // Throws FileError.
  void WriteAt(std::uint64_t offset, ByteSpan bytes) override;

  // Looks at the new contents, complete, before they are let out; throws
  // whatever should keep the target as it was.
  using Check = std::function<void(ByteSpan written)>;

  // Lets the new contents out, once `check` (when given) has passed them.
  // Throws FileError, or what `check` throws.
  void Commit(Durability durability = Durability::kSynced, const Check& check = {});

 private:
  [[noreturn]] void Fail(const std::system_error& error);
  void CommitFile(Durability durability, const Check& check);
  void CommitDevice(const Check& check);

  std::filesystem::path requested_;  // for messages
  OutputTarget target_;
  std::filesystem::path temporary_;
  std::unique_ptr<platform::NewFile> file_;
  ByteArray deviceBytes_;
  bool open_ = true;
};

// Writes `bytes` as the new contents of `target`, whole, through an
// OutputFile. Throws FileError.
void WriteOutputFile(const std::filesystem::path& target, ByteSpan bytes,
                     Durability durability = Durability::kSynced);

// Makes the folder an output goes into where it is missing, by the rule of
// file outputs: the folder that is to hold it must exist (else it is
// refused, naming that folder, and nothing is made). An existing folder is
// taken as it is. Throws FileError (FileFailure::kMakeFolder; with
// FileCause::kFolderMissing naming the missing folder).
void MakeOutputFolder(const std::filesystem::path& folder);

// A path for messages, in UTF-8.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace quillet
