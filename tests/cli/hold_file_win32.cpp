// hold-file PATH until-released|until-save-starts
//
// A Windows test helper that plays another program (a virus scanner, a
// preview pane) holding PATH open for reading, without letting anyone delete
// or rename it. It creates PATH.held once the file is open, then keeps it open
//   until-released      until PATH.release exists;
//   until-save-starts   until a save's temporary file appears beside PATH,
//                       and a further 300 ms, well inside the time a save
//                       keeps retrying.
// It lets go after a minute in any case, so that a failed test leaves nothing
// running.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace {

constexpr DWORD kPollMs = 10;
constexpr DWORD kGiveUpMs = 60000;
constexpr DWORD kSaveStartDelayMs = 300;

bool Exists(const std::wstring& pattern) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

void CreateMarker(const std::wstring& path) {
  const HANDLE marker = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring path = argv[1];
  const std::wstring mode = argv[2];
  const std::wstring awaited = mode == L"until-released" ? path + L".release" : path + L".quillet-*.tmp";

  const HANDLE held =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (held == INVALID_HANDLE_VALUE) return 1;
  CreateMarker(path + L".held");
  for (DWORD waited = 0; waited < kGiveUpMs && !Exists(awaited); waited += kPollMs) Sleep(kPollMs);
  if (mode != L"until-released") Sleep(kSaveStartDelayMs);
  CloseHandle(held);
  return 0;
}
