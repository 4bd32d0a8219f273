#include <algorithm>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/edit_arguments.h"
#include "cli/pack_session.h"

namespace quillet::cli {

// copy FROM.bin TEXTURE... --into PACK -o OUT.bin [--replace]: textures of
// another pack of the same platform, at the end of PACK's list, then PACK
// saved as OUT. --pack names PACK's pack, and FROM's where FROM holds
// several.
int RunCopy(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOutput(args);
  const std::optional<Compression> compression = TakeCompression(args);
  const std::string into = TakeOption(args, "--into");
  if (into.empty()) throw UsageError("--into PACK is required");
  const bool replace = TakeFlag(args, "--replace");
  if (args.size() < 2) throw UsageError("expected a pack to copy from and at least one texture");
  ExpectCount(args, args.size());
  PackSession from(console);
  if (!from.OpenBeside(args[0])) return kExitFailed;
  const auto indexes = from.TextureIndexes(args, 1);
  if (!indexes) return kExitFailed;
  std::string names;
  for (const std::int32_t index : *indexes) {
    names += (names.empty() ? "" : ", ") + from.session.CurrentFile()->GetTexture(index).TexName;
  }
  PackSession pack(console, compression);
  if (!pack.Open(into)) return kExitFailed;
  const CommandResult copied = pack.session.CopyTextures(*from.session.CurrentFile(), *indexes, replace);
  return SaveAndTell(pack, console, copied, out, msg::Copied(names, args[0], into));
}

// set-info PACK [--identifier TEXT] [--path TEXT] [--hash 0x...] -o OUT.bin
int RunSetInfo(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOutput(args);
  const std::optional<Compression> compression = TakeCompression(args);
  PackInfoChange change;
  const auto take = [&args](std::string_view option) -> std::optional<std::string> {
    if (std::find(args.begin(), args.end(), option) == args.end()) return std::nullopt;
    return TakeOption(args, option);
  };
  change.identifier = take("--identifier");
  change.filePath = take("--path");
  if (const auto hash = take("--hash")) change.hash = ParseHashArgument(*hash);
  if (!change.identifier && !change.filePath && !change.hash) {
    throw UsageError("give --identifier, --path or --hash");
  }
  ExpectCount(args, 1);
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  const CommandResult set = pack.session.SetPackInfo(change);
  return SaveAndTell(pack, console, set, out, "The pack's fields set");
}

}  // namespace quillet::cli
