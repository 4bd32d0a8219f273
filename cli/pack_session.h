#pragma once

#include <cstdint>
#include <string>

#include "cli/cli_command.h"
#include "cli/cli_reporter.h"
#include "commands/session.h"

namespace quillet::cli {

// A session of the commands on one pack named on the command line.
class PackSession {
 public:
  explicit PackSession(Console& console) : reporter(console), session(reporter) {}

  // Opens the pack; false when it cannot be used (the message is shown).
  bool Open(const std::string& packArgument);

  // The texture index named by an argument: a decimal number below the
  // texture count. Throws UsageError for text that is no number; shows a
  // message and returns nullopt for a number past the pack's textures.
  std::optional<std::int32_t> TextureIndex(const std::string& argument);

  CliReporter reporter;
  Session session;
};

// The exit status for the outcome of a command.
int ExitStatus(Outcome outcome);

}  // namespace quillet::cli
