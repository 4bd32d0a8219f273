/*
 * Reads and writes a mod's journal, and carries an interrupted install or uninstall forward or
 * back. The state lives on disk: the journal's phase, and for each target the new file and the
 * kept old file beside it. RecoverGameFolder rolls back a step still in its writing phase; for one
 * in its replacing phase it compares the files with the journal's digests, then calls FinishStep
 * or RollBackStep, or throws where neither may run. Both of these choose each move by which files
 * exist and change the journal last, so they can be run again after another stop.
 */
#include "commands/mods/mod_journal.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "commands/folder/json_document.h"
#include "commands/folder/texture_files.h"
#include "commands/mods/content_digest.h"
#include "commands/mods/mod_game_path.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/mod_game_messages.h"
#include "common/file_io.h"
#include "common/platform/files.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kJournalFormat = 1;
constexpr std::uint64_t kLargestJournal = 16 * 1024 * 1024;
constexpr std::size_t kDigestLength = 16;
// Lies beside the `mods` folder and not in it, so that a journal moved here no longer counts as an
// installed mod.
constexpr std::string_view kRemovingFolder = "removing";

struct OperationName {
  Journal::Operation operation;
  std::string_view name;
};
// These names are stored in journals on disk and serve both reading and writing; changing one
// makes existing journals with a step unreadable. kNone has no name because its journal holds no
// step.
constexpr OperationName kOperations[] = {{Journal::Operation::kInstall, "install"},
                                         {Journal::Operation::kUninstall, "uninstall"}};

struct PhaseName {
  Journal::Phase phase;
  std::string_view name;
};
constexpr PhaseName kPhases[] = {{Journal::Phase::kWriting, "writing"},
                                 {Journal::Phase::kReplacing, "replacing"}};

// Appends to the whole file name, so `a.pak` becomes `a.pak.quillet-new` in the same folder.
fs::path Beside(const fs::path& target, std::string_view suffix) {
  fs::path name = target;
  name += Utf8Path(suffix);
  return name;
}

// Does not follow links, so a link whose target is gone still counts as there. So does a path
// whose status cannot be read, since only a definite "not found" gives false.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// A file that is not there is no error, so callers need not check first.
void Remove(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) throw FileError(FileFailure::kWrite, path, FileCause::kSystem, error.message());
}

void RemoveAll(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) throw FileError(FileFailure::kWrite, path, FileCause::kSystem, error.message());
}

fs::path RemovingFolder(const fs::path& game) {
  return game / Utf8Path(kGameModsFolder) / Utf8Path(kRemovingFolder);
}

std::string ReadDigest(const JsonValue& value) {
  (void)value.HexBytes(kDigestLength);
  // The bytes decoded above are dropped, as only the check matters; digests are kept and compared
  // as text.
  return value.String();
}

// How one file of a step in its replacements stands.
struct FileState {
  fs::path target;
  bool newThere = false;  // FILE.quillet-new
  bool oldThere = false;  // FILE.quillet-old
  bool there = false;
  std::optional<std::string> digest;  // of the file, where it is there

  // False for a missing file, whatever digest is asked for.
  bool Holds(const std::string& digest_) const { return there && digest == digest_; }
};

FileState StateOf(const fs::path& game, const JournalFile& file) {
  FileState state;
  state.target = JournalTarget(game, file.file);
  state.newThere = Exists(NewBeside(state.target));
  state.oldThere = Exists(OldBeside(state.target));
  state.there = Exists(state.target);
  if (state.there) state.digest = FileDigest(state.target);
  return state;
}

// Whether finishing the replacements changes nothing that another program
// changed since the stop: each file still to be replaced holds what the step
// found (or is moved aside), and each without a new file beside it is not
// one whose new file was lost.
bool MayFinish(const JournalFile& file, const FileState& state) {
  // With the new file still waiting, the target must be untouched or moved aside. Without it, the
  // target was replaced already, unless it still holds the old content: then the new file was lost
  // and the step cannot be completed.
  if (state.newThere) return !state.there || state.Holds(file.before);
  return !state.Holds(file.before);
}

