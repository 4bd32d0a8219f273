/*
 * Loads libraries from the program's own folder first and then by the system's search, with error
 * boxes held back for this thread meanwhile; a failure leaves a null handle, for which Symbol
 * gives null.
 */
#include <windows.h>

#include <vector>

#include "common/platform/shared_library.h"

namespace quillet::platform {

std::string SharedLibraryFileName(const std::string& name) { return name + ".dll"; }

std::filesystem::path ExecutableFolder() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A path that does not fit is cut and the buffer size returned, so an equal length means try
    // again with double the room: 260, then 520.
    if (length < buffer.size())
      return std::filesystem::path(std::wstring(buffer.data(), length)).parent_path();
    buffer.resize(buffer.size() * 2);
  }
}

SharedLibrary SharedLibrary::Load(const std::string& fileName) {
  // A missing or damaged library is reported by the program itself, never by
  // a system error box.
  DWORD oldMode = 0;
  const bool modeSet = SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &oldMode);
  HMODULE handle = nullptr;
  const auto folder = ExecutableFolder();
  if (!folder.empty()) {
    // With this flag and a full path, the library's own dependencies are looked for in its folder
    // too.
    handle = LoadLibraryExW((folder / fileName).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  if (handle == nullptr) {
    const std::wstring wide(fileName.begin(), fileName.end());  // file names here are ASCII
    handle = LoadLibraryW(wide.c_str());
  }
  if (modeSet) SetThreadErrorMode(oldMode, nullptr);
  return SharedLibrary(handle);
}

void* SharedLibrary::Symbol(const char* name) const {
  if (handle_ == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

}  // namespace quillet::platform
