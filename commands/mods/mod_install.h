#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/mods/mod_file.h"
#include "commands/session/session.h"

// Mods installed into a game folder and taken back, all or nothing: each
// changed file is written beside its target and then takes its place, and a
// journal in GAME/.quillet/mods/NAME/ keeps the mod, what it replaced and
// where the command stands, so that a stop in the middle (a crash, a power
// failure) is finished or rolled back by the next command on that folder
// (mod_journal.h says how). Every command here does that first, and says so
// in its `recovered` lines.
namespace quillet {

struct GameModOptions {
  bool force = false;   // changes textures changed by something else since, too
  bool dryRun = false;  // checks and says what it would do; writes nothing
  // A seam for tests: asked once the new files are written, before the step
  // is committed (with 0), and after each file replaced (with their count so
  // far); false stops the command there as a power failure would, leaving
  // the rest to the next command on the folder.
  std::function<bool(std::int32_t replaced)> goOn;
};

// What an install or uninstall did or would do.
struct GameModReport {
  Outcome outcome = Outcome::kDone;
  // What the command found stopped in the middle and finished or rolled back.
  std::vector<Text> recovered;
  // Each file's heading and its changes' lines, as apply prints them.
  std::vector<Text> lines;
  std::vector<Text> warnings;  // of another platform, say
  // The last line: what was done (or would be); or why nothing was.
  Text message;
  // Refused only for textures changed since, which `force` changes too.
  bool needsForce = false;
  // Uninstall refused for textures that mods installed later changed: their
  // names, to be uninstalled first.
  std::vector<std::string> laterMods;
  std::int64_t changes = 0;  // made, or in a dry run to be made

  bool Done() const { return outcome == Outcome::kDone; }
};

// Checks every change of every file of the mod in `modFolder` (a mod of a
// game folder, format 2) against the game folder and, unless a dry run,
// installs them all, or none where one cannot be made. Throws nothing; the
// report says what happened.
GameModReport InstallMod(const std::filesystem::path& game, const std::filesystem::path& modFolder,
                         const GameModOptions& options);

// Takes the installed mod named `name` (its name or its journal folder's,
// ignoring case) back from the game folder: the textures it replaced go
// back, every other mod's changes stay. Refused where a mod installed later
// changed one of its textures, unless forced.
GameModReport UninstallMod(const std::filesystem::path& game, const std::string& name,
                           const GameModOptions& options);

// One texture or pack's fields that an installed mod changed.
struct InstalledChange {
  std::string file;  // its path in the game folder
  std::optional<std::string> pack;
  Text line;  // "replaced SKY (0x22220001)"
  // The hashes it goes by before and after the mod (a rename has two);
  // nothing for the pack's own fields.
  std::vector<std::uint32_t> hashes;
};

struct InstalledMod {
  std::string folder;  // its journal's folder in GAME/.quillet/mods
  std::string name;
  std::string author;
  std::string description;
  std::int64_t order = 0;  // 1 for the first installed
  std::vector<InstalledChange> changes;
  // Mods that change the same textures: those installed earlier, whose
  // textures it changed, and those installed later, which must be
  // uninstalled before it.
  std::vector<std::string> earlierConflicts;
  std::vector<std::string> laterConflicts;
};

struct InstalledMods {
  std::vector<Text> recovered;
  std::vector<InstalledMod> mods;  // in the order they were installed
  Text failure;                    // the folder could not be read, or recovered
};

InstalledMods ListInstalledMods(const std::filesystem::path& game);

// The lines `mods` prints of an installed mod: its name, its files and
// textures, and what it would conflict with.
std::vector<Text> InstalledModLines(const InstalledMod& mod);

}  // namespace quillet
