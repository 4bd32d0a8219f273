/*
 * Takes flags and options out of a command's argument list, so that the positional arguments are
 * left in order. ExpectCount has to run last: an option still in the list is refused there as
 * unknown.
 */
#include <algorithm>

#include "cli/cli_command.h"
#include "cli/cli_messages.h"

namespace quillet::cli {

bool TakeFlag(std::vector<std::string>& args, std::string_view flag) {
  const auto it = std::find(args.begin(), args.end(), flag);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

std::string TakeOption(std::vector<std::string>& args, std::string_view option) {
  const auto it = std::find(args.begin(), args.end(), option);
  if (it == args.end()) return {};
  if (it + 1 == args.end()) throw UsageError(msg::NeedsValue(option));
  std::string value = *(it + 1);
  args.erase(it, it + 2);
  return value;
}

void ExpectCount(const std::vector<std::string>& args, std::size_t count) {
  for (const auto& arg : args) {
    // A lone "-" has size 1 and passes as a positional argument.
    if (arg.size() > 1 && arg[0] == '-') throw UsageError(msg::UnknownOption(arg));
  }
  if (args.size() != count) throw UsageError(msg::ExpectedArguments(static_cast<std::int64_t>(count)));
}

}  // namespace quillet::cli
