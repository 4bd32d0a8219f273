#include <ostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/pack_session.h"

namespace quillet::cli {

// fix-palette PACK INDEX -o OUT.bin: red and blue swapped in one P8 palette,
// then the pack saved as OUT. A refusal writes nothing.
int RunFixPalette(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 2);
  if (out.empty()) throw UsageError("-o OUT.bin is required");
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  const CommandResult fixed = pack.session.FixPalette(index);
  if (!fixed.Done()) return ExitStatus(fixed);
  const CommandResult saved = pack.Save(out);
  if (saved.Done() && !IsStandardOutput(PathFromArgument(out))) {
    console.out << pack.Describe(*index) << ": palette fixed, saved as " << out << '\n';
  }
  return ExitStatus(saved);
}

}  // namespace quillet::cli
