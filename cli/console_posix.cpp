#include "cli/console.h"

namespace quillet::cli {

// Arguments and terminals speak UTF-8 already; nothing to change or put back.
struct ConsoleSession::Saved {};

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

ConsoleSession::ConsoleSession() = default;
ConsoleSession::~ConsoleSession() = default;

}  // namespace quillet::cli
