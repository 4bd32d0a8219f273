#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/cli_reporter.h"
#include "commands/session.h"

namespace quillet::cli {

// A session of the commands on one pack named on the command line.
class PackSession {
 public:
  explicit PackSession(Console& console) : reporter(console), session(reporter) {}

  // Opens the pack; false when it cannot be used (the message is shown, and
  // kept in `failure`).
  bool Open(const std::string& packArgument);

  // The texture named by an argument: a 0-based index (digits only), a name
  // (ignoring case) or a hash written 0x and 8 hexadecimal digits. Throws
  // UsageError for an empty argument; shows a message and returns nullopt
  // when no texture, or more than one, fits.
  std::optional<std::int32_t> TextureIndex(const std::string& argument);
  // The textures named by `arguments` from `first` on, each as TextureIndex
  // takes it; nothing once one does not fit.
  std::optional<std::vector<std::int32_t>> TextureIndexes(const std::vector<std::string>& arguments,
                                                          std::size_t first);

  // Which texture a command took, as it tells the user: "P8_CHECKER (texture
  // 18, #19, 32 × 32)".
  std::string Describe(std::int32_t index);

  CliReporter reporter;
  Session session;
  std::string failure;
};

// The exit status for how a command ended.
int ExitStatus(Outcome outcome);
inline int ExitStatus(const CommandResult& result) { return ExitStatus(result.outcome); }

}  // namespace quillet::cli
