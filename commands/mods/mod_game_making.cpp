// A mod of a game folder, made from the packs of two copies of it.
#include <algorithm>
#include <map>
#include <system_error>

#include "commands/mods/content_digest.h"
#include "commands/mods/mod_game_path.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/mod_game_messages.h"
#include "common/ascii_case.h"
#include "common/file_io.h"
#include "pack/bundle_file.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

// The regular files below `folder` by their paths as a mod writes them,
// without the journals of installed mods.
std::map<std::string, fs::path> FilesBelow(const fs::path& folder) {
  // Keys sort by path, so MakeGameMod reports files in that order. They are compared as written:
  // Data/a.bin and data/a.bin are two files.
  std::map<std::string, fs::path> files;
  std::error_code error;
  fs::recursive_directory_iterator it(folder, error);
  if (error) throw FileError(FileFailure::kOpen, folder, FileCause::kSystem, error.message());
  for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (error) throw FileError(FileFailure::kRead, folder, FileCause::kSystem, error.message());
    // Only a folder at the top is skipped, as GamePathRefusal looks for the name in the first part
    // alone; a .quillet deeper down is walked like other folders.
    if (it.depth() == 0 && it->is_directory(error) &&
        SameNameIgnoringCase(DisplayPath(it->path().filename()), kGameModsFolder)) {
      it.disable_recursion_pending();
      continue;
    }
    // Links to files count too, since is_regular_file follows them, while links to folders are not
    // entered.
    if (it->is_regular_file(error))
      files.emplace(GamePathText(it->path().lexically_relative(folder)), it->path());
  }
  return files;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // Files of different sizes cannot match, which spares reading both for their digests.
  if (fs::file_size(a, error) != fs::file_size(b, error)) return false;
  return FileDigest(a) == FileDigest(b);
}

// The reporter must stand before the session, which is given it on construction: members are made
// in this order and destroyed in reverse.
struct Opened {
  SilentReporter reporter;
  Session session{reporter};
};

// The pack of `packs` that stands for `pack` of the other file: of its
// identifier, or the one pack of two files of one.
std::optional<std::int32_t> Counterpart(const std::vector<PackEntry>& packs, const PackEntry& pack,
                                        std::size_t otherCount) {
  for (const PackEntry& entry : packs) {
    if (SameNameIgnoringCase(entry.identifier, pack.identifier)) return entry.index;
  }
  // A lone pack whose identifier was changed still finds its counterpart. Where either file holds
  // more packs only identifiers count, so a renamed one is reported as missing from the other
  // file.
  if (packs.size() == 1 && otherCount == 1) return 0;
  return std::nullopt;
}

bool Choose(Session& session, std::int32_t pack) {
  return pack == session.ChosenPack() || session.ChoosePack(pack).Done();
}

// Whether the pack's bytes are the same in both files: nothing to compare.
bool SamePackBytes(const Session& a, const Session& b) {
  // False here means only that the bytes are not compared directly; CompareFile then leaves the
  // comparison to MakeMod.
  if (!a.InBundle() || !b.InBundle()) return false;
  const ByteSpan x = a.Bundle()->PackBytes(a.ChosenPack());
  const ByteSpan y = b.Bundle()->PackBytes(b.ChosenPack());
  // With both ends given, std::equal also finds a difference in length.
  return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

// The changes of each pack of the file that differs, added to `made`.
void CompareFile(const std::string& path, const fs::path& original, const fs::path& changed,
                 const ModInfo& info, MadeGameMod& made) {
  Opened a;
  Opened b;
  const CommandResult openedA = a.session.OpenFile(original);
  const CommandResult openedB = b.session.OpenFile(changed);
  if (!openedA.Done() || !openedB.Done()) {
    made.lines.push_back(msg::GameIgnoredNoPack(path));
    return;
  }
  const std::vector<PackEntry> packsA = a.session.Packs();
  const std::vector<PackEntry> packsB = b.session.Packs();
  for (const PackEntry& packA : packsA) {
    // Packs without a counterpart are reported and left out of the mod: its change kinds deal with
    // textures and a pack's own info, not with whole packs.
    if (!Counterpart(packsB, packA, packsA.size())) {
      made.lines.push_back(msg::GamePackOnlyIn(path, packA.identifier, info.originalFolder));
    }
  }
  for (const PackEntry& packB : packsB) {
    const std::optional<std::int32_t> packA = Counterpart(packsA, packB, packsB.size());
    if (!packA) {
      made.lines.push_back(msg::GamePackOnlyIn(path, packB.identifier, info.changedFolder));
      continue;
    }
    // Both sessions must stand on the matching packs first, because SamePackBytes, and MakeMod
    // after it, get the sessions and no pack index. A failure ends this file, but packs compared
    // earlier stay in the mod.
    if (!Choose(a.session, *packA) || !Choose(b.session, packB.index)) {
      made.lines.push_back(msg::GameIgnoredNoPack(path));
      return;
    }
    if (SamePackBytes(a.session, b.session)) continue;
    ModInfo packInfo = info;
    packInfo.target = path;
    if (b.session.InBundle()) packInfo.pack = packB.identifier;
    MadeMod one = MakeMod(a.session, b.session, packInfo);
    ModFile& file = one.mod.files.at(0);
    const auto changes = static_cast<std::int64_t>(file.changes.size());
    made.lines.push_back(packInfo.pack ? msg::GameComparedPack(path, *packInfo.pack, changes)
                                       : msg::GameCompared(path, changes));
    made.notes.insert(made.notes.end(), one.notes.begin(), one.notes.end());
    // A pack may differ in its bytes and yet yield no changes; its line is reported, but it gets
    // no entry in the mod.
    if (changes > 0) made.mod.files.push_back(std::move(file));
  }
}

}  // namespace

MadeGameMod MakeGameMod(const fs::path& original, const fs::path& changed, const ModInfo& info) {
  MadeGameMod made;
  made.mod.format = kGameModJsonFormat;
  made.mod.name = info.name;
  made.mod.author = info.author;
  made.mod.description = info.description;
  const std::map<std::string, fs::path> before = FilesBelow(original);
  const std::map<std::string, fs::path> after = FilesBelow(changed);
  for (const auto& [path, file] : before) {
    if (!after.contains(path)) made.lines.push_back(msg::GameFileOnlyIn(path, info.originalFolder));
  }
  for (const auto& [path, file] : after) {
    const auto old = before.find(path);
    if (old == before.end()) {
      made.lines.push_back(msg::GameFileOnlyIn(path, info.changedFolder));
    } else if (SameBytes(old->second, file)) {
      // Counted only: such a file gets no line, and no session is opened for it.
      ++made.sameFiles;
    } else {
      CompareFile(path, old->second, file, info, made);
    }
  }
  return made;
}

}  // namespace quillet
