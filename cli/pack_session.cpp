/*
 * Opens a file, settles which of its packs to work on, and resolves texture arguments against that
 * pack. All ways of opening end in OpenChoosing, which hands the session a callback that picks
 * from the file's list of packs. Saving and the texture lookups work on what the session then
 * holds, so a successful open must come first. Refusals are shown through the reporter and
 * returned as false or nullopt, while wrong usage is thrown as UsageError.
 */
#include "cli/pack_session.h"

#include <algorithm>
#include <ostream>

#include "cli/cli_messages.h"
#include "cli/console.h"
#include "commands/packs/pack_lookup.h"
#include "commands/textures/texture_lookup.h"

namespace quillet::cli {

bool PackSession::Open(const std::string& fileArgument, PackScope scope) {
  return OpenChoosing(fileArgument, {}, scope, true);
}

bool PackSession::Open(const std::string& fileArgument, const std::string& wanted) {
  return OpenChoosing(fileArgument, wanted, PackScope::kOne, true);
}

// Not strict: with --pack 2, a file of one pack still opens as its pack 0, where Open would look
// up 2 and refuse it if nothing matched.
bool PackSession::OpenBeside(const std::string& fileArgument) {
  return OpenChoosing(fileArgument, console_.pack, PackScope::kOne, false);
}

// The pack is chosen before it is loaded, from what the file says of its
// packs: the one --pack names (where `strict`, in a file of one pack too),
// else in a file of several the one `wanted` names; a file of one pack alone
// is its pack 0.
bool PackSession::OpenChoosing(const std::string& fileArgument, const std::string& wanted, PackScope scope,
                               bool strict) {
  reporter.SetFileNamed(fileArgument);
  const PackChooser choose = [&](const std::vector<PackEntry>& packs) -> std::optional<std::int32_t> {
    const bool several = packs.size() > 1;
    // An empty result means that nothing names a pack, which leaves the choice to the scope below.
    const std::string named = PackNamed() && (strict || several) ? console_.pack
                              : several                          ? wanted
                                                                 : std::string();
    if (!named.empty()) {
      const PackLookup lookup = FindPackByArgument(packs, named, fileArgument);
      if (!lookup.index) reporter.ShowMessage(lookup.refusal, Icon::Warning);
      return lookup.index;
    }
    if (packs.size() > 1 && scope == PackScope::kOne)
      throw UsageError(msg::SeveralPacks(fileArgument, packs));
    // Reached by a file of one pack, or by PackScope::kEvery, which starts at the first pack.
    return 0;
  };
  const CommandResult opened = session.OpenFile(PathFromArgument(fileArgument), choose);
  reporter.SetFileNamed({});
  // Cleared on success, so it tells of the latest open only.
  failure = opened.Done() ? std::string() : opened.message.English();
  return opened.Done();
}

std::vector<std::int32_t> PackSession::PacksToVisit() const {
  if (PackNamed()) return {session.ChosenPack()};
  std::vector<std::int32_t> packs;
  for (const PackEntry& pack : session.Packs()) packs.push_back(pack.index);
  return packs;
}

// The note goes to the error stream, apart from the command's regular output. A failed save prints
// nothing here; the caller has the result to tell of it.
CommandResult PackSession::Save(const std::string& out) {
  const CommandResult saved = session.SaveFile(PathFromArgument(out));
  if (saved.Done() && !saved.note.empty()) console_.err << saved.note << '\n';
  return saved;
}

std::optional<std::int32_t> PackSession::TextureIndex(const std::string& argument) {
  if (argument.empty()) throw UsageError("an empty texture name (give an index, a name or 0x and a hash)");
  const TextureLookup lookup = FindTextureByArgument(*session.CurrentFile(), argument);
  if (!lookup.index) reporter.ShowMessage(lookup.refusal, Icon::Warning);
  return lookup.index;
}

// Keeps the order of the arguments and any duplicates: 3 and 3 give two equal indexes. With no
// arguments from `first` on, the result is an empty list, not nullopt.
std::optional<std::vector<std::int32_t>> PackSession::TextureIndexes(
    const std::vector<std::string>& arguments, std::size_t first) {
  std::vector<std::int32_t> indexes;
  for (std::size_t i = first; i < arguments.size(); ++i) {
    const auto index = TextureIndex(arguments[i]);
    if (!index) return std::nullopt;
    indexes.push_back(*index);
  }
  return indexes;
}

std::string PackSession::Describe(std::int32_t index) {
  const CTpkTexture& texture = session.CurrentFile()->GetTexture(index);
  return msg::TextureDescription(texture.TexName, index, texture.TexWidth, texture.TexHeight);
}

std::optional<Compression> TakeCompression(std::vector<std::string>& args) {
  // Taken before TakeOption removes the option, so that an empty value is still checked as a name
  // instead of passing for an absent option.
  const bool given = std::find(args.begin(), args.end(), "--compress") != args.end();
  const std::string name = TakeOption(args, "--compress");
  if (!given) return std::nullopt;
  const std::optional<Compression> compression = CompressionFromName(name);
  if (!compression) throw UsageError("--compress takes reference, fast, default or best, not '" + name + "'");
  return *compression;
}

// Gives only 0 or 1; status 2 for wrong usage comes from a thrown UsageError.
int ExitStatus(Outcome outcome) { return outcome == Outcome::kDone ? kExitOk : kExitFailed; }

}  // namespace quillet::cli
