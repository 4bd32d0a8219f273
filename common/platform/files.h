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

// A FIFO, a device or a socket, written straight through, in order: no file
// is made and nothing is renamed. Opening a FIFO waits for its reader.
// Failures throw std::system_error.
class DeviceFile {
 public:
  explicit DeviceFile(const std::filesystem::path& path);
  ~DeviceFile();
  DeviceFile(const DeviceFile&) = delete;
  DeviceFile& operator=(const DeviceFile&) = delete;

  // A reader that went away fails the write; it never ends the program.
  void Write(ByteSpan bytes);

 private:
  std::intptr_t handle_;
};

// Whether the system takes `path` for a device whatever folder it names:
// Windows' reserved names (NUL, CON, COM1, ... with or without an extension)
// and its \\.\ paths. No name is reserved on POSIX systems.
bool IsReservedDeviceName(const std::filesystem::path& path);

// Puts `source` in the place of `target` in one step: a reader sees either the
// old target or the new one, never a mixture. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Puts `source` in the place of `target` as ReplaceFile does, keeping the old
// target as `kept`, a name beside it that must not exist yet. Where the file
// system allows a second name for a file, the old target keeps its name until
// the new file takes its place; elsewhere it moves aside first, and for a
// moment no file is at `target`. A failure leaves the old target at `target`
// where it can (and always at one of the two names). Throws
// std::system_error.
void ReplaceFileKeeping(const std::filesystem::path& source, const std::filesystem::path& target,
                        const std::filesystem::path& kept);

}  // namespace quillet::platform
