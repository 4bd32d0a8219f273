// The mods installed in a game folder: their journals, what each changed
// and which of them change the same textures.
#include "commands/mods/mod_installed.h"

#include <algorithm>
#include <system_error>

#include "commands/folder/texture_files.h"
#include "commands/mods/mod_game_path.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/mod_game_messages.h"
#include "common/ascii_case.h"
#include "common/file_io.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

// What the mod did, told from the change that takes it back.
InstalledChange ChangeOf(const ModFile& file, const ModChange& back) {
  InstalledChange change;
  change.file = file.path;
  change.pack = file.pack;
  // The undo is the inverse of the mod, so the kinds read backwards: a texture the undo removes is
  // one the mod added, and one it adds is one the mod removed.
  switch (back.kind) {
    case ModChange::Kind::kReplace:
      change.line = msg::InstalledReplaced(back.name, back.hash);
      change.hashes = {back.hash};
      break;
    case ModChange::Kind::kRemove:
      change.line = msg::InstalledAdded(back.name, back.hash);
      change.hashes = {back.hash};
      break;
    case ModChange::Kind::kAdd:
      change.line = msg::InstalledRemoved(back.name, back.hash);
      change.hashes = {back.hash};
      break;
    case ModChange::Kind::kRename:
      // The undo renames back to the first name, so its new name and hash are what the texture had
      // before the mod. Both hashes are kept, so that a mod touching either one overlaps.
      change.line = msg::InstalledRenamed(back.newName, back.newHash, back.name, back.hash);
      change.hashes = {back.newHash, back.hash};
      break;
    case ModChange::Kind::kSetInfo:
      // The hashes stay empty here, which Overlap takes to mean the pack's own fields.
      change.line = msg::InstalledSetInfo();
      break;
  }
  return change;
}

// A change without a pack matches one whose pack is the empty string.
bool SamePlace(const InstalledChange& a, const InstalledChange& b) {
  return SameNameIgnoringCase(a.file, b.file) &&
         SameNameIgnoringCase(a.pack.value_or(""), b.pack.value_or(""));
}

// Whether two mods change one texture, or both the pack's own fields.
bool Overlap(const InstalledChange& a, const InstalledChange& b) {
  if (!SamePlace(a, b)) return false;
  // An empty list matches only another empty one: two mods that both set a pack's fields overlap,
  // but setting the fields and replacing a texture of the same pack do not.
  if (a.hashes.empty() || b.hashes.empty()) return a.hashes.empty() && b.hashes.empty();
  return std::any_of(a.hashes.begin(), a.hashes.end(), [&](std::uint32_t hash) {
    return std::find(b.hashes.begin(), b.hashes.end(), hash) != b.hashes.end();
  });
}

bool Conflict(const InstalledMod& a, const InstalledMod& b) {
  return std::any_of(a.changes.begin(), a.changes.end(), [&](const InstalledChange& x) {
    return std::any_of(b.changes.begin(), b.changes.end(),
                       [&](const InstalledChange& y) { return Overlap(x, y); });
  });
}

std::string NameList(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Counts distinct paths ignoring case: changes in `a.pak`, `A.PAK` and `b.pak` give 2.
std::int64_t FileCount(const InstalledMod& mod) {
  std::vector<const InstalledChange*> seen;
  for (const InstalledChange& change : mod.changes) {
    if (std::none_of(seen.begin(), seen.end(), [&](const InstalledChange* other) {
          return SameNameIgnoringCase(other->file, change.file);
        })) {
      seen.push_back(&change);
    }
  }
  return static_cast<std::int64_t>(seen.size());
}

}  // namespace

std::vector<InstalledJournal> InstalledJournals(const fs::path& game, bool withUndo) {
  std::vector<InstalledJournal> journals;
  std::error_code error;
  const fs::path mods = ModsFolder(game);
  // A game folder without a mods folder has no mods installed; that is an empty list, not a
  // failure.
  if (!fs::is_directory(mods, error)) return journals;
  for (const fs::directory_entry& entry : fs::directory_iterator(mods, error)) {
    if (!entry.is_directory(error)) continue;
    InstalledJournal installed;
    installed.folder = DisplayPath(entry.path().filename());
    installed.path = entry.path();
    // One journal or undo that cannot be read fails the whole list; leaving it out would hide that
    // mod's conflicts.
    try {
      installed.journal = ReadJournal(entry.path());
      if (withUndo) installed.undo = ReadModFolder(entry.path() / "undo");
    } catch (const std::exception& error) {
      throw GameModError(msg::JournalUnreadable(DisplayPath(entry.path()), FailureText(error)));
    }
    journals.push_back(std::move(installed));
  }
  // Directory iteration has no set order, and DescribeInstalled tells earlier mods from later ones
  // by their position here.
  std::sort(journals.begin(), journals.end(), [](const InstalledJournal& a, const InstalledJournal& b) {
    return a.journal.order < b.journal.order;
  });
  return journals;
}

