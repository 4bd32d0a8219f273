#include <ostream>
#include <system_error>

#include "cli/commands.h"
#include "cli/pack_session.h"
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
  // The folder is made when it is missing, as batch tools do.
  const auto folder = PathFromArgument(args[1]);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) {
    console.err << msg::FolderUnusable(DisplayPath(folder)) << '\n';
    return kExitFailed;
  }
  const CommandResult exported = pack.session.ExportAll(folder, png ? ExportKind::kPng : ExportKind::kDds);
  if (exported.Done()) {
    console.out << msg::FilesWritten(pack.session.CurrentFile()->TextureCount(), args[1]) << '\n';
  }
  return ExitStatus(exported);
}

}  // namespace quillet::cli
