#include <system_error>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/pack_session.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"

namespace quillet::cli {

// import-all PACK DIR -o OUT.bin [--resize] [--new-size] [--fast] [--keep-going]: every
// file of DIR named for a texture taken in, one line per file on standard
// output. The pack is saved only when every matched file was imported; with
// --keep-going it is saved with what was, and the exit status is still 1.
int RunImportAll(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const ImportOptions options = TakeImportSizeOptions(args);
  const bool keepGoing = TakeFlag(args, "--keep-going");
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 2);
  if (out.empty()) throw UsageError("-o OUT.bin is required");
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto folder = PathFromArgument(args[1]);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    console.err << msg::FolderUnusable(DisplayPath(folder)) << '\n';
    return kExitFailed;
  }
  const ImportAllReport report = pack.session.ImportAll(folder, options);
  for (const ImportAllEntry& entry : report.entries) console.out << entry.line << '\n';
  console.out << msg::ImportAllSummary(report.imported, report.unchanged, report.skipped, report.refused)
              << '\n';
  const bool complete = report.AllMatchedImported();
  if (!complete && !keepGoing) {
    console.err << msg::kImportAllNotSaved << '\n';
    return kExitFailed;
  }
  const int saved = ExitStatus(pack.Save(out));
  return complete ? saved : kExitFailed;
}

}  // namespace quillet::cli
