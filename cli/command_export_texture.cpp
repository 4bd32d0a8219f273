#include "cli/commands.h"
#include "cli/pack_session.h"

namespace quillet::cli {
namespace {

// PACK TEXTURE OUT: one texture written by `command` as OUT.
int ExportTexture(Arguments arguments, Console& console,
                  Outcome (Session::*command)(std::optional<std::int32_t>)) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  ExpectCount(args, 3);
  PackSession pack(console);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  pack.reporter.AnswerSave(PathFromArgument(args[2]));
  return ExitStatus((pack.session.*command)(index));
}

}  // namespace

// export-dds PACK TEXTURE OUT.dds
int RunExportDds(Arguments args, Console& console) { return ExportTexture(args, console, &Session::Export); }

// export-png PACK TEXTURE OUT.png
int RunExportPng(Arguments args, Console& console) { return ExportTexture(args, console, &Session::ExportPng); }

// export-bmp PACK TEXTURE OUT.bmp
int RunExportBmp(Arguments args, Console& console) { return ExportTexture(args, console, &Session::ExportBmp); }

}  // namespace quillet::cli