// Whether rolling back changes nothing that another program changed since:
// each replaced file still holds what the step left.
bool MayRollBack(const JournalFile& file, const FileState& state) {
  // In both cases the original is in place, or the target was never replaced, so rolling back
  // overwrites nobody's later edit.
  if (state.newThere || state.Holds(file.before)) return true;
  if (!state.there) return state.oldThere;
  // The kept old file may go over the target only while that holds exactly what the step wrote;
  // other content came from elsewhere and would be lost.
  return state.Holds(file.after) && state.oldThere;
}

}  // namespace

fs::path ModsFolder(const fs::path& game) { return game / Utf8Path(kGameModsFolder) / "mods"; }
// The journal does not record these names: recovery finds the files by suffix alone, so a changed
// suffix would orphan those of a stopped step.
fs::path NewBeside(const fs::path& target) { return Beside(target, ".quillet-new"); }
fs::path OldBeside(const fs::path& target) { return Beside(target, ".quillet-old"); }

Journal ReadJournal(const fs::path& folder) {
  const JsonDocument document = ReadJsonDocument(folder / Utf8Path(kJournalName), kLargestJournal);
  const JsonValue root(document);
  root.OnlyMembers({"format", "name", "order", "step"});
  const JsonValue format = root.Member("format");
  if (format.Integer(0, INT32_MAX) != kJournalFormat) format.Fail(msg::NewerJournal());
  Journal journal;
  journal.name = root.Member("name").String();
  journal.order = root.Member("order").Integer(1, INT32_MAX);
  const auto step = root.Find("step");
  // No step means the mod is installed and at rest.
  if (!step) return journal;
  step->OnlyMembers({"operation", "phase", "files"});
  const JsonValue operation = step->Member("operation");
  const auto named = std::find_if(std::begin(kOperations), std::end(kOperations),
                                  [&](const OperationName& o) { return o.name == operation.String(); });
  if (named == std::end(kOperations)) operation.Fail(msg::kJournalExpectedOperation);
  journal.operation = named->operation;
  const JsonValue phase = step->Member("phase");
  const auto phaseNamed = std::find_if(std::begin(kPhases), std::end(kPhases),
                                       [&](const PhaseName& p) { return p.name == phase.String(); });
  if (phaseNamed == std::end(kPhases)) phase.Fail(msg::kJournalExpectedPhase);
  journal.phase = phaseNamed->phase;
  for (const JsonValue& item : step->Member("files").Items()) {
    item.OnlyMembers({"file", "before", "after"});
    JournalFile file;
    const JsonValue path = item.Member("file");
    file.file = path.String();
    // Checked while reading, so that a bad path is reported at its place in the journal before
    // anything uses it.
    if (const auto refusal = GamePathRefusal(file.file)) path.Fail(*refusal);
    file.before = ReadDigest(item.Member("before"));
    // Digests of the new files belong to the replacing phase only; WriteJournal leaves them out in
    // the writing phase by the same condition.
    if (journal.phase == Journal::Phase::kReplacing) file.after = ReadDigest(item.Member("after"));
    journal.files.push_back(std::move(file));
  }
  return journal;
}

void WriteJournal(const fs::path& folder, const Journal& journal) {
  Json root = Json::object();
  root["format"] = kJournalFormat;
  root["name"] = journal.name;
  root["order"] = journal.order;
  if (journal.operation != Journal::Operation::kNone) {
    Json step = Json::object();
    for (const OperationName& o : kOperations) {
      if (o.operation == journal.operation) step["operation"] = o.name;
    }
    for (const PhaseName& p : kPhases) {
      if (p.phase == journal.phase) step["phase"] = p.name;
    }
    Json files = Json::array();
    for (const JournalFile& file : journal.files) {
      Json item = Json::object();
      item["file"] = file.file;
      item["before"] = file.before;
      if (journal.phase == Journal::Phase::kReplacing) item["after"] = file.after;
      files.push_back(std::move(item));
    }
    step["files"] = std::move(files);
    root["step"] = std::move(step);
  }
  // Synced to disk because recovery after a power failure has only this file to tell it where the
  // step stood.
  WriteJsonFile(folder / Utf8Path(kJournalName), root, Durability::kSynced);
}

