#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commands/mods/mod_file.h"
#include "commands/mods/mod_install.h"
#include "commands/mods/mod_journal.h"

// The mods installed in a game folder, as their journals record them.
namespace quillet {

struct InstalledJournal {
  std::string folder;  // its folder's name in GAME/.quillet/mods
  std::filesystem::path path;
  Journal journal;
  // What puts back what it replaced (read only where asked for).
  Mod undo;
};

// Every installed mod's journal, in the order they were installed. Throws
// GameModError naming a journal that cannot be read.
std::vector<InstalledJournal> InstalledJournals(const std::filesystem::path& game, bool withUndo);

// The mods as `mods` shows them, with the conflicts between them: textures
// (or a pack's own fields) that two of them change.
std::vector<InstalledMod> DescribeInstalled(const std::vector<InstalledJournal>& journals);

// Those of `mods` that changed the texture of `hash` in the pack of `file`
// (by its identifier where it holds several): their names.
std::vector<std::string> ModsChanging(const std::vector<InstalledMod>& mods, std::string_view file,
                                      const std::optional<std::string>& pack, std::uint32_t hash);

}  // namespace quillet
