/*
 * Turns the facts that a caller has already found out into translatable texts: refused paths,
 * compare results, install and uninstall outcomes, recovery after a stop, and the lines of a mod
 * list. The functions are stateless and check nothing themselves, so the choice of function is the
 * caller's claim that its sentence is true, above all where it says that nothing was written.
 * Arguments fill the places %1, %2 and so on by position, while a counted text takes its number
 * first, for %n. A text has one %n, so a second count goes in as a finished text made by
 * FileCount. Wordings that start in lower case without a full stop are fragments, fit to stand as
 * list lines or after a colon.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/texts/edit_messages.h"
#include "commands/texts/text_template.h"
#include "common/hash_text.h"

// The texts of mods of a game folder: their paths, making them, installing
// and uninstalling them, their journals and the list of installed mods.
namespace quillet::msg {

// A line indented under its heading: the indent is no text to translate.
inline Text Indented(std::string_view indent, const Text& line) {
  static constexpr TextTemplate kIndented{"", "%1%2"};
  // The line goes in as a finished text, so whatever wording and places it has of its own stay
  // untouched; this template adds nothing but the indent before it.
  return Text(kIndented, indent, line);
}

// A number of files, as the counts below name it in their places.
inline Text FileCount(std::int64_t files) {
  // The plural wording comes first and the singular second, and the count stands before any other
  // argument: 3 gives "3 files", 1 gives "1 file". Swapping the two wordings would still compile
  // and read wrongly for both.
  return Text(QUILLET_TEXT_N("GameModMessages", "%n files", "%n file"), files);
}

// ---- Paths of the game folder ----------------------------------------------
inline Text GamePathNotInside(std::string_view path) {
  // Covers faults that can be seen in the path's spelling alone, such as "data/../a.pack" with its
  // .. part. The list in brackets is the rule as the user gets to know it, so a change to what
  // paths are accepted has to be made here too.
  return Text(
      QUILLET_TEXT(
          "GameModMessages",
          "the path \"%1\" does not name a file inside the game folder: a mod names each file by its "
          "path relative to the game folder, its folders parted by / (no empty part, . or .., drive "
          "letter, backslash, device name, character that Windows forbids in names, or name ending in "
          "a dot or blank)"),
      path);
}
// For a path that may be well formed and inside the game folder, yet is reserved: a mod that could
// write here would overwrite the records that uninstalling and recovery depend on.
inline Text GamePathInJournals(std::string_view path) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "the path \"%1\" leads into the game folder's .quillet folder, which holds the "
                           "journals of its mods: no mod changes it"),
              path);
}
// Unlike the two refusals above, this one depends on the links on disk and not on the spelling:
// "data/a.pack" looks harmless, but leads out if data is a link to another place.
inline Text GamePathLeadsOut(std::string_view path) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "the path \"%1\" leads out of the game folder through a link: a mod changes "
                           "files inside the game folder only"),
              path);
}
inline Text GameFolderMissing(std::string_view folder) {
  return Text(QUILLET_TEXT("GameModMessages", "There is no game folder %1."), folder);
}
inline Text GameFileMissing(std::string_view path) {
  return Text(QUILLET_TEXT("GameModMessages", "the game folder has no file %1"), path);
}
inline Text GameFileNotRegular(std::string_view path) {
  return Text(QUILLET_TEXT("GameModMessages", "%1 is not a file but a folder or a device"), path);
}
// An empty pack means that the file itself is named twice. With a pack given, the same path may
// rightly occur several times, and it is the pair of path and pack that must not repeat.
inline Text GameFileTwice(std::string_view path, std::string_view pack) {
  if (pack.empty()) {
    return Text(QUILLET_TEXT("GameModMessages", "the mod names %1 twice: each file once"), path);
  }
  return Text(QUILLET_TEXT("GameModMessages", "the mod names pack %2 of %1 twice: each pack of a file once"),
              path, pack);
}
inline Text GamePackMissing(std::string_view path, std::string_view pack) {
  return Text(QUILLET_TEXT("GameModMessages", "%1 holds no pack %2"), path, pack);
}
// The count is passed ahead of the path although the sentence starts with the path: packs fills %n
// and path fills %1.
inline Text GamePackNotNamed(std::string_view path, std::int64_t packs) {
  return Text(QUILLET_TEXT_N("GameModMessages", "%1 holds %n texture packs, and the mod names none of them",
                             "%1 holds %n texture pack, and the mod names none of them"),
              packs, path);
}
// A heading of the lines of one pack of a file.
inline Text GameFilePackHeading(std::string_view path, std::string_view pack) {
  return Text(QUILLET_TEXT("GameModMessages", "%1, pack %2"), path, pack);
}
// apply and the window's Apply Mod with a mod of several files.
inline Text GameModFileNotFound(std::string_view mod, std::int64_t files, std::string_view pack,
                                bool several) {
  // The flag cannot be worked out from the count: files is how many files the mod changes, several
  // tells whether more than one of them matches the pack. With 3 files and no match the text is
  // "changes 3 files of a game folder, and none of them is" the pack; with 1 file the singular
  // wording says "it is not" instead.
  if (several) {
    return Text(
        QUILLET_TEXT_N("GameModMessages",
                       "%1 changes %n files of a game folder, and more than one of them is %2: install it "
                       "into the game folder instead.",
                       "%1 changes %n file of a game folder, and more than one of them is %2: install it "
                       "into the game folder instead."),
        files, mod, pack);
  }
  return Text(QUILLET_TEXT_N("GameModMessages",
                             "%1 changes %n files of a game folder, and none of them is %2: install it "
                             "into the game folder instead.",
                             "%1 changes %n file of a game folder, and it is not %2: install it into the "
                             "game folder instead."),
              files, mod, pack);
}

// ---- Making a mod of a game folder -----------------------------------------
inline Text GameCompared(std::string_view path, std::int64_t changes) {
  return Text(QUILLET_TEXT_N("GameModMessages", "compared %1: %n changes", "compared %1: %n change"), changes,
              path);
}
inline Text GameComparedPack(std::string_view path, std::string_view pack, std::int64_t changes) {
  return Text(QUILLET_TEXT_N("GameModMessages", "compared %1, pack %2: %n changes",
                             "compared %1, pack %2: %n change"),
              changes, path, pack);
}
inline Text GameIgnoredNoPack(std::string_view path) {
  return Text(QUILLET_TEXT("GameModMessages", "ignored  %1: it differs, but holds no texture pack"), path);
}
// The folder is whichever of the two compared ones has the file. The difference is reported and
// left out of the mod, since a mod has no way to add or remove a whole file.
inline Text GameFileOnlyIn(std::string_view path, std::string_view folder) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "ignored  %1: only in %2 (a mod changes files, it adds or removes none)"),
              path, folder);
}
inline Text GamePackOnlyIn(std::string_view path, std::string_view pack, std::string_view folder) {
  return Text(QUILLET_TEXT("GameModMessages", "ignored  %1, pack %2: only in %3"), path, pack, folder);
}
// The places follow the arguments and not the sentence: folder is %1 though it is read last, and
// the file count is %2. With 5 changes, 2 files and the folder "out" it reads "Wrote a mod of 5
// changes in 2 files into out."
inline Text GameModWritten(std::int64_t changes, std::int64_t files, std::string_view folder) {
  return Text(QUILLET_TEXT_N("GameModMessages", "Wrote a mod of %n changes in %2 into %1.",
                             "Wrote a mod of %n change in %2 into %1."),
              changes, folder, FileCount(files));
}
inline Text GameSameFiles(std::int64_t files) {
  return Text(QUILLET_TEXT_N("GameModMessages", "%n files are the same in both folders.",
                             "%n file is the same in both folders."),
              files);
}
inline Text GameNoDifference(std::string_view original, std::string_view changed) {
  return Text(
      QUILLET_TEXT("GameModMessages", "No mod was written: no texture pack differs between %1 and %2."),
      original, changed);
}

// ---- Installing and uninstalling ---------------------------------------------
inline Text InstallNeedsGameMod(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "%1 is a mod of one pack (mod.json format 1), which is applied to a pack file; "
                           "a mod installed into a game folder names its files (format 2)."),
              mod);
}
// Refuses because the mod is listed as installed, whatever the files hold; InstallNothing is for
// the other case, where the changes are found in the files already.
inline Text ModInstalledAlready(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "%1 is installed in this game folder already: uninstall it first to install it "
                           "again."),
              mod);
}
inline Text ModNotInstalled(std::string_view mod, std::string_view game) {
  return Text(QUILLET_TEXT("GameModMessages", "No mod %1 is installed in %2."), mod, game);
}
// Promises that nothing was written, so it fits only a check made before the first write, while
// the places for the new and old contents are still being looked at.
inline Text GameFileInTheWay(std::string_view path) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "Nothing was written: %1 is in the way, where the new or old contents of a file "
                           "go while it is replaced."),
              path);
}
// After the line of a texture changed since: the installed mod that did.
inline Text ChangedByInstalledMod(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages", "changed by %1, which is installed"), mod);
}
inline Text ChangedByLaterMod(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages", "changed by %1, installed later"), mod);
}
inline Text InstallDryRun(std::string_view mod, std::int64_t changes, std::int64_t files) {
  // Without this branch a mod whose changes are all present would read "would make 0 changes in 0
  // files". The real install has the same case in a function of its own, InstallNothing, which the
  // caller must choose.
  if (changes == 0) {
    return Text(
        QUILLET_TEXT("GameModMessages", "Dry run: installing %1 would change nothing; nothing was written."),
        mod);
  }
  return Text(QUILLET_TEXT_N("GameModMessages",
                             "Dry run: installing %1 would make %n changes in %2; nothing was written.",
                             "Dry run: installing %1 would make %n change in %2; nothing was written."),
              changes, mod, FileCount(files));
}
inline Text InstallNothing(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "Nothing to install: every change of %1 is in the game folder already; nothing "
                           "was written."),
              mod);
}
// Has no wording for zero changes, so InstallNothing belongs there instead. With 3 changes in 1
// file the text is "Installed %1: 3 changes in 1 file.", the two numbers taking their plural forms
// independently.
inline Text Installed(std::string_view mod, std::int64_t changes, std::int64_t files) {
  return Text(
      QUILLET_TEXT_N("GameModMessages", "Installed %1: %n changes in %2.", "Installed %1: %n change in %2."),
      changes, mod, FileCount(files));
}
inline Text UninstallDryRun(std::string_view mod, std::int64_t changes, std::int64_t files) {
  return Text(
      QUILLET_TEXT_N("GameModMessages",
                     "Dry run: uninstalling %1 would take back %n changes in %2; nothing was written.",
                     "Dry run: uninstalling %1 would take back %n change in %2; nothing was written."),
      changes, mod, FileCount(files));
}
inline Text Uninstalled(std::string_view mod, std::int64_t changes, std::int64_t files) {
  return Text(QUILLET_TEXT_N("GameModMessages", "Uninstalled %1: %n changes taken back in %2.",
                             "Uninstalled %1: %n change taken back in %2."),
              changes, mod, FileCount(files));
}
// The reason is put after a colon and so reads best as a lower-case fragment without a full stop.
// Use this only while no file has been replaced; once some have, GameStepLeftForNext tells the
// truth.
inline Text GameStepFailed(const Text& reason) {
  return Text(QUILLET_TEXT("GameModMessages", "Nothing was changed: %1"), reason);
}
// For a failure after replacing has begun: the folder may hold a mix of old and new files, and the
// work is left to the next command. The reason stands in brackets inside the sentence, so a full
// stop at its end would break it.
inline Text GameStepLeftForNext(const Text& reason) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "The files could not all be replaced (%1): the next command on the game folder "
                           "finishes or rolls back what was begun."),
              reason);
}
inline Text GameStepStopped() {
  return Text(QUILLET_TEXT("GameModMessages",
                           "Stopped in the middle, as a power failure would stop it: the next command on "
                           "the game folder finishes or rolls back what was begun."));
}

// ---- Journals, and what a stop left in the middle --------------------------
inline Text NewerJournal() {
  // Names no path, as a fragment that can serve as the reason in JournalUnreadable, which puts the
  // journal's path before it. The 1 is written into the wording, so it must be changed along with
  // the format that is read.
  return Text(
      QUILLET_TEXT("GameModMessages",
                   "this journal.json is of another format than 1, the one this version of Quillet reads"));
}
// Constants and not functions, as these wordings have no places to fill. They list the values
// accepted in a journal, and a new operation or phase has to be added to them.
inline constexpr TextTemplate kJournalExpectedOperation =
    QUILLET_TEXT("GameModMessages", "expected install or uninstall");
inline constexpr TextTemplate kJournalExpectedPhase =
    QUILLET_TEXT("GameModMessages", "expected writing or replacing");
inline Text JournalUnreadable(std::string_view journal, const Text& reason) {
  return Text(QUILLET_TEXT("GameModMessages", "The journal %1 cannot be read: %2"), journal, reason);
}
// Takes a folder where the texts after it take the mod's name.
inline Text InstallNeverBegan(std::string_view folder) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "The install of %1 was stopped before it began; rolled back: no file was "
                           "changed."),
              folder);
}
// Belongs to a stop in the writing phase: no game file had been replaced yet, so going back loses
// nothing. A stop in the replacing phase is told by the next two texts or by StepStuck.
inline Text InstallRolledBack(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "The install of %1 was stopped before it replaced any file; rolled back: every "
                           "file is as it was."),
              mod);
}
inline Text InstallFinished(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "The install of %1 was stopped while it replaced the files; finished: %1 is "
                           "installed."),
              mod);
}
// Here finishing was given up because a file no longer held what the install expected, and going
// back was still possible. It vouches for the files that the install replaced, not for the one
// changed since.
inline Text InstallRolledBackChanged(std::string_view mod, std::string_view file) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "The install of %1 was stopped while it replaced the files, and %2 was changed "
                           "since; rolled back: every file the install replaced is as it was."),
              mod, file);
}
// Rolling back an uninstall leaves the mod in place, the reverse of rolling back an install, so
// the text states the end result for the mod and not just that a rollback took place.
inline Text UninstallRolledBack(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "Uninstalling %1 was stopped before it replaced any file; rolled back: %1 stays "
                           "installed."),
              mod);
}
inline Text UninstallFinished(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "Uninstalling %1 was stopped while it replaced the files; finished: %1 is "
                           "uninstalled."),
              mod);
}
inline Text UninstallRolledBackChanged(std::string_view mod, std::string_view file) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "Uninstalling %1 was stopped while it replaced the files, and %2 was changed "
                           "since; rolled back: %1 stays installed."),
              mod, file);
}
// The latest point at which an uninstall can stop: the files are back already and what remained
// was removing the journal, so there is nothing to roll back and no changed file to name.
inline Text UninstallEndFinished(std::string_view mod) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "Uninstalling %1 was stopped as it removed its journal; finished: %1 is "
                           "uninstalled."),
              mod);
}
// Differs from the two RolledBackChanged texts in that nothing was done at all: either direction
// would overwrite another program's change. The user has to restore the file before a command can
// get further, so the text must name it.
inline Text StepStuck(std::string_view mod, std::string_view file, bool install) {
  if (install) {
    return Text(QUILLET_TEXT("GameModMessages",
                             "The install of %1 was stopped while it replaced the files, and %2 was changed "
                             "since by another program: finishing or rolling back would undo that change, "
                             "so nothing was done. Put %2 back as it was, and run the command again."),
                mod, file);
  }
  return Text(QUILLET_TEXT("GameModMessages",
                           "Uninstalling %1 was stopped while it replaced the files, and %2 was changed "
                           "since by another program: finishing or rolling back would undo that change, "
                           "so nothing was done. Put %2 back as it was, and run the command again."),
              mod, file);
}

// ---- The installed mods ----------------------------------------------------
inline Text NoModsInstalled(std::string_view game) {
  return Text(QUILLET_TEXT("GameModMessages", "No mods are installed in %1."), game);
}
// The order comes first in the sentence but second in the call, after the count: order 2, 5
// changes and 1 file give "2. %1: 5 changes in 1 file" with the mod's name in place of %1.
inline Text InstalledHeading(std::int64_t order, std::string_view mod, std::int64_t changes,
                             std::int64_t files) {
  return Text(QUILLET_TEXT_N("GameModMessages", "%1. %2: %n changes in %3", "%1. %2: %n change in %3"),
              changes, order, mod, FileCount(files));
}
// For a mod whose author is known; an empty author would leave "by" with nothing after it, so the
// caller takes InstalledHeading then. The author is %3 here, which moves the file count on to %4.
inline Text InstalledHeadingBy(std::int64_t order, std::string_view mod, std::string_view author,
                               std::int64_t changes, std::int64_t files) {
  return Text(
      QUILLET_TEXT_N("GameModMessages", "%1. %2, by %3: %n changes in %4", "%1. %2, by %3: %n change in %4"),
      changes, order, mod, author, FileCount(files));
}
// The verbs in this and the next four texts are padded to nine columns, "replaced" with one blank
// and "set" with six, so that what follows lines up. A translation or a new verb has to keep to
// the same width.
inline Text InstalledReplaced(std::string_view texture, std::uint32_t hash) {
  return Text(QUILLET_TEXT("GameModMessages", "replaced %1 (%2)"), texture, HashText(hash));
}
inline Text InstalledAdded(std::string_view texture, std::uint32_t hash) {
  return Text(QUILLET_TEXT("GameModMessages", "added    %1 (%2)"), texture, HashText(hash));
}
inline Text InstalledRemoved(std::string_view texture, std::uint32_t hash) {
  return Text(QUILLET_TEXT("GameModMessages", "removed  %1 (%2)"), texture, HashText(hash));
}
inline Text InstalledRenamed(std::string_view before, std::uint32_t beforeHash, std::string_view after,
                             std::uint32_t afterHash) {
  return Text(QUILLET_TEXT("GameModMessages", "renamed  %1 (%2) to %3 (%4)"), before, HashText(beforeHash),
              after, HashText(afterHash));
}
inline Text InstalledSetInfo() {
  return Text(QUILLET_TEXT("GameModMessages", "set      the pack's own fields"));
}
// Takes one string, so the caller joins the names if several mods conflict. Order matters: the
// later mod changed the textures last, and it has to be uninstalled before this one.
inline Text ConflictsWithLater(std::string_view mods) {
  return Text(QUILLET_TEXT("GameModMessages",
                           "conflicts with %1, installed later, which changed the same textures: uninstall "
                           "that first"),
              mods);
}
// The same conflict seen from the later mod. It asks for no step, since the mod installed last is
// the one to be taken back first.
inline Text ConflictsWithEarlier(std::string_view mods) {
  return Text(
      QUILLET_TEXT("GameModMessages", "conflicts with %1, installed earlier, whose textures it changed"),
      mods);
}

}  // namespace quillet::msg
