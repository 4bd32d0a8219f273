#include "cli/cli_command.h"
#include "cli/commands.h"

namespace quillet::cli {

std::span<const Command> Commands() {
  static const Command kCommands[] = {
      {"block", "decode IN OUT | encode IN OUT [--stored]",
       "decode a texture data block, or make one from plain bytes", RunBlock},
  };
  return kCommands;
}

}  // namespace quillet::cli
