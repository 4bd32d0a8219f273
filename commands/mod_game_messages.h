/*
 * Builds the sentences shown to the user about mods of a game folder. Each function joins a fixed
 * template, under the context "GameModMessages", with the caller's values and returns the finished
 * text as a string of its own. Nothing is kept between calls, so they can be made in any order.
 * Where a sentence counts something, its template comes in a plural and a singular form, and the
 * count goes to FillText ahead of the values for %1, %2 and so on. A second count in the same
 * sentence goes in as text that FileCount has already filled.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/edit_messages.h"
#include "commands/text_template.h"

// The texts of mods of a game folder: their paths, making them, installing
// and uninstalling them, their journals and the list of installed mods.
namespace quillet::msg {

// A number of files, as the counts below name it in their places.
inline std::string FileCount(std::int64_t files) {
  // The plural form stands first and the singular second, as in every QUILLET_TEXT_N below. The
  // result is a phrase such as "3 files" or "1 file" that fills a numbered place of another
  // sentence, whose own %n is taken by the number of changes.
  return FillText(QUILLET_TEXT_N("GameModMessages", "%n files", "%n file"), files);
}

// ---- Paths of the game folder ----------------------------------------------
inline std::string GamePathNotInside(std::string_view path) {
  // The text spells out the rules for a path, so it has to change together with the check that
  // refuses one. By these rules data/cars.bin is fine, while data//cars.bin, ../cars.bin and
  // C:\data\cars.bin are not.
  return FillText(
      QUILLET_TEXT(
          "GameModMessages",
          "the path \"%1\" does not name a file inside the game folder: a mod names each file by its "
          "path relative to the game folder, its folders parted by / (no empty part, . or .., drive "
          "letter, backslash, device name, character that Windows forbids in names, or name ending in "
          "a dot or blank)"),
      path);
}
inline std::string GamePathInJournals(std::string_view path) {
  // Such a path does lie inside the game folder, so GamePathNotInside would be the wrong text for
  // it. A mod that wrote there could overwrite the record of what was installed.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "the path \"%1\" leads into the game folder's .quillet folder, which holds the "
                   "journals of its mods: no mod changes it"),
      path);
}
inline std::string GamePathLeadsOut(std::string_view path) {
  // For a path that is well formed as text and leaves the folder only when the links on the disk
  // are followed: data/cars.bin is one if data is a link to a folder elsewhere.
  return FillText(QUILLET_TEXT("GameModMessages",
                               "the path \"%1\" leads out of the game folder through a link: a mod changes "
                               "files inside the game folder only"),
                  path);
}
inline std::string GameFolderMissing(std::string_view folder) {
  // A whole sentence with a capital and a full stop, while the texts about single paths around it
  // are fragments that read on from other words.
  return FillText(QUILLET_TEXT("GameModMessages", "There is no game folder %1."), folder);
}
inline std::string GameFileMissing(std::string_view path) {
  return FillText(QUILLET_TEXT("GameModMessages", "the game folder has no file %1"), path);
}
inline std::string GameFileNotRegular(std::string_view path) {
  return FillText(QUILLET_TEXT("GameModMessages", "%1 is not a file but a folder or a device"), path);
}
inline std::string GameFileTwice(std::string_view path, std::string_view pack) {
  // An empty pack means that the file itself is the duplicate. With a pack, only the pair of file
  // and pack must be unique: cars.bin may be named with packs A and B, but not with A twice.
  if (pack.empty()) {
    return FillText(QUILLET_TEXT("GameModMessages", "the mod names %1 twice: each file once"), path);
  }
  // The places follow the order of the arguments, not of the words: path is %1 although %2 is read
  // first. Swapping the arguments to match the sentence would name the pack as the file.
  return FillText(
      QUILLET_TEXT("GameModMessages", "the mod names pack %2 of %1 twice: each pack of a file once"), path,
      pack);
}
inline std::string GamePackMissing(std::string_view path, std::string_view pack) {
  return FillText(QUILLET_TEXT("GameModMessages", "%1 holds no pack %2"), path, pack);
}
inline std::string GamePackNotNamed(std::string_view path, std::int64_t packs) {
  // packs goes before path because it is the count for %n, the reverse of the parameters' order.
  return FillText(
      QUILLET_TEXT_N("GameModMessages", "%1 holds %n texture packs, and the mod names none of them",
                     "%1 holds %n texture pack, and the mod names none of them"),
      packs, path);
}
// A heading of the lines of one pack of a file.
inline std::string GameFilePackHeading(std::string_view path, std::string_view pack) {
  return FillText(QUILLET_TEXT("GameModMessages", "%1, pack %2"), path, pack);
}
// apply and the window's Apply Mod with a mod of several files.
inline std::string GameModFileNotFound(std::string_view mod, std::int64_t files, std::string_view pack,
                                       bool several) {
  // ModFileFor passes true when two or more files of the mod fit the open pack, and false when
  // none does. files counts the whole mod, not the fitting ones: with 2 of 5 files fitting, the
  // text says 5.
  if (several) {
    return FillText(
        QUILLET_TEXT_N("GameModMessages",
                       "%1 changes %n files of a game folder, and more than one of them is %2: install it "
                       "into the game folder instead.",
                       "%1 changes %n file of a game folder, and more than one of them is %2: install it "
                       "into the game folder instead."),
        files, mod, pack);
  }
  // The two forms differ in more than the noun, "none of them is" against "it is not", so
  // rewording one means rewording the other.
  return FillText(QUILLET_TEXT_N("GameModMessages",
                                 "%1 changes %n files of a game folder, and none of them is %2: install it "
                                 "into the game folder instead.",
                                 "%1 changes %n file of a game folder, and it is not %2: install it into the "
                                 "game folder instead."),
                  files, mod, pack);
}

// ---- Making a mod of a game folder -----------------------------------------
inline std::string GameCompared(std::string_view path, std::int64_t changes) {
  // With data/cars.bin and a single change the line reads "compared data/cars.bin: 1 change".
  return FillText(QUILLET_TEXT_N("GameModMessages", "compared %1: %n changes", "compared %1: %n change"),
                  changes, path);
}
inline std::string GameComparedPack(std::string_view path, std::string_view pack, std::int64_t changes) {
  return FillText(QUILLET_TEXT_N("GameModMessages", "compared %1, pack %2: %n changes",
                                 "compared %1, pack %2: %n change"),
                  changes, path, pack);
}
inline std::string GameIgnoredNoPack(std::string_view path) {
  // Two blanks after "ignored" bring the path to the tenth column, where it also starts after
  // "compared ". Another verb needs its blanks counted again.
  return FillText(QUILLET_TEXT("GameModMessages", "ignored  %1: it differs, but holds no texture pack"),
                  path);
}
inline std::string GameFileOnlyIn(std::string_view path, std::string_view folder) {
  return FillText(QUILLET_TEXT("GameModMessages",
                               "ignored  %1: only in %2 (a mod changes files, it adds or removes none)"),
                  path, folder);
}
inline std::string GamePackOnlyIn(std::string_view path, std::string_view pack, std::string_view folder) {
  return FillText(QUILLET_TEXT("GameModMessages", "ignored  %1, pack %2: only in %3"), path, pack, folder);
}
inline std::string GameModWritten(std::int64_t changes, std::int64_t files, std::string_view folder) {
  // folder fills %1 and the phrase from FileCount fills %2, which is not the order of the
  // parameters. For 5 changes in 1 file and the folder out, the text is "Wrote a mod of 5 changes
  // in 1 file into out."
  return FillText(QUILLET_TEXT_N("GameModMessages", "Wrote a mod of %n changes in %2 into %1.",
                                 "Wrote a mod of %n change in %2 into %1."),
                  changes, folder, FileCount(files));
}
inline std::string GameSameFiles(std::int64_t files) {
  return FillText(QUILLET_TEXT_N("GameModMessages", "%n files are the same in both folders.",
                                 "%n file is the same in both folders."),
                  files);
}
inline std::string GameNoDifference(std::string_view original, std::string_view changed) {
  // Speaks of texture packs rather than files, so it holds even where files differ in other ways,
  // which GameIgnoredNoPack reports.
  return FillText(
      QUILLET_TEXT("GameModMessages", "No mod was written: no texture pack differs between %1 and %2."),
      original, changed);
}

// ---- Installing and uninstalling ---------------------------------------------
inline std::string InstallNeedsGameMod(std::string_view mod) {
  // The format numbers 1 and 2 are part of the text, so they must be kept in step with the formats
  // of mod.json.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "%1 is a mod of one pack (mod.json format 1), which is applied to a pack file; "
                   "a mod installed into a game folder names its files (format 2)."),
      mod);
}
inline std::string ModInstalledAlready(std::string_view mod) {
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "%1 is installed in this game folder already: uninstall it first to install it "
                   "again."),
      mod);
}
inline std::string ModNotInstalled(std::string_view mod, std::string_view game) {
  return FillText(QUILLET_TEXT("GameModMessages", "No mod %1 is installed in %2."), mod, game);
}
inline std::string GameFileInTheWay(std::string_view path) {
  // True only if it is given before the first write of a step.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "Nothing was written: %1 is in the way, where the new or old contents of a file "
                   "go while it is replaced."),
      path);
}
// After the line of a texture changed since: the installed mod that did.
inline std::string ChangedByInstalledMod(std::string_view mod) {
  return FillText(QUILLET_TEXT("GameModMessages", "changed by %1, which is installed"), mod);
}
inline std::string ChangedByLaterMod(std::string_view mod) {
  // Says the order as well, unlike ChangedByInstalledMod: a later mod lies on top of the one being
  // looked at.
  return FillText(QUILLET_TEXT("GameModMessages", "changed by %1, installed later"), mod);
}
inline std::string InstallDryRun(std::string_view mod, std::int64_t changes, std::int64_t files) {
  // Zero changes gets a sentence of its own, in which files plays no part. With 4 changes in 2
  // files the other text ends "would make 4 changes in 2 files; nothing was written."
  if (changes == 0) {
    return FillText(
        QUILLET_TEXT("GameModMessages", "Dry run: installing %1 would change nothing; nothing was written."),
        mod);
  }
  return FillText(QUILLET_TEXT_N("GameModMessages",
                                 "Dry run: installing %1 would make %n changes in %2; nothing was written.",
                                 "Dry run: installing %1 would make %n change in %2; nothing was written."),
                  changes, mod, FileCount(files));
}
inline std::string InstallNothing(std::string_view mod) {
  // The counterpart of the zero case of InstallDryRun, for an install that was not a dry run.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "Nothing to install: every change of %1 is in the game folder already; nothing "
                   "was written."),
      mod);
}
inline std::string Installed(std::string_view mod, std::int64_t changes, std::int64_t files) {
  // There is no branch for zero here: with 0 changes the text would still claim an install, so
  // InstallNothing is the one to use then.
  return FillText(
      QUILLET_TEXT_N("GameModMessages", "Installed %1: %n changes in %2.", "Installed %1: %n change in %2."),
      changes, mod, FileCount(files));
}
inline std::string UninstallDryRun(std::string_view mod, std::int64_t changes, std::int64_t files) {
  // Unlike InstallDryRun this has no text for zero changes; 0 fills %n like any other number.
  return FillText(
      QUILLET_TEXT_N("GameModMessages",
                     "Dry run: uninstalling %1 would take back %n changes in %2; nothing was written.",
                     "Dry run: uninstalling %1 would take back %n change in %2; nothing was written."),
      changes, mod, FileCount(files));
}
inline std::string Uninstalled(std::string_view mod, std::int64_t changes, std::int64_t files) {
  return FillText(QUILLET_TEXT_N("GameModMessages", "Uninstalled %1: %n changes taken back in %2.",
                                 "Uninstalled %1: %n change taken back in %2."),
                  changes, mod, FileCount(files));
}
inline std::string GameStepFailed(std::string_view reason) {
  // reason ends the line and no full stop is added after it. The text holds only while no file has
  // been replaced, or once all are back; GameStepLeftForNext is for a step left half done.
  return FillText(QUILLET_TEXT("GameModMessages", "Nothing was changed: %1"), reason);
}
inline std::string GameStepLeftForNext(std::string_view reason) {
  // Here reason stands in brackets in the middle of the sentence, so one that ends in a full stop
  // would read badly.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "The files could not all be replaced (%1): the next command on the game folder "
                   "finishes or rolls back what was begun."),
      reason);
}
inline std::string GameStepStopped() {
  return FillText(QUILLET_TEXT("GameModMessages",
                               "Stopped in the middle, as a power failure would stop it: the next command on "
                               "the game folder finishes or rolls back what was begun."));
}

// ---- Journals, and what a stop left in the middle --------------------------
inline std::string NewerJournal() {
  // The 1 is written into the text and not taken from a constant, so a new journal format means
  // changing this sentence too.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "this journal.json is of another format than 1, the one this version of Quillet reads"));
}
inline std::string JournalUnreadable(std::string_view journal, std::string_view reason) {
  return FillText(QUILLET_TEXT("GameModMessages", "The journal %1 cannot be read: %2"), journal, reason);
}
inline std::string InstallNeverBegan(std::string_view folder) {
  // The earliest of the stops. %1 is a folder here, while the texts that follow take the mod.
  return FillText(QUILLET_TEXT("GameModMessages",
                               "The install of %1 was stopped before it began; rolled back: no file was "
                               "changed."),
                  folder);
}
inline std::string InstallRolledBack(std::string_view mod) {
  // An install stopped before any replacement goes back with this text. One stopped midway goes
  // forward with InstallFinished, or back with InstallRolledBackChanged when a file was changed
  // since. StepStuck is for when both ways would undo another program's change.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "The install of %1 was stopped before it replaced any file; rolled back: every "
                   "file is as it was."),
      mod);
}
inline std::string InstallFinished(std::string_view mod) {
  // %1 stands twice in the template and both places are filled from the single mod argument.
  return FillText(QUILLET_TEXT("GameModMessages",
                               "The install of %1 was stopped while it replaced the files; finished: %1 is "
                               "installed."),
                  mod);
}
inline std::string InstallRolledBackChanged(std::string_view mod, std::string_view file) {
  // The promise is narrower than that of InstallRolledBack: it covers the files the install
  // replaced, since something else changed %2.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "The install of %1 was stopped while it replaced the files, and %2 was changed "
                   "since; rolled back: every file the install replaced is as it was."),
      mod, file);
}
inline std::string UninstallRolledBack(std::string_view mod) {
  // Rolling back an uninstall leaves the mod installed, the opposite of rolling back an install,
  // so the two need texts of their own.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "Uninstalling %1 was stopped before it replaced any file; rolled back: %1 stays "
                   "installed."),
      mod);
}
inline std::string UninstallFinished(std::string_view mod) {
  return FillText(QUILLET_TEXT("GameModMessages",
                               "Uninstalling %1 was stopped while it replaced the files; finished: %1 is "
                               "uninstalled."),
                  mod);
}
inline std::string UninstallRolledBackChanged(std::string_view mod, std::string_view file) {
  return FillText(QUILLET_TEXT("GameModMessages",
                               "Uninstalling %1 was stopped while it replaced the files, and %2 was changed "
                               "since; rolled back: %1 stays installed."),
                  mod, file);
}
inline std::string UninstallEndFinished(std::string_view mod) {
  // The last point at which an uninstall can stop: only the journal was still to go, so the one
  // way on is to finish.
  return FillText(QUILLET_TEXT("GameModMessages",
                               "Uninstalling %1 was stopped as it removed its journal; finished: %1 is "
                               "uninstalled."),
                  mod);
}
inline std::string StepStuck(std::string_view mod, std::string_view file, bool install) {
  // Only the opening depends on install. The explanation and the advice are the same in both
  // texts, so a change to one belongs in the other.
  if (install) {
    return FillText(
        QUILLET_TEXT("GameModMessages",
                     "The install of %1 was stopped while it replaced the files, and %2 was changed "
                     "since by another program: finishing or rolling back would undo that change, "
                     "so nothing was done. Put %2 back as it was, and run the command again."),
        mod, file);
  }
  return FillText(QUILLET_TEXT("GameModMessages",
                               "Uninstalling %1 was stopped while it replaced the files, and %2 was changed "
                               "since by another program: finishing or rolling back would undo that change, "
                               "so nothing was done. Put %2 back as it was, and run the command again."),
                  mod, file);
}

// ---- The installed mods ----------------------------------------------------
inline std::string NoModsInstalled(std::string_view game) {
  return FillText(QUILLET_TEXT("GameModMessages", "No mods are installed in %1."), game);
}
inline std::string InstalledHeading(std::int64_t order, std::string_view mod, std::int64_t changes,
                                    std::int64_t files) {
  // changes comes first as the count, then order as %1. Order 2, mod Night, 1 change and 3 files
  // give "2. Night: 1 change in 3 files".
  return FillText(QUILLET_TEXT_N("GameModMessages", "%1. %2: %n changes in %3", "%1. %2: %n change in %3"),
                  changes, order, mod, FileCount(files));
}
inline std::string InstalledHeadingBy(std::int64_t order, std::string_view mod, std::string_view author,
                                      std::int64_t changes, std::int64_t files) {
  // The author takes %3 and moves the phrase from FileCount to %4. With an empty author the line
  // would read "by :", so InstalledHeading is the one for a mod without an author.
  return FillText(
      QUILLET_TEXT_N("GameModMessages", "%1. %2, by %3: %n changes in %4", "%1. %2, by %3: %n change in %4"),
      changes, order, mod, author, FileCount(files));
}
inline std::string InstalledReplaced(std::string_view texture, std::uint32_t hash) {
  // The verbs of these lines are padded with blanks to nine columns so that the names line up:
  // "replaced" takes one, "removed" and "renamed" two, "added" four and "set" six.
  return FillText(QUILLET_TEXT("GameModMessages", "replaced %1 (%2)"), texture, HashText(hash));
}
inline std::string InstalledAdded(std::string_view texture, std::uint32_t hash) {
  return FillText(QUILLET_TEXT("GameModMessages", "added    %1 (%2)"), texture, HashText(hash));
}
inline std::string InstalledRemoved(std::string_view texture, std::uint32_t hash) {
  return FillText(QUILLET_TEXT("GameModMessages", "removed  %1 (%2)"), texture, HashText(hash));
}
inline std::string InstalledRenamed(std::string_view before, std::uint32_t beforeHash, std::string_view after,
                                    std::uint32_t afterHash) {
  // The old name and hash fill %1 and %2, the new ones %3 and %4. Both pairs have the same types,
  // so the compiler does not notice when they are swapped.
  return FillText(QUILLET_TEXT("GameModMessages", "renamed  %1 (%2) to %3 (%4)"), before,
                  HashText(beforeHash), after, HashText(afterHash));
}
inline std::string InstalledSetInfo() {
  return FillText(QUILLET_TEXT("GameModMessages", "set      the pack's own fields"));
}
inline std::string ConflictsWithLater(std::string_view mods) {
  // The later mod lies on top, so it has to go first: until then the shared textures hold its
  // contents and not those of the mod listed here.
  return FillText(
      QUILLET_TEXT("GameModMessages",
                   "conflicts with %1, installed later, which changed the same textures: uninstall "
                   "that first"),
      mods);
}
inline std::string ConflictsWithEarlier(std::string_view mods) {
  // The other side of the same pair. If B changed textures of the earlier A, A is listed with
  // ConflictsWithLater and B with this line, which asks for nothing to be uninstalled first.
  return FillText(
      QUILLET_TEXT("GameModMessages", "conflicts with %1, installed earlier, whose textures it changed"),
      mods);
}

}  // namespace quillet::msg