fs::path JournalTarget(const fs::path& game, std::string_view file) {
  if (const auto refusal = GamePathRefusal(file)) throw GameModError(*refusal);
  std::error_code error;
  const fs::path folder = fs::canonical(game, error);
  if (error) throw GameModError(msg::GameFolderMissing(DisplayPath(game)));
  const fs::path named = folder / Utf8Path(file);
  // Resolves links in the parent folder only. The file itself may be missing, as when it is moved
  // aside in the middle of a replacement.
  const fs::path holder = fs::canonical(named.parent_path(), error);
  // If the game is `/g` and `/g/data` links to `/other`, then `data/x.pak` gives `../other` here
  // and is refused. A file directly in the game folder gives `.` and passes. The result is empty
  // where the two paths share no root.
  const fs::path relative = holder.lexically_relative(folder);
  if (error || relative.empty() || *relative.begin() == "..") throw GameModError(msg::GamePathLeadsOut(file));
  return holder / named.filename();
}

bool FinishStep(const fs::path& game, const fs::path& folder, Journal journal,
                const std::function<bool(std::int32_t)>& goOn) {
  std::vector<fs::path> targets;
  // All paths are resolved before the first replacement, so one that is refused stops the step
  // with no file changed by this call.
  for (const JournalFile& file : journal.files) targets.push_back(JournalTarget(game, file.file));
  std::int32_t replaced = 0;
  for (const fs::path& target : targets) {
    // Without a new file beside it, this target was replaced before an earlier stop.
    if (!Exists(NewBeside(target))) continue;
    // Where the old file is kept already (or gone), the new one takes its
    // place; else the old one is kept first.
    if (Exists(OldBeside(target)) || !Exists(target)) {
      platform::ReplaceFile(NewBeside(target), target);
    } else {
      platform::ReplaceFileKeeping(NewBeside(target), target, OldBeside(target));
    }
    ++replaced;
    // Leaves the kept files and the journal as they are, so the next recovery sees a step in its
    // replacing phase.
    if (goOn && !goOn(replaced)) return false;
  }
  // The old files go only after the last replacement, since until then they are what a rollback
  // needs. The journal is cleared after them; the other way round, a stop would leave old files
  // that no journal lists.
  for (const fs::path& target : targets) Remove(OldBeside(target));
  if (journal.operation == Journal::Operation::kInstall) {
    journal.operation = Journal::Operation::kNone;
    journal.files.clear();
    WriteJournal(folder, journal);
    return true;
  }
  // The move ends the uninstall: what is left is removed.
  const fs::path removing = RemovingFolder(game) / folder.filename();
  std::error_code error;
  fs::create_directories(removing.parent_path(), error);
  // A leftover folder of the same name would make the rename fail.
  RemoveAll(removing);
  // Deleting the folder in place could lose the journal first, and recovery would then take the
  // rest for an install that never began. Once renamed, it is just something to delete.
  fs::rename(folder, removing, error);
  if (error) throw FileError(FileFailure::kWrite, folder, FileCause::kSystem, error.message());
  RemoveAll(removing);
  return true;
}

