#include "cli/cli_command.h"
#include "cli/commands.h"

namespace quillet::cli {

std::span<const Command> Commands() {
  static const Command kCommands[] = {
      {"info", "PACK [--json]", "show the pack's platform and its texture list (--json: as one JSON object)",
       RunInfo},
      {"export", "PACK DIR [--png]",
       "write every texture as a DDS file \"NAME (HASH).dds\" into DIR (--png: as PNG files \"NAME (HASH).png\")",
       RunExport},
      {"export-dds", "PACK TEXTURE OUT.dds", "write one texture as a DDS file", RunExportDds},
      {"export-png", "PACK TEXTURE OUT.png", "write the top level of one texture as a PNG file with alpha",
       RunExportPng},
      {"export-bmp", "PACK TEXTURE OUT.bmp", "write one P8 or A8R8G8B8 texture as a BMP file", RunExportBmp},
      {"import", "PACK TEXTURE IN -o OUT.bin [--resize] [--fast]",
       "take a DDS file or a PNG, TGA, BMP or JPEG image into one texture, converted to its format with its "
       "mipmaps (--resize: scale an image of another size; --fast: quicker, rougher DXT compression), and save "
       "the pack as OUT",
       RunImport},
      {"import-all", "PACK DIR -o OUT.bin [--resize] [--fast] [--keep-going]",
       "import every file of DIR named \"NAME (HASH).ext\", \"NAME.ext\" or \"HASH.ext\" (8 hex digits) into "
       "its texture, one line per file; save OUT only if every matched file imported (--keep-going: save what "
       "imported, exit status 1)",
       RunImportAll},
      {"fix-palette", "PACK TEXTURE -o OUT.bin", "swap red and blue in a P8 palette and save the pack as OUT",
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
