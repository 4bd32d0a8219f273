// new-pack --like TEMPLATE.bin PICTURE... -o OUT.bin --identifier TEXT
// [--hash HASH]: a new pack of pictures, made like a template pack.
#include <algorithm>
#include <ostream>
#include <set>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/edit_arguments.h"
#include "cli/pack_session.h"
#include "commands/packs/new_pack.h"
#include "commands/texts/edit_messages.h"
#include "common/ascii_case.h"

namespace quillet::cli {
namespace {

// The texture's name made of the picture's file name, and what was changed
// to make it one, told on standard error.
std::string NameOfPicture(const std::string& picture, std::set<std::string>& taken, Console& console) {
  const auto stem = PathFromArgument(picture).stem().u8string();
  const NameFromFile named = TextureNameFromFile(std::string(stem.begin(), stem.end()), taken);
  taken.insert(LowerAscii(named.name));
  if (named.replaced) console.err << msg::NameFromFileReplaced(picture, named.name) << '\n';
  if (named.cut) console.err << msg::NameFromFileCut(picture, named.name) << '\n';
  if (named.numbered) console.err << msg::NameFromFileNumbered(picture, named.name) << '\n';
  return named.name;
}

}  // namespace

// Every value the command does not give is the template's (its pack that
// --pack names): the pack's own fields and layout, each texture's values of
// unknown meaning, and the hashes of the names where the template confirms
// them. The pictures go in as add takes them, in their order; nothing is
// written unless every one goes in.
int RunNewPack(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOutput(args);
  const std::string like = TakeOption(args, "--like");
  if (like.empty()) throw UsageError(msg::LikeRequired());
  if (std::find(args.begin(), args.end(), "--identifier") == args.end())
    throw UsageError(msg::IdentifierRequired());
  NewPackNaming naming;
  naming.identifier = TakeOption(args, "--identifier");
  if (const std::string hash = TakeOption(args, "--hash"); !hash.empty())
    naming.hash = ParseHashArgument(hash);
  naming.hashHint = "(--hash 0x1A2B3C4D)";
  const ImportOptions options = TakeImportOptions(args);
  const std::optional<Compression> compression = TakeCompression(args);
  if (args.empty()) throw UsageError(msg::PicturesRequired());
  ExpectCount(args, args.size());

  PackSession templ(console);
  if (!templ.Open(like)) return kExitFailed;
  const Text title = templ.session.Title();
  PackSession pack(console, compression);
  const CommandResult started = pack.session.StartNewPack(templ.session.SharedFile(), title, naming);
  if (!started.Done()) return ExitStatus(started);
  if (!started.note.empty()) console.out << started.note << '\n';
  const std::string hashHint = msg::NewPackTextureHashHint();
  AddOptions add;
  add.import = options;
  std::set<std::string> taken;
  for (const std::string& picture : args) {
    const TextureNaming texture{NameOfPicture(picture, taken, console), std::nullopt, hashHint};
    pack.reporter.SetFileNamed(picture);
    const CommandResult added = pack.session.AddTexture(PathFromArgument(picture), texture, add);
    pack.reporter.SetFileNamed({});
    if (!added.Done()) return ExitStatus(added);
    if (!added.note.empty()) console.out << added.note << '\n';
    console.out << msg::AddedFrom(pack.Describe(*added.select), picture) << '\n';
  }
  const CommandResult saved = pack.Save(out);
  if (saved.Done()) {
    console.out << msg::NewPackMade(pack.session.CurrentFile()->TextureCount(), title.English(), out) << '\n';
  }
  return ExitStatus(saved);
}

}  // namespace quillet::cli
