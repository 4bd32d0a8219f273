/*
 * Writes bytes to devices, pipes and sockets that already exist, and to newly created files that
 * then take the place of old ones, using POSIX calls. Failures leave as std::system_error carrying
 * the errno value. Both file classes own a descriptor in handle_, where a negative value means
 * there is nothing to close. A replacement is written under its own name with WriteAt, closed, and
 * then renamed over the target, so a reader of the target finds either the old contents or the
 * new.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <system_error>

#include "common/platform/files.h"

namespace quillet::platform {
namespace {

// Reads errno on entry, so no call that could change it may come between the failure and this one.
[[noreturn]] void ThrowErrno(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// A socket file opens by connecting to it.
int ConnectSocket(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& name = path.native();
  // The terminating NUL needs a place too: a 108-byte sun_path takes names of up to 107 bytes.
  if (name.size() >= sizeof(address.sun_path)) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    // close() may overwrite errno, and the constructor of DeviceFile reports the value left here.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// Keeps SIGPIPE from this thread while it lives: a write to a pipe whose
// reader has gone then fails with EPIPE instead of ending the program. A
// SIGPIPE raised meanwhile is taken before the old mask comes back.
class SigpipeBlock {
 public:
  SigpipeBlock() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    // Looked up before blocking: a SIGPIPE that was already pending is not ours, and the
    // destructor leaves it pending.
    alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~SigpipeBlock() {
    sigset_t pending;
    sigpending(&pending);
    if (!alreadyPending_ && sigismember(&pending, SIGPIPE) == 1) {
      const timespec none{};
      // The zero timeout takes the pending signal without waiting for one.
      while (sigtimedwait(&pipe_, nullptr, &none) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeBlock(const SigpipeBlock&) = delete;
  SigpipeBlock& operator=(const SigpipeBlock&) = delete;

 private:
  sigset_t pipe_{};
  sigset_t old_{};
  bool alreadyPending_ = false;
};

}  // namespace

DeviceFile::DeviceFile(const std::filesystem::path& path)
    : handle_(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC)) {
  // open() on a socket file fails with ENXIO; the type check keeps other causes of that error from
  // leading to a connect.
  if (handle_ < 0 && errno == ENXIO) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) handle_ = ConnectSocket(path);
  }
  if (handle_ < 0) ThrowErrno("open");
}

DeviceFile::~DeviceFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

void DeviceFile::Write(ByteSpan bytes) {
  const SigpipeBlock block;
  std::size_t written = 0;
  while (written < bytes.size()) {
    // A pipe or socket may take only part of the bytes: if 4 of 10 go out, the next turn sends the
    // 6 from position 4.
    const ssize_t n = ::write(static_cast<int>(handle_), bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowErrno("write");
    if (n == 0) throw std::system_error(EIO, std::generic_category(), "write");
    written += static_cast<std::size_t>(n);
  }
}

bool IsReservedDeviceName(const std::filesystem::path&) { return false; }

// O_EXCL makes an existing path fail with EEXIST instead of being overwritten.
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
    // pwrite takes its position from the call, so ranges may be written in any order.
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
  // Cleared before anything can throw, so the destructor never closes the same descriptor number
  // twice.
  handle_ = -1;
  if (sync && ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    throw std::system_error(error, std::generic_category(), "sync");
  }
  if (::close(fd) != 0) ThrowErrno("close");
}

namespace {

// The new file takes the permissions of the file it replaces, as writing the
// old file in place would have kept them (a private file stays private).
void TakePermissions(const std::filesystem::path& source, const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    ::chmod(source.c_str(), existing.st_mode & 0777);
}

}  // namespace

void ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  // Done before the rename, so the new file already has its permissions when it appears under the
  // target's name.
  TakePermissions(source, target);
  if (std::rename(source.c_str(), target.c_str()) != 0) ThrowErrno("rename");
}

void ReplaceFileKeeping(const std::filesystem::path& source, const std::filesystem::path& target,
                        const std::filesystem::path& kept) {
  struct stat existing {};
  // lstat also finds a symbolic link that leads nowhere. The check matters because the rename
  // further down would silently replace an existing file.
  if (::lstat(kept.c_str(), &existing) == 0) throw std::system_error(EEXIST, std::generic_category(), "keep");
  TakePermissions(source, target);
  // The old contents gain a second name first, so the target's name is never absent.
  if (::link(target.c_str(), kept.c_str()) == 0) {
    if (std::rename(source.c_str(), target.c_str()) != 0) ThrowErrno("rename");
    return;
  }
  // A file system without second names (FAT, some network shares).
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK) ThrowErrno("link");
  if (std::rename(target.c_str(), kept.c_str()) != 0) ThrowErrno("rename");
  if (std::rename(source.c_str(), target.c_str()) != 0) {
    // The old file goes back under its name, and the first error is the one reported, whatever
    // that second rename does to errno.
    const int error = errno;
    std::rename(kept.c_str(), target.c_str());
    throw std::system_error(error, std::generic_category(), "rename");
  }
}

}  // namespace quillet::platform
