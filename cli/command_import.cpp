#include "cli/commands.h"
#include "cli/pack_session.h"

namespace quillet::cli {

// import PACK INDEX IN.dds -o OUT.bin: the DDS file into one texture, then
// the pack saved as OUT. A refused file writes nothing.
int RunImport(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  ExpectCount(args, 3);
  if (out.empty()) throw UsageError("-o OUT.bin is required");
  PackSession pack(console);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  pack.reporter.AnswerOpen(PathFromArgument(args[2]));
  const Outcome imported = pack.session.Import(index);
  if (imported != Outcome::kDone) return ExitStatus(imported);
  return ExitStatus(pack.session.SaveFile(PathFromArgument(out)));
}

}  // namespace quillet::cli
