#include "cli/console.h"

#include <unistd.h>

namespace quillet::cli {

// Arguments and terminals speak UTF-8 already; nothing to change or put back.
struct ConsoleSession::Saved {};

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

ConsoleSession::ConsoleSession() = default;
ConsoleSession::~ConsoleSession() = default;

}  // namespace quillet::cli
