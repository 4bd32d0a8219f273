// duplicate, rename, remove and move: commands on the list of one pack.
#include <algorithm>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/edit_arguments.h"
#include "cli/pack_session.h"
#include "commands/textures/texture_lookup.h"

namespace quillet::cli {

// duplicate PACK TEXTURE --name NAME [--hash 0x...] -o OUT.bin
int RunDuplicate(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOutput(args);
  const std::optional<Compression> compression = TakeCompression(args);
  const TextureNaming naming = TakeNaming(args);
  // The Take calls above come first: with the options gone from args, only the pack and the
  // texture are left to count, at args[0] and args[1].
  ExpectCount(args, 2);
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  // Described before the copy is made, while the index is sure to stand for the source.
  const std::string source = pack.Describe(*index);
  const CommandResult copied = pack.session.DuplicateTexture(index, naming);
  // The select of the result is the index of the copy. It is tested before it is read, so a result
  // without one gives an empty line instead of reading an empty optional.
  const std::string done =
      copied.select ? msg::DuplicatedFrom(pack.Describe(*copied.select), source) : std::string();
  return SaveAndTell(pack, console, copied, out, done);
}

// rename PACK TEXTURE --name NAME [--hash 0x...] -o OUT.bin
int RunRename(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOutput(args);
  const std::optional<Compression> compression = TakeCompression(args);
  const TextureNaming naming = TakeNaming(args);
  ExpectCount(args, 2);
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  // The old name is copied out now, because the texture carries the new one once RenameTexture has
  // run. The same index then describes it again, as a rename leaves it in its place.
  const std::string before = pack.session.CurrentFile()->GetTexture(*index).TexName;
  const CommandResult renamed = pack.session.RenameTexture(index, naming);
  return SaveAndTell(pack, console, renamed, out, msg::RenamedTo(before, pack.Describe(*index)));
}

// remove PACK TEXTURE... -o OUT.bin
int RunRemove(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOutput(args);
  const std::optional<Compression> compression = TakeCompression(args);
  if (args.size() < 2) throw UsageError("expected a pack and at least one texture");
  // Any number of textures may follow the pack, so the count expected is the one found; the check
  // above has set the lower limit of one.
  ExpectCount(args, args.size());
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto indexes = pack.TextureIndexes(args, 1);
  if (!indexes) return kExitFailed;
  // A texture named twice (by index and by name, say) is removed once.
  std::vector<std::int32_t> once;
  // Keeps the order in which the textures were first named: indexes 3, 1, 3 become 3, 1.
  for (const std::int32_t index : *indexes) {
    if (std::find(once.begin(), once.end(), index) == once.end()) once.push_back(index);
  }
  // The names are collected before the removal, since afterwards the indexes would point at other
  // textures or past the end of the list.
  std::string names;
  for (const std::int32_t index : once) names += (names.empty() ? "" : ", ") + pack.Describe(index);
  const CommandResult removed = pack.session.RemoveTextures(*indexes);
  return SaveAndTell(pack, console, removed, out, msg::Removed(names));
}

// move PACK TEXTURE INDEX -o OUT.bin
int RunMove(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOutput(args);
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 3);
  // At most nine characters, so that std::stoi below cannot overflow an int: 999999999 fits, while
  // ten digits may not. The check also comes before the pack is opened, so a bad place is reported
  // as wrong usage.
  if (!IsIndexArgument(args[2]) || args[2].size() > 9) {
    throw UsageError(msg::PlaceNotIndex(args[2]));
  }
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  const auto index = pack.TextureIndex(args[1]);
  if (!index) return kExitFailed;
  const CommandResult moved = pack.session.MoveTexture(index, std::stoi(args[2]));
  // Without a selection there is nothing to tell. A selection equal to the old index means the
  // texture did not move. Otherwise it is described at its new place: from 5 to 2, select is 2,
  // and the line names texture 2 as moved from 5.
  const std::string done = !moved.select             ? std::string()
                           : *moved.select == *index ? msg::AtItsPlaceAlready(pack.Describe(*index))
                                                     : msg::MovedFrom(pack.Describe(*moved.select), *index);
  return SaveAndTell(pack, console, moved, out, done);
}

}  // namespace quillet::cli
