#include "cli/console.h"

// <shellapi.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#include "common/platform/wide_text_win32.h"

namespace quillet::cli {
namespace {

struct LocalFreer {
  void operator()(wchar_t** block) const { LocalFree(block); }
};

}  // namespace

struct ConsoleSession::Saved {
  UINT outputCodePage = 0;  // 0: not changed
  HANDLE errorConsole = nullptr;
  DWORD errorConsoleMode = 0;
  bool errorModeChanged = false;
};

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<wchar_t*, LocalFreer> wide(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!wide) return {argv + 1, argv + argc};
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(platform::Utf8FromWide(wide.get()[i]));
  return args;
}

bool StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

// Windows names its standard output CONOUT$ only when it is the console.
bool IsStandardOutput(const std::filesystem::path& path) {
  const std::wstring name = path.filename().wstring();
  return _wcsicmp(name.c_str(), L"CONOUT$") == 0 || _wcsicmp(name.c_str(), L"CON") == 0;
}

ConsoleSession::ConsoleSession() : saved_(std::make_unique<Saved>()) {
  // No "\r\n" translation: the output is the same bytes as on other systems.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);

  const UINT codePage = GetConsoleOutputCP();
  if (codePage != 0 && codePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) saved_->outputCodePage = codePage;

  // The progress line moves the cursor with terminal escapes.
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (error != INVALID_HANDLE_VALUE && error != nullptr && GetConsoleMode(error, &mode) &&
      (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0 &&
      SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    saved_->errorConsole = error;
    saved_->errorConsoleMode = mode;
    saved_->errorModeChanged = true;
  }
}

ConsoleSession::~ConsoleSession() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  if (saved_->outputCodePage != 0) SetConsoleOutputCP(saved_->outputCodePage);
  if (saved_->errorModeChanged) SetConsoleMode(saved_->errorConsole, saved_->errorConsoleMode);
}

}  // namespace quillet::cli
