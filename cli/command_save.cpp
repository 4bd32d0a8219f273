#include "cli/commands.h"
#include "cli/pack_session.h"

namespace quillet::cli {

// save PACK -o OUT.bin [--decode-all]: the pack opened and saved as OUT; with
// --decode-all every texture is decoded first, so that every block is made
// anew. OUT may be PACK: the new file takes the old one's place in one step.
// Of a file that holds packs among other chunks, every pack is written anew,
// or the one --pack names; all else in the file is kept.
int RunSave(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const bool decodeAll = TakeFlag(args, "--decode-all");
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 1);
  if (out.empty()) throw UsageError("-o OUT.bin is required");
  PackSession pack(console, compression);
  if (!pack.Open(args[0], PackScope::kEvery)) return kExitFailed;
  for (const std::int32_t k : pack.PacksToVisit()) {
    const CommandResult chosen = pack.session.ChoosePack(k);
    if (pack.session.ChosenPack() != k) return ExitStatus(chosen);
    pack.session.RewriteChosenPack();
    if (decodeAll) {
      const CommandResult decoded = pack.session.DecodeAll();
      if (!decoded.Done()) return ExitStatus(decoded);
    }
  }
  return ExitStatus(pack.Save(out));
}

}  // namespace quillet::cli
