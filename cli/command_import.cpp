#include <ostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/pack_session.h"

namespace quillet::cli {

// The conversion options of the import commands: --resize and --fast.
ImportOptions TakeImportOptions(std::vector<std::string>& args) {
  ImportOptions options;
  if (TakeFlag(args, "--resize")) options.resize = ResizeChoice::kScale;
  options.fast = TakeFlag(args, "--fast");
  options.resizeHint = "(--resize scales it.)";
  return options;
}

ImportOptions TakeImportSizeOptions(std::vector<std::string>& args) {
  const bool newSize = TakeFlag(args, "--new-size");
  ImportOptions options = TakeImportOptions(args);
  if (newSize && options.resize == ResizeChoice::kScale) {
    throw UsageError("--resize and --new-size exclude each other");
  }
  if (newSize) options.resize = ResizeChoice::kNewSize;
  options.resizeHint = "(--resize scales it; --new-size gives the texture its size.)";
  return options;
}

// import PACK TEXTURE IN -o OUT.bin [--resize] [--new-size] [--fast]: the DDS
// file or picture into one texture, then the pack saved as OUT. A refused
// file writes nothing.
int RunImport(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const ImportOptions options = TakeImportSizeOptions(args);
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 3);
  if (out.empty()) throw UsageError("-o OUT.bin is required");
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  const CommandResult imported = pack.session.ImportFile(index, PathFromArgument(args[2]), options);
  if (!imported.Done()) return ExitStatus(imported);
  const CommandResult saved = pack.Save(out);
  if (saved.Done() && !IsStandardOutput(PathFromArgument(out))) {
    if (!imported.note.empty()) console.out << imported.note << '\n';
    console.out << pack.Describe(*index) << " imported from " << args[2] << ", saved as " << out << '\n';
  }
  return ExitStatus(saved);
}

}  // namespace quillet::cli
