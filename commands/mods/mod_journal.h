#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/texts/text_template.h"

// The journal of a mod installed into a game folder, and how a command that
// was stopped in the middle is finished or rolled back.
//
// GAME/.quillet/mods/NAME/ holds journal.json (the record below), mod/ (the
// mod as it was installed) and undo/ (a mod of its own that puts back what it
// replaced: the textures' own files and records, and the digests of the
// contents the install left). Every file of it is written whole beside its
// place and then renamed into it, and is on the disk before the next step.
//
// Installing goes through these steps; each ends with the files it names on
// the disk, so that a stop between any two is told apart by what it leaves:
//   1. NAME/ is made, and journal.json written: install, "writing", each file
//      to change with the digest of its bytes ("before").
//   2. Each file's new contents are written beside it as FILE.quillet-new.
//   3. mod/ and undo/ are written.
//   4. journal.json: "replacing", with the digest of each new file ("after").
//      From here on the install is finished, not rolled back.
//   5. Each FILE.quillet-new takes its file's place; the old file stays as
//      FILE.quillet-old (a second name of it, or moved aside first where the
//      file system has no second names).
//   6. The FILE.quillet-old files are removed.
//   7. journal.json: installed (no step).
// Uninstalling: journal.json "writing" (uninstall, "before"); the files with
// the textures put back written beside theirs; "replacing" with "after"; the
// same replacements and removals as 5 and 6; then NAME/ is moved into
// GAME/.quillet/removing/, which ends the uninstall, and removed from there.
//
// The next command on the folder finds:
//   - NAME/ without journal.json: an install stopped in step 1, which changed
//     nothing: NAME/ is removed (rolled back);
//   - "writing": the new files beside their targets are removed, and NAME/
//     too for an install; an uninstall leaves the mod installed (rolled back);
//   - "replacing": a file still with FILE.quillet-new beside it holds the
//     digest "before" (or is missing, moved aside as FILE.quillet-old), one
//     without it the digest "after": steps 5 to 7 are done for what is left
//     (finished). Where a file changed since the stop (another digest), and
//     finishing would replace it, the step is rolled back instead with the
//     FILE.quillet-old files, unless that would undo a change too: then
//     nothing is done, and the command refuses, naming the file;
//   - a folder in GAME/.quillet/removing/: an uninstall that had ended; it
//     is removed.
namespace quillet {

inline constexpr std::string_view kJournalName = "journal.json";

struct JournalFile {
  std::string file;    // where it lies, relative to the game folder, links followed
  std::string before;  // the digest of its bytes when the step began
  std::string after;   // of its new contents, once they are written
};

struct Journal {
  enum class Operation { kNone, kInstall, kUninstall };
  enum class Phase { kWriting, kReplacing };
  std::string name;        // the mod's
  std::int64_t order = 0;  // 1 for the mod installed first
  Operation operation = Operation::kNone;
  Phase phase = Phase::kWriting;
  std::vector<JournalFile> files;
};

// GAME/.quillet/mods, where each installed mod has its folder.
std::filesystem::path ModsFolder(const std::filesystem::path& game);
// Where the new and the old contents of a file lie beside it during a step.
std::filesystem::path NewBeside(const std::filesystem::path& target);
std::filesystem::path OldBeside(const std::filesystem::path& target);

// Throws JsonFileError and FileError.
Journal ReadJournal(const std::filesystem::path& folder);
// Writes journal.json whole beside itself, synced, and renames it into its
// place. Throws FileError.
void WriteJournal(const std::filesystem::path& folder, const Journal& journal);

// The file the journal names, inside the game folder. Throws GameModError.
std::filesystem::path JournalTarget(const std::filesystem::path& game, std::string_view file);

// Steps 5 to 7 (and the end of an uninstall) for the journal in `folder`;
// `goOn` (when given) is asked after each file replaced, and false stops
// there (false is returned then). Throws FileError and std::system_error
// where a file cannot be replaced (every file then at one of its names).
bool FinishStep(const std::filesystem::path& game, const std::filesystem::path& folder, Journal journal,
                const std::function<bool(std::int32_t)>& goOn = {});
// Puts every file of the step back as it was before it: the new files
// removed, the old ones in their places; NAME/ removed after an install.
void RollBackStep(const std::filesystem::path& game, const std::filesystem::path& folder, Journal journal);

// Finishes or rolls back whatever a stop left in the middle in the game
// folder, as above; one line for each. Throws GameModError where it can do
// neither.
std::vector<Text> RecoverGameFolder(const std::filesystem::path& game);

}  // namespace quillet
