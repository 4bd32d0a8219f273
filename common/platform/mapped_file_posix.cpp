/*
 * Maps a whole regular file read-only and gives null on any failure, with the descriptor closed
 * either way because the mapping outlives it.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/platform/mapped_file.h"

namespace quillet {

std::unique_ptr<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  void* address = nullptr;
  std::size_t size = 0;
  bool mapped = false;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0) {
    size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file succeeds with a null address, and the
    // destructor skips munmap for it.
    if (size == 0) {
      mapped = true;
    } else {
      // All pages at once: whoever maps a file here reads all of it.
      address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      mapped = address != MAP_FAILED;
      if (mapped) ::madvise(address, size, MADV_WILLNEED);
    }
  }
  ::close(fd);
  if (!mapped) return nullptr;
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<MappedFile>(new MappedFile(address, size));
}

MappedFile::~MappedFile() {
  if (size_ > 0) ::munmap(address_, size_);
}

}  // namespace quillet
