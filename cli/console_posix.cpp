#include <sys/stat.h>
#include <unistd.h>

#include "cli/console.h"

namespace quillet::cli {

// Arguments and terminals speak UTF-8 already; nothing to change or put back.
struct ConsoleSession::Saved {};

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

bool IsStandardOutput(const std::filesystem::path& path) {
  struct stat output {};
  struct stat named {};
  return ::fstat(STDOUT_FILENO, &output) == 0 && ::stat(path.c_str(), &named) == 0 &&
         output.st_dev == named.st_dev && output.st_ino == named.st_ino;
}

ConsoleSession::ConsoleSession() = default;
ConsoleSession::~ConsoleSession() = default;

}  // namespace quillet::cli
