#include <ostream>

#include "cli/commands.h"
#include "cli/pack_session.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "commands/textures/safe_file_name.h"
#include "common/file_io.h"

namespace quillet::cli {
namespace {

// The folder made when it is missing, in a folder that exists; false, with
// the message, when it cannot be.
bool MakeFolder(const std::filesystem::path& folder, Console& console) {
  try {
    MakeOutputFolder(folder);
    return true;
  } catch (const FileError& error) {
    console.err << FailureText(error) << '\n';
    return false;
  }
}

}  // namespace

// export PACK DIR [--png]: every texture as "NAME (HASH).dds" (or .png)
// into DIR; of a file that holds packs among other chunks, without --pack,
// each pack's textures into a folder "K IDENTIFIER" of DIR.
int RunExport(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const bool png = TakeFlag(args, "--png");
  ExpectCount(args, 2);
  PackSession pack(console);
  if (!pack.Open(args[0], PackScope::kEvery)) return kExitFailed;
  const bool everyPack = pack.session.InBundle() && !pack.PackNamed();
  if (everyPack && !MakeFolder(PathFromArgument(args[1]), console)) return kExitFailed;
  for (const std::int32_t k : pack.PacksToVisit()) {
    const CommandResult chosen = pack.session.ChoosePack(k);
    if (pack.session.ChosenPack() != k) return ExitStatus(chosen);
    std::string folder = args[1];
    if (everyPack) {
      const std::string identifier = pack.session.CurrentFile()->FileInfo.Identifier;
      folder = DisplayPath(PathFromArgument(args[1]) /
                           PathFromArgument(std::to_string(k) + " " + SafeFileNamePart(identifier)));
    }
    if (!MakeFolder(PathFromArgument(folder), console)) return kExitFailed;
    const CommandResult exported =
        pack.session.ExportAll(PathFromArgument(folder), png ? ExportKind::kPng : ExportKind::kDds);
    if (!exported.Done()) return ExitStatus(exported);
    console.out << msg::FilesWritten(pack.session.CurrentFile()->TextureCount(), folder) << '\n';
  }
  return kExitOk;
}

}  // namespace quillet::cli
