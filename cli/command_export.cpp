#include <ostream>
#include <system_error>

#include "cli/commands.h"
#include "cli/pack_session.h"
#include "commands/failure_text.h"
#include "commands/messages.h"
#include "common/file_io.h"

namespace quillet::cli {

// export PACK DIR [--png]: every texture as "NAME (HASH).dds" (or .png)
// into DIR.
int RunExport(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const bool png = TakeFlag(args, "--png");
  ExpectCount(args, 2);
  PackSession pack(console);
  if (!pack.Open(args[0])) return kExitFailed;
  // The folder is made when it is missing, in a folder that exists.
  const auto folder = PathFromArgument(args[1]);
  try {
    MakeOutputFolder(folder);
  } catch (const FileError& error) {
    console.err << FailureText(error) << '\n';
    return kExitFailed;
  }
  const CommandResult exported = pack.session.ExportAll(folder, png ? ExportKind::kPng : ExportKind::kDds);
  if (exported.Done()) {
    console.out << msg::FilesWritten(pack.session.CurrentFile()->TextureCount(), args[1]) << '\n';
  }
  return ExitStatus(exported);
}

}  // namespace quillet::cli
