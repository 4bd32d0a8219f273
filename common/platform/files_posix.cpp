#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "common/platform/files.h"

namespace quillet::platform {
namespace {

[[noreturn]] void ThrowErrno(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

NewFile::NewFile(const std::filesystem::path& path)
    : handle_(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) {
  if (handle_ < 0) ThrowErrno("create");
}

NewFile::~NewFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

void NewFile::WriteAt(std::uint64_t offset, ByteSpan bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::pwrite(static_cast<int>(handle_), bytes.data() + written, bytes.size() - written,
                               static_cast<off_t>(offset + written));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowErrno("write");
    if (n == 0) throw std::system_error(EIO, std::generic_category(), "write");
    written += static_cast<std::size_t>(n);
  }
}

void NewFile::Close(bool sync) {
  const int fd = static_cast<int>(handle_);
  handle_ = -1;
  if (sync && ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    throw std::system_error(error, std::generic_category(), "sync");
  }
  if (::close(fd) != 0) ThrowErrno("close");
}

// The new file takes the permissions of the file it replaces, as writing the
// old file in place would have kept them (a private file stays private).
void ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    ::chmod(source.c_str(), existing.st_mode & 0777);
  if (std::rename(source.c_str(), target.c_str()) != 0) ThrowErrno("rename");
}

}  // namespace quillet::platform
