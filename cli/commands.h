#pragma once

#include "cli/cli_command.h"

// The handlers of the subcommands, one file each.
namespace quillet::cli {

int RunInfo(Arguments args, Console& console);
int RunSave(Arguments args, Console& console);
int RunBlock(Arguments args, Console& console);
int RunExport(Arguments args, Console& console);
int RunExportDds(Arguments args, Console& console);
int RunExportBmp(Arguments args, Console& console);
int RunImport(Arguments args, Console& console);
int RunFixPalette(Arguments args, Console& console);

}  // namespace quillet::cli
