#include <algorithm>
#include <cwctype>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "common/platform/files.h"
#include "common/platform/wide_text_win32.h"

// <windows.h> maps ReplaceFile to ReplaceFileA; ours is a function of its own.
#undef ReplaceFile

namespace quillet::platform {
namespace {

// How long a replacement waits for a file that another program (a virus
// scanner, an indexer, a preview pane) holds open for a moment.
constexpr DWORD kReplaceRetryStepMs = 50;
constexpr int kReplaceRetrySteps = 20;

struct LocalFreer {
  void operator()(wchar_t* block) const { LocalFree(block); }
};

// Windows error codes with the system's own texts (in the user's language)
// in UTF-8, as every text of the program is, without the final period.
class SystemErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int code) const override {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::unique_ptr<wchar_t, LocalFreer> owned(text);
    if (length == 0) return "Windows error " + std::to_string(code);
    std::wstring_view view(text, length);
    while (!view.empty() && std::wstring_view(L"\r\n. ").find(view.back()) != std::wstring_view::npos) {
      view.remove_suffix(1);
    }
    return Utf8FromWide(view);
  }
};

[[noreturn]] void ThrowError(DWORD error, const char* what) {
  static const SystemErrorCategory category;
  throw std::system_error(static_cast<int>(error), category, what);
}

// Errors that say another program has the file open just now.
bool IsTransient(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

// The names Windows keeps for devices in every folder, compared without case.
constexpr std::wstring_view kReservedNames[] = {
    L"CON",  L"PRN",  L"AUX",  L"NUL",  L"COM1", L"COM2", L"COM3",   L"COM4",   L"COM5", L"COM6", L"COM7",
    L"COM8", L"COM9", L"LPT1", L"LPT2", L"LPT3", L"LPT4", L"LPT5",   L"LPT6",   L"LPT7", L"LPT8", L"LPT9",
    L"CONIN$", L"CONOUT$"};

bool SameNameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return towupper(x) == towupper(y); });
}

}  // namespace

DeviceFile::DeviceFile(const std::filesystem::path& path)
    : handle_(reinterpret_cast<std::intptr_t>(CreateFileW(path.c_str(), GENERIC_WRITE,
                                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {
  if (reinterpret_cast<HANDLE>(handle_) == INVALID_HANDLE_VALUE) ThrowError(GetLastError(), "open");
}

DeviceFile::~DeviceFile() {
  if (reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

void DeviceFile::Write(ByteSpan bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
    DWORD n = 0;
    if (!WriteFile(reinterpret_cast<HANDLE>(handle_), bytes.data() + written, chunk, &n, nullptr)) {
      ThrowError(GetLastError(), "write");
    }
    if (n == 0) ThrowError(ERROR_WRITE_FAULT, "write");
    written += n;
  }
}

// NUL, nul.txt, C:\folder\COM1.log and the paths that start with \\.\ name
// devices; a name is what comes before its first dot, trailing blanks aside.
bool IsReservedDeviceName(const std::filesystem::path& path) {
  const std::wstring& text = path.native();
  if (text.rfind(L"\\\\.\\", 0) == 0 || text.rfind(L"//./", 0) == 0) return true;
  const std::filesystem::path file = path.filename();
  std::wstring_view name = file.native();
  name = name.substr(0, name.find(L'.'));
  while (!name.empty() && (name.back() == L' ' || name.back() == L':')) name.remove_suffix(1);
  return std::any_of(std::begin(kReservedNames), std::end(kReservedNames),
                     [name](std::wstring_view reserved) { return SameNameIgnoringCase(name, reserved); });
}

NewFile::NewFile(const std::filesystem::path& path)
    : handle_(reinterpret_cast<std::intptr_t>(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                          FILE_ATTRIBUTE_NORMAL, nullptr))) {
  if (reinterpret_cast<HANDLE>(handle_) == INVALID_HANDLE_VALUE) ThrowError(GetLastError(), "create");
}

NewFile::~NewFile() {
  if (reinterpret_cast<HANDLE>(handle_) != INVALID_HANDLE_VALUE) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

void NewFile::WriteAt(std::uint64_t offset, ByteSpan bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const std::uint64_t at = offset + written;
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(at);
    place.OffsetHigh = static_cast<DWORD>(at >> 32);
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
    DWORD n = 0;
    if (!WriteFile(reinterpret_cast<HANDLE>(handle_), bytes.data() + written, chunk, &n, &place)) {
      ThrowError(GetLastError(), "write");
    }
    if (n == 0) ThrowError(ERROR_WRITE_FAULT, "write");
    written += n;
  }
}

void NewFile::Close(bool sync) {
  const HANDLE file = reinterpret_cast<HANDLE>(handle_);
  handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
  const bool synced = !sync || FlushFileBuffers(file);
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (!synced) ThrowError(error, "sync");
}

namespace {

// A rename within one folder, waiting a moment for a file that another
// program holds open.
void MoveWithRetry(const std::filesystem::path& source, const std::filesystem::path& target, DWORD flags) {
  for (int step = 0;; ++step) {
    if (MoveFileExW(source.c_str(), target.c_str(), flags)) return;
    const DWORD error = GetLastError();
    if (!IsTransient(error) || step == kReplaceRetrySteps) ThrowError(error, "replace");
    Sleep(kReplaceRetryStepMs);
  }
}

}  // namespace

void ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  // A rename within one folder replaces the target in one step.
  MoveWithRetry(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

void ReplaceFileKeeping(const std::filesystem::path& source, const std::filesystem::path& target,
                        const std::filesystem::path& kept) {
  if (GetFileAttributesW(kept.c_str()) != INVALID_FILE_ATTRIBUTES) ThrowError(ERROR_FILE_EXISTS, "keep");
  if (CreateHardLinkW(kept.c_str(), target.c_str(), nullptr)) {
    ReplaceFile(source, target);
    return;
  }
  // A file system without second names (FAT, exFAT): the old file moves
  // aside first, and back where the new one cannot take its place.
  MoveWithRetry(target, kept, MOVEFILE_WRITE_THROUGH);
  try {
    MoveWithRetry(source, target, MOVEFILE_WRITE_THROUGH);
  } catch (const std::system_error&) {
    MoveFileExW(kept.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    throw;
  }
}

}  // namespace quillet::platform
