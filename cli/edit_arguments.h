#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/pack_session.h"
#include "commands/session/session.h"

// What the commands that change the list of textures take and tell.
namespace quillet::cli {

// A hash as written on the command line: 0x and 8 hexadecimal digits.
// Throws UsageError otherwise.
std::uint32_t ParseHashArgument(const std::string& text);

// --name NAME (required) and --hash 0x... (optional), taken out of `args`.
TextureNaming TakeNaming(std::vector<std::string>& args);

// -o OUT.bin, taken out of `args`; required.
std::string TakeOutput(std::vector<std::string>& args);

// Saves the pack as `out` after a command that changed it; on success prints
// the command's note, if any, and then `done` followed by ", saved as OUT".
int SaveAndTell(PackSession& pack, Console& console, const CommandResult& changed, const std::string& out,
                const std::string& done);

}  // namespace quillet::cli
