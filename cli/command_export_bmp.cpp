/*
 * Exports one texture through the session's ExportBmp.
 */
#include "cli/commands.h"
#include "cli/pack_session.h"

namespace quillet::cli {

// export-bmp PACK INDEX OUT.bmp
int RunExportBmp(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  ExpectCount(args, 3);
  PackSession pack(console);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  // ExportBmp receives only the index, so the output path goes to the reporter before the call.
  pack.reporter.AnswerSave(PathFromArgument(args[2]));
  return ExitStatus(pack.session.ExportBmp(index));
}

}  // namespace quillet::cli
