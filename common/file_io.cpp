#include "common/file_io.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include "common/messages.h"

namespace quillet {
namespace {

// A name beside the target that no other writer picks at the same time.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::filesystem::path name = target;
  name += ".quillet-" + std::to_string(stamp & 0xFFFFFF) + "-" + std::to_string(counter++) + ".tmp";
  return name;
}

}  // namespace

std::string DisplayPath(const std::filesystem::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

ByteArray ReadFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(msg::CannotOpen(DisplayPath(path)));
  in.seekg(0, std::ios::end);
  const std::streamoff fileSize = in.tellg();
  if (fileSize < 0) throw FileError(msg::CannotRead(DisplayPath(path)));
  in.seekg(0, std::ios::beg);
  const auto size =
      static_cast<std::streamsize>(std::min<std::uint64_t>(static_cast<std::uint64_t>(fileSize), maxBytes));
  ByteArray bytes(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    throw FileError(msg::CannotRead(DisplayPath(path)));
  }
  return bytes;
}

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : target_(std::move(target)), temporary_(TemporaryNameBeside(target_)) {
  try {
    file_ = std::make_unique<platform::NewFile>(temporary_);
  } catch (const std::system_error& error) {
    throw FileError(msg::CannotWrite(DisplayPath(target_), error.code().message()));
  }
}

ReplacingFile::~ReplacingFile() {
  if (temporary_.empty()) return;
  file_.reset();
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

void ReplacingFile::Fail(const std::system_error& error) {
  file_.reset();
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
  temporary_.clear();
  throw FileError(msg::CannotWrite(DisplayPath(target_), error.code().message()));
}

void ReplacingFile::WriteAt(std::uint64_t offset, ByteSpan bytes) {
  if (!file_) throw FileError(msg::CannotWrite(DisplayPath(target_)));
  try {
    file_->WriteAt(offset, bytes);
  } catch (const std::system_error& error) {
    Fail(error);
  }
}

// A check that throws leaves the new file to the destructor, which removes it.
void ReplacingFile::Commit(Durability durability, const Check& check) {
  if (!file_) throw FileError(msg::CannotWrite(DisplayPath(target_)));
  try {
    file_->Close(durability == Durability::kSynced);
    file_.reset();
    if (check) check(temporary_);
    platform::ReplaceFile(temporary_, target_);
    temporary_.clear();
  } catch (const std::system_error& error) {
    Fail(error);
  }
}

void WriteFileReplacing(const std::filesystem::path& target, ByteSpan bytes, Durability durability) {
  ReplacingFile file(target);
  file.WriteAt(0, bytes);
  file.Commit(durability);
}

}  // namespace quillet
