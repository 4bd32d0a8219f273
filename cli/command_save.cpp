#include "cli/commands.h"
#include "cli/pack_session.h"

namespace quillet::cli {

// save PACK -o OUT.bin [--decode-all]: the pack opened and saved as OUT; with
// --decode-all every texture is decoded first, so that every block is made
// anew. OUT may be PACK: the new file takes the old one's place in one step.
int RunSave(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const bool decodeAll = TakeFlag(args, "--decode-all");
  const Compression compression = TakeCompression(args);
  ExpectCount(args, 1);
  if (out.empty()) throw UsageError("-o OUT.bin is required");
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  if (decodeAll) {
    const CommandResult decoded = pack.session.DecodeAll();
    if (!decoded.Done()) return ExitStatus(decoded);
  }
  return ExitStatus(pack.session.SaveFile(PathFromArgument(out)));
}

}  // namespace quillet::cli