// Needs the journals sorted by order and read with their undo; without the undo a mod comes out
// with no changes and so no conflicts.
std::vector<InstalledMod> DescribeInstalled(const std::vector<InstalledJournal>& journals) {
  std::vector<InstalledMod> mods;
  for (const InstalledJournal& journal : journals) {
    InstalledMod& mod = mods.emplace_back();
    mod.folder = journal.folder;
    mod.name = journal.journal.name;
    mod.author = journal.undo.author;
    mod.description = journal.undo.description;
    mod.order = journal.journal.order;
    for (const ModFile& file : journal.undo.files) {
      for (const ModChange& change : file.changes) mod.changes.push_back(ChangeOf(file, change));
    }
  }
  // Runs once every mod has its changes, and takes each pair both ways round so that both mods
  // name the other. If the first and third share a texture, i=0, j=2 puts the third in the first's
  // laterConflicts, and i=2, j=0 puts the first in the third's earlierConflicts.
  for (std::size_t i = 0; i < mods.size(); ++i) {
    for (std::size_t j = 0; j < mods.size(); ++j) {
      if (i == j || !Conflict(mods[i], mods[j])) continue;
      (j < i ? mods[i].earlierConflicts : mods[i].laterConflicts).push_back(mods[j].name);
    }
  }
  return mods;
}

std::vector<std::string> ModsChanging(const std::vector<InstalledMod>& mods, std::string_view file,
                                      const std::optional<std::string>& pack, std::uint32_t hash) {
  // The texture is dressed as a change so that Overlap decides here too. As it has a hash, changes
  // to a pack's own fields do not match it, while a rename matches by its old or its new hash.
  InstalledChange wanted;
  wanted.file = std::string(file);
  wanted.pack = pack;
  wanted.hashes = {hash};
  std::vector<std::string> names;
  for (const InstalledMod& mod : mods) {
    if (std::any_of(mod.changes.begin(), mod.changes.end(),
                    [&](const InstalledChange& change) { return Overlap(change, wanted); })) {
      names.push_back(mod.name);
    }
  }
  return names;
}

InstalledMods ListInstalledMods(const fs::path& game) {
  InstalledMods listed;
  std::error_code error;
  if (!fs::is_directory(game, error)) {
    listed.failure = msg::GameFolderMissing(DisplayPath(game));
    return listed;
  }
  try {
    // Recovery comes before the reading, so even a listing can change the game folder. Its lines
    // are stored first and stay in the result if reading the journals then fails.
    listed.recovered = RecoverGameFolder(game);
    listed.mods = DescribeInstalled(InstalledJournals(game, true));
  } catch (const std::exception& error) {
    listed.failure = FailureText(error);
  }
  return listed;
}

std::vector<Text> InstalledModLines(const InstalledMod& mod) {
  std::vector<Text> lines;
  const auto changes = static_cast<std::int64_t>(mod.changes.size());
  lines.push_back(mod.author.empty()
                      ? msg::InstalledHeading(mod.order, mod.name, changes, FileCount(mod))
                      : msg::InstalledHeadingBy(mod.order, mod.name, mod.author, changes, FileCount(mod)));
  if (!mod.description.empty()) lines.push_back(msg::Indented("   ", Text::Verbatim(mod.description)));
  // The place of the last heading printed. Changes share a heading only while they are adjacent:
  // places A, A, B, A give three headings.
  const InstalledChange* place = nullptr;
  for (const InstalledChange& change : mod.changes) {
    if (place == nullptr || !SamePlace(*place, change)) {
      place = &change;
      lines.push_back(msg::Indented("   ", change.pack ? msg::GameFilePackHeading(change.file, *change.pack)
                                                       : Text::Verbatim(change.file)));
    }
    lines.push_back(msg::Indented("     ", change.line));
  }
  if (!mod.laterConflicts.empty())
    lines.push_back(msg::Indented("   ", msg::ConflictsWithLater(NameList(mod.laterConflicts))));
  if (!mod.earlierConflicts.empty()) {
    lines.push_back(msg::Indented("   ", msg::ConflictsWithEarlier(NameList(mod.earlierConflicts))));
  }
  return lines;
}

}  // namespace quillet
