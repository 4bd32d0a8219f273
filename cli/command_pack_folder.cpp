// unpack PACK DIR [--png] and pack DIR -o OUT.bin [--like TEMPLATE.bin]
// [--resize] [--fast]: a pack as a folder of texture files and pack.json,
// and back.
#include <exception>
#include <ostream>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/pack_session.h"
#include "commands/folder/json_document.h"
#include "commands/folder/pack_folder.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/messages.h"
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
// else it holds kept. With --like TEMPLATE (its pack that --pack names) the
// folder's short pack.json takes every value it does not give from it.
int RunPack(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const std::string into = TakeOption(args, "--into");
  const std::string like = TakeOption(args, "--like");
  if (!into.empty() && !like.empty()) throw UsageError(msg::LikeAndIntoExclude());
  if (into.empty() && like.empty() && !console.pack.empty()) throw UsageError(msg::PackNamesLikeOrInto());
  const ImportOptions options = TakeImportOptions(args);
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 1);
  if (out.empty()) throw UsageError("-o OUT.bin is required");
  PackSession templ(console);
  PackTemplate packTemplate;
  if (!like.empty()) {
    if (!templ.Open(like)) return kExitFailed;
    packTemplate = {templ.session.CurrentFile(), templ.session.Title()};
  }
  BuiltPack built;
  try {
    built = BuildPackFromFolder(PathFromArgument(args[0]), options, packTemplate);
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
  if (saved.Done()) {
    console.out << (like.empty() ? msg::Packed(count, built.blocksKept, out)
                                 : msg::PackedLike(count, packTemplate.title, out))
                << '\n';
  }
  return ExitStatus(saved);
}

}  // namespace quillet::cli
