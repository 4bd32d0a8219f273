#pragma once

#include "cli/cli_command.h"

// The handlers of the subcommands, one file each.
namespace quillet::cli {

int RunBlock(Arguments args, Console& console);

}  // namespace quillet::cli
