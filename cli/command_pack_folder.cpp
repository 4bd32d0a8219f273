// unpack PACK DIR [--png] and pack DIR -o OUT.bin [--resize] [--fast]: a pack
// as a folder of texture files and pack.json, and back.
#include <exception>
#include <ostream>

#include "cli/commands.h"
#include "cli/pack_session.h"
#include "commands/failure_text.h"
#include "commands/folder_messages.h"
#include "commands/json_document.h"
#include "commands/messages.h"
#include "commands/pack_folder.h"
#include "common/file_io.h"

namespace quillet::cli {
int RunUnpack(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const bool png = TakeFlag(args, "--png");
  ExpectCount(args, 2);
  PackSession pack(console);
  if (!pack.Open(args[0])) return kExitFailed;
  try {
    const UnpackResult result =
        UnpackPack(pack.session, PathFromArgument(args[1]), png ? ExportKind::kPng : ExportKind::kDds);
    for (const Text& note : result.notes) console.err << note << '\n';
    console.out << msg::Unpacked(result.textures, args[1]) << '\n';
    return kExitOk;
  } catch (const std::exception& error) {
    console.err << FailureText(error) << '\n';
    return kExitFailed;
  }
}

// With --into FILE the pack built takes the place of FILE's pack (the one
// --pack names, where FILE holds several), and FILE is saved as OUT with all
// else it holds kept.
int RunPack(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const std::string into = TakeOption(args, "--into");
  if (into.empty() && !console.pack.empty()) throw UsageError("--pack names a pack of the file --into names");
  const ImportOptions options = TakeImportOptions(args);
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 1);
  if (out.empty()) throw UsageError("-o OUT.bin is required");
  BuiltPack built;
  try {
    built = BuildPackFromFolder(PathFromArgument(args[0]), options);
  } catch (const std::exception& error) {
    console.err << FailureText(error) << '\n';
    return kExitFailed;
  }
  for (const Text& note : built.notes) console.err << note << '\n';
  const std::int32_t count = built.file->TextureCount();
  PackSession pack(console, compression);
  if (into.empty()) {
    pack.session.OpenBuilt(std::move(built.file), PathFromArgument(out));
  } else {
    if (!pack.Open(into)) return kExitFailed;
    pack.session.ReplaceChosenPack(std::move(built.file));
  }
  const CommandResult saved = pack.Save(out);
  if (saved.Done()) console.out << msg::Packed(count, built.blocksKept, out) << '\n';
  return ExitStatus(saved);
}

}  // namespace quillet::cli
