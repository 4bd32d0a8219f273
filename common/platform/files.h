#pragma once

#include <cstdint>
#include <filesystem>

#include "common/byte_array.h"

namespace quillet::platform {

// A file made anew for writing, at offsets of the writer's choice; bytes that
// nothing writes read as zero. Failures throw std::system_error.
class NewFile {
 public:
  // Creates `path`, which must not exist yet.
  explicit NewFile(const std::filesystem::path& path);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  void WriteAt(std::uint64_t offset, ByteSpan bytes);

  // Closes the file; with `sync`, only once everything written reached the
  // disk.
  void Close(bool sync);

 private:
  std::intptr_t handle_;
};

// Puts `source` in the place of `target` in one step: a reader sees either the
// old target or the new one, never a mixture. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace quillet::platform
