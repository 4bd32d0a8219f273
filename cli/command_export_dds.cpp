/*
 * Exports one texture through the session's Export.
 */
#include "cli/commands.h"
#include "cli/pack_session.h"

namespace quillet::cli {

// export-dds PACK INDEX OUT.dds
int RunExportDds(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  ExpectCount(args, 3);
  PackSession pack(console);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  // Export receives only the index, so the output path goes to the reporter before the call.
  pack.reporter.AnswerSave(PathFromArgument(args[2]));
  return ExitStatus(pack.session.Export(index));
}

}  // namespace quillet::cli
