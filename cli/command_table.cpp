#include "cli/cli_command.h"
#include "cli/commands.h"

namespace quillet::cli {

std::span<const Command> Commands() {
  static const Command kCommands[] = {
      {"info", "PACK [--json]", "show the pack's platform and its texture list (--json: as one JSON object)",
       RunInfo},
      {"export", "PACK DIR", "write every texture as a DDS file \"NAME (HASH).dds\" into DIR", RunExport},
      {"export-dds", "PACK INDEX OUT.dds", "write one texture as a DDS file", RunExportDds},
      {"export-bmp", "PACK INDEX OUT.bmp", "write one P8 or A8R8G8B8 texture as a BMP file", RunExportBmp},
      {"import", "PACK INDEX IN.dds -o OUT.bin", "take a DDS file into one texture and save the pack as OUT",
       RunImport},
      {"fix-palette", "PACK INDEX -o OUT.bin", "swap red and blue in a P8 palette and save the pack as OUT",
       RunFixPalette},
      {"save", "PACK -o OUT.bin [--decode-all]",
       "save the pack unchanged as OUT (--decode-all: every texture decoded first, every block made anew)",
       RunSave},
      {"block", "decode IN OUT | encode IN OUT [--stored]",
       "decode a texture data block, or make one from plain bytes", RunBlock},
  };
  return kCommands;
}

}  // namespace quillet::cli
