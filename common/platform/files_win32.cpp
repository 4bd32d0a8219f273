#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// <windows.h> maps ReplaceFile to ReplaceFileA; ours is a function of its own.
#undef ReplaceFile

#include <algorithm>
#include <memory>
#include <system_error>

#include "common/platform/files.h"

namespace quillet::platform {
namespace {

// How long a replacement waits for a file that another program (a virus
// scanner, an indexer, a preview pane) holds open for a moment.
constexpr DWORD kReplaceRetryStepMs = 50;
constexpr int kReplaceRetrySteps = 20;

[[noreturn]] void ThrowError(DWORD error, const char* what) {
  throw std::system_error(static_cast<int>(error), std::system_category(), what);
}

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// Errors that say another program has the file open just now.
bool IsTransient(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

UniqueHandle CreateNew(const std::filesystem::path& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowError(GetLastError(), "create");
  return UniqueHandle(file);
}

}  // namespace

void WriteNewFile(const std::filesystem::path& path, ByteSpan bytes) {
  const UniqueHandle file = CreateNew(path);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
    DWORD n = 0;
    if (!WriteFile(file.get(), bytes.data() + written, chunk, &n, nullptr))
      ThrowError(GetLastError(), "write");
    if (n == 0) ThrowError(ERROR_WRITE_FAULT, "write");
    written += n;
  }
  if (!FlushFileBuffers(file.get())) ThrowError(GetLastError(), "sync");
}

void ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  // A rename within one folder replaces the target in one step.
  for (int step = 0;; ++step) {
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return;
    const DWORD error = GetLastError();
    if (!IsTransient(error) || step == kReplaceRetrySteps) ThrowError(error, "replace");
    Sleep(kReplaceRetryStepMs);
  }
}

}  // namespace quillet::platform
