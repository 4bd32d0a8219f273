/*
 * Declares the functions that carry out the subcommands, and two helpers that take image import
 * options out of an argument list. The handlers share one signature so that the command table can
 * hold them in one field; the int they return is the exit status. The helpers need a vector they
 * can change, so a handler such as RunPack copies its arguments first and counts what is left once
 * the options are gone.
 */
#pragma once

#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "commands/textures/image_import_options.h"

// The handlers of the subcommands, one file each.
namespace quillet::cli {

int RunInfo(Arguments args, Console& console);
int RunSave(Arguments args, Console& console);
int RunBlock(Arguments args, Console& console);
int RunExport(Arguments args, Console& console);
int RunExportDds(Arguments args, Console& console);
int RunExportBmp(Arguments args, Console& console);
int RunImport(Arguments args, Console& console);
int RunImportAll(Arguments args, Console& console);
int RunExportPng(Arguments args, Console& console);

// Takes --resize and --fast out of the arguments.
ImportOptions TakeImportOptions(std::vector<std::string>& args);
// The same and --new-size, which import and import-all take.
ImportOptions TakeImportSizeOptions(std::vector<std::string>& args);
int RunFixPalette(Arguments args, Console& console);
int RunAdd(Arguments args, Console& console);
int RunDuplicate(Arguments args, Console& console);
int RunCopy(Arguments args, Console& console);
int RunRename(Arguments args, Console& console);
int RunRemove(Arguments args, Console& console);
int RunMove(Arguments args, Console& console);
int RunSetInfo(Arguments args, Console& console);
// By its help text, status 1 means here that the packs differ and 2 that one cannot be read, so
// nonzero is not always a failure.
int RunDiff(Arguments args, Console& console);
int RunUnpack(Arguments args, Console& console);
int RunPack(Arguments args, Console& console);
int RunNewPack(Arguments args, Console& console);
int RunMakeMod(Arguments args, Console& console);
int RunApply(Arguments args, Console& console);
int RunUnapply(Arguments args, Console& console);
int RunInstall(Arguments args, Console& console);
int RunUninstall(Arguments args, Console& console);
int RunMods(Arguments args, Console& console);

}  // namespace quillet::cli