void RollBackStep(const fs::path& game, const fs::path& folder, Journal journal) {
  for (const JournalFile& file : journal.files) {
    const fs::path target = JournalTarget(game, file.file);
    const fs::path old = OldBeside(target);
    if (Exists(old)) {
      // The old file, a second name of it, or moved aside.
      if (Exists(NewBeside(target)) && Exists(target)) {
        Remove(old);
      } else {
        platform::ReplaceFile(old, target);
      }
    }
    // Removed after the old file is dealt with, because its presence is what shows that the target
    // was not yet replaced.
    Remove(NewBeside(target));
  }
  if (journal.operation == Journal::Operation::kInstall) {
    // A rolled-back install leaves no mod, so its journal goes too. If a stop cuts this short,
    // recovery rolls back again where the journal remains, or removes the folder where it is gone.
    // A rolled-back uninstall keeps the mod and only clears the step.
    RemoveAll(folder);
    return;
  }
  journal.operation = Journal::Operation::kNone;
  journal.files.clear();
  WriteJournal(folder, journal);
}

std::vector<Text> RecoverGameFolder(const fs::path& game) {
  std::vector<Text> lines;
  std::error_code error;
  // Uninstalls that had ended.
  if (fs::is_directory(RemovingFolder(game), error)) {
    // Paths are collected before any is removed, so the folder does not change under the iterator;
    // sorting gives the lines a fixed order.
    std::vector<fs::path> ended;
    for (const fs::directory_entry& entry : fs::directory_iterator(RemovingFolder(game), error)) {
      ended.push_back(entry.path());
    }
    std::sort(ended.begin(), ended.end());
    for (const fs::path& folder : ended) {
      RemoveAll(folder);
      lines.push_back(msg::UninstallEndFinished(DisplayPath(folder.filename())));
    }
  }
  const fs::path mods = ModsFolder(game);
  if (!fs::is_directory(mods, error)) return lines;
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(mods, error)) {
    if (entry.is_directory(error)) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    const std::string folderName = DisplayPath(folder.filename());
    if (!Exists(folder / Utf8Path(kJournalName))) {
      RemoveAll(folder);
      lines.push_back(msg::InstallNeverBegan(folderName));
      continue;
    }
    Journal journal;
    try {
      journal = ReadJournal(folder);
    } catch (const std::exception& error) {
      // An unreadable journal stops the recovery rather than being skipped, since its step may be
      // half done.
      throw GameModError(
          msg::JournalUnreadable(DisplayPath(folder / Utf8Path(kJournalName)), FailureText(error)));
    }
    if (journal.operation == Journal::Operation::kNone) continue;
    const bool install = journal.operation == Journal::Operation::kInstall;
    // No target is replaced in this phase, so no digests need comparing; rolling back clears away
    // the new files written so far.
    if (journal.phase == Journal::Phase::kWriting) {
      RollBackStep(game, folder, journal);
      lines.push_back(install ? msg::InstallRolledBack(journal.name)
                              : msg::UninstallRolledBack(journal.name));
      continue;
    }
    std::vector<FileState> states;
    // Every file is examined before any is changed, because the whole step goes one way or the
    // other.
    for (const JournalFile& file : journal.files) states.push_back(StateOf(game, file));
    bool finish = true;
    bool rollBack = true;
    std::string changed;
    // Say A was replaced and B still waits. If B was edited since, finishing would overwrite the
    // edit, but A can go back and B only loses its new file, so the step is rolled back. If A was
    // edited as well, neither way is open. `changed` ends as the last file that prevents
    // finishing.
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (!MayFinish(journal.files[i], states[i])) {
        finish = false;
        changed = journal.files[i].file;
      }
      rollBack = rollBack && MayRollBack(journal.files[i], states[i]);
    }
    if (finish) {
      FinishStep(game, folder, journal);
      lines.push_back(install ? msg::InstallFinished(journal.name) : msg::UninstallFinished(journal.name));
    } else if (rollBack) {
      RollBackStep(game, folder, journal);
      lines.push_back(install ? msg::InstallRolledBackChanged(journal.name, changed)
                              : msg::UninstallRolledBackChanged(journal.name, changed));
    } else {
      // This step's files and journal stay untouched, so later commands on the folder stop here
      // too while the files remain as they are.
      throw GameModError(msg::StepStuck(journal.name, changed, install));
    }
  }
  return lines;
}

}  // namespace quillet
