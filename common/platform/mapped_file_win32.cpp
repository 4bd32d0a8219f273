/*
 * Maps a whole disk file read-only through a file handle and a mapping object, both closed before
 * Open returns because the view alone keeps the contents reachable until the destructor unmaps it.
 */
#include <windows.h>

#include "common/platform/mapped_file.h"

namespace quillet {

// Other programs may read the file while it is mapped, but not write it.
std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER length{};
  void* address = nullptr;
  std::size_t size = 0;
  bool mapped = false;
  if (::GetFileType(file) == FILE_TYPE_DISK && ::GetFileSizeEx(file, &length) && length.QuadPart >= 0) {
    size = static_cast<std::size_t>(length.QuadPart);
    // CreateFileMappingW fails on an empty file, so this case succeeds without a view, and size_
    // of zero tells the destructor to unmap nothing.
    if (size == 0) {
      mapped = true;
    } else {
      // A maximum size of zero stands for the file's current length.
      HANDLE mapping = ::CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
      if (mapping != nullptr) {
        address = ::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
        mapped = address != nullptr;
        ::CloseHandle(mapping);  // the view keeps the mapping
      }
    }
  }
  ::CloseHandle(file);
  if (!mapped) return nullptr;
  return std::unique_ptr<MappedFile>(new MappedFile(address, size));
}

MappedFile::~MappedFile() {
  if (size_ > 0) ::UnmapViewOfFile(address_);
}

}  // namespace quillet
