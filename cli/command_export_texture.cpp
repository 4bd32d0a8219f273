#include <ostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/pack_session.h"

namespace quillet::cli {
namespace {

// PACK TEXTURE OUT: one texture written as a file of `kind` at OUT.
int ExportTexture(Arguments arguments, Console& console, ExportKind kind) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  ExpectCount(args, 3);
  PackSession pack(console);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  const CommandResult exported = pack.session.ExportTexture(index, PathFromArgument(args[2]), kind);
  if (exported.Done() && !IsStandardOutput(PathFromArgument(args[2]))) {
    console.out << pack.Describe(*index) << " written to " << args[2] << '\n';
  }
  return ExitStatus(exported);
}

}  // namespace

// export-dds PACK TEXTURE OUT.dds
int RunExportDds(Arguments args, Console& console) { return ExportTexture(args, console, ExportKind::kDds); }

// export-png PACK TEXTURE OUT.png
int RunExportPng(Arguments args, Console& console) { return ExportTexture(args, console, ExportKind::kPng); }

// export-bmp PACK TEXTURE OUT.bmp
int RunExportBmp(Arguments args, Console& console) { return ExportTexture(args, console, ExportKind::kBmp); }

}  // namespace quillet::cli
