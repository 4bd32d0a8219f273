#pragma once

#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "commands/texts/text_template.h"

namespace quillet {

// The command line shows every text in English, its template filled.
inline std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.English(); }

}  // namespace quillet

namespace quillet::cli {

// Exit status of every command.
enum ExitCode : int { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

// Wrong arguments; the text says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a command talks to: standard output for results, standard error for
// messages, warnings and progress.
struct Console {
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;
  // --pack K, taken out of the arguments before the command runs: which pack
  // of a file that holds several the command works on (its index or its
  // identifier); empty when none was given.
  std::string pack = {};
};

using Arguments = std::span<const std::string>;

struct Command {
  std::string_view name;
  std::string_view synopsis;  // the arguments, as the usage line shows them
  std::string_view summary;   // one line for the command list
  int (*run)(Arguments args, Console& console);
  // Whether the command opens packs, and so takes --pack K.
  bool opensPacks = true;
};

// The arguments a command takes, as its usage line shows them: its synopsis,
// and --pack K where it opens packs.
std::string Synopsis(const Command& command);

// Every command of the program, in the order the help lists them.
std::span<const Command> Commands();

// Small helpers for the commands' own argument parsing.
bool TakeFlag(std::vector<std::string>& args, std::string_view flag);
std::string TakeOption(std::vector<std::string>& args, std::string_view option);
void ExpectCount(const std::vector<std::string>& args, std::size_t count);

}  // namespace quillet::cli

#include <filesystem>

namespace quillet::cli {

// A path named on the command line; arguments are UTF-8 on every platform.
inline std::filesystem::path PathFromArgument(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace quillet::cli
