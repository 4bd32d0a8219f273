/*
 * Reads files into memory, makes output folders and replaces a file's contents through OutputFile.
 * Its constructor resolves the target and makes the new file, WriteAt fills that file or a memory
 * buffer, and one Commit lets the result out. A non-empty temporary_ means a new file still has to
 * be removed, and a false open_ refuses further writes and commits. System errors caught on the
 * way are rethrown as FileError with the path the user gave.
 */
#include "common/file_io.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include "common/platform/mapped_file.h"

namespace quillet {
namespace {

// A name beside the target that no other writer picks at the same time.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
  // The counter keeps names apart within the process, even when two are made in the same clock
  // tick.
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::filesystem::path name = target;
  name += ".quillet-" + std::to_string(stamp & 0xFFFFFF) + "-" + std::to_string(counter++) + ".tmp";
  return name;
}

}  // namespace

FileError::FileError(FileFailure failure, const std::filesystem::path& path, FileCause cause,
                     std::string detail)
    : std::runtime_error("file failure: " + DisplayPath(path)),
      failure_(failure),
      path_(DisplayPath(path)),
      cause_(cause),
      detail_(std::move(detail)) {}

std::string DisplayPath(const std::filesystem::path& path) {
  // In C++20 this is a string of char8_t, so its bytes are copied one by one into a std::string.
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

void MakeOutputFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return;
  // Something that is not a folder already has this name.
  if (std::filesystem::exists(folder, error)) throw FileError(FileFailure::kMakeFolder, folder);
  // "out/" names the folder out.
  const std::filesystem::path own = folder.has_filename() ? folder : folder.parent_path();
  // For "a/b/" own is "a/b" and the holder "a"; a bare "out" is held by the current folder.
  const std::filesystem::path holder = own.has_parent_path() ? own.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(holder, error)) {
    throw FileError(FileFailure::kMakeFolder, folder, FileCause::kFolderMissing, DisplayPath(holder));
  }
  // create_directory also returns false when the folder has appeared since the test above; the
  // second look accepts that.
  if (!std::filesystem::create_directory(own, error) && !std::filesystem::is_directory(own)) {
    throw FileError(FileFailure::kMakeFolder, folder, FileCause::kSystem, error.message());
  }
}

ByteArray ReadFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(FileFailure::kOpen, path);
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure, which must not reach the cast to unsigned below.
  const std::streamoff fileSize = in.tellg();
  if (fileSize < 0) throw FileError(FileFailure::kRead, path);
  in.seekg(0, std::ios::beg);
  const auto size =
      static_cast<std::streamsize>(std::min<std::uint64_t>(static_cast<std::uint64_t>(fileSize), maxBytes));
  ByteArray bytes(static_cast<std::size_t>(size));
  // A file that shrank after it was measured fails here rather than coming back padded with zeros.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    throw FileError(FileFailure::kRead, path);
  }
  return bytes;
}

// requested_ must stay declared before target_: members are initialised in that order, and target_
// is resolved from it.
OutputFile::OutputFile(std::filesystem::path target)
    : requested_(std::move(target)), target_(ResolveOutputTarget(requested_)) {
  if (target_.kind == OutputTarget::Kind::kDevice) return;
  temporary_ = TemporaryNameBeside(target_.path);
  try {
    file_ = std::make_unique<platform::NewFile>(temporary_);
  } catch (const std::system_error& error) {
    temporary_.clear();
    throw FileError(FileFailure::kWrite, requested_, FileCause::kSystem, error.code().message());
  }
}

OutputFile::~OutputFile() {
  if (temporary_.empty()) return;
  // Closed before removal, since Windows commonly refuses to remove an open file.
  file_.reset();
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

void OutputFile::Fail(const std::system_error& error) {
  // Ends the output for good: later writes and commits throw, and the cleared temporary_ leaves
  // the destructor nothing to do.
  open_ = false;
  deviceBytes_ = ByteArray();
  file_.reset();
  if (!temporary_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
  }
  throw FileError(FileFailure::kWrite, requested_, FileCause::kSystem, error.code().message());
}

void OutputFile::WriteAt(std::uint64_t offset, ByteSpan bytes) {
  if (!open_) throw FileError(FileFailure::kWrite, requested_);
  if (target_.kind == OutputTarget::Kind::kDevice) {
    MemoryOutput(deviceBytes_).WriteAt(offset, bytes);
    return;
  }
  try {
    file_->WriteAt(offset, bytes);
  } catch (const std::system_error& error) {
    Fail(error);
  }
}

void OutputFile::Commit(Durability durability, const Check& check) {
  if (!open_) throw FileError(FileFailure::kWrite, requested_);
  // Set before the work starts, so a Commit whose check throws cannot be tried again.
  open_ = false;
  try {
    if (target_.kind == OutputTarget::Kind::kDevice) {
      CommitDevice(check);
    } else {
      CommitFile(durability, check);
    }
  } catch (const std::system_error& error) {
    Fail(error);
  }
}

// A check that throws leaves the new file to the destructor, which removes it.
void OutputFile::CommitFile(Durability durability, const Check& check) {
  file_->Close(durability == Durability::kSynced);
  file_.reset();
  if (check) {
    // Checks what the file itself now holds, reading it whole if it cannot be mapped. The mapping
    // ends with this block, before the file is moved.
    if (const auto mapped = MappedFile::Open(temporary_)) {
      check(mapped->Bytes());
    } else {
      check(ReadFileBytes(temporary_));
    }
  }
  platform::ReplaceFile(temporary_, target_.path);
  // Cleared only after the replacement succeeded; if that throws, Fail still has the name to
  // remove.
  temporary_.clear();
}

// Opened only now, so that a refused output never touches the device (and a
// FIFO's reader sees nothing at all).
void OutputFile::CommitDevice(const Check& check) {
  if (check) check(deviceBytes_);
  platform::DeviceFile device(target_.path);
  device.Write(deviceBytes_);
  deviceBytes_ = ByteArray();
}

void WriteOutputFile(const std::filesystem::path& target, ByteSpan bytes, Durability durability) {
  OutputFile file(target);
  file.WriteAt(0, bytes);
  file.Commit(durability);
}

}  // namespace quillet
