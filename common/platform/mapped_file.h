#pragma once

#include <filesystem>
#include <memory>

#include "common/byte_array.h"

namespace quillet {

// A regular file's contents as a read-only view in memory, so that the loader
// reads a large pack without first copying all of it. The view lives as long
// as the object.
//
// On POSIX systems another program that cuts the file short while it is
// mapped makes reading the lost pages fail with a signal; Windows does not let
// a mapped file be shortened. Quillet itself never shortens a pack in place:
// saves replace the file by renaming a new one over it.
class MappedFile {
 public:
  // The mapped file, or null when it cannot be mapped (the caller then reads
  // it whole). An empty file maps to an empty view.
  static std::unique_ptr<MappedFile> Open(const std::filesystem::path& path);

  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  ByteSpan Bytes() const { return ByteSpan(static_cast<const std::uint8_t*>(address_), size_); }

 private:
  MappedFile(void* address, std::size_t size) : address_(address), size_(size) {}

  void* address_;
  std::size_t size_;
};

}  // namespace quillet
