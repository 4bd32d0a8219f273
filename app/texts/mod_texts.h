#pragma once

#include <string_view>

#include "commands/texts/text_template.h"

// The desktop program's texts for mods.
namespace quillet::app::text {

inline constexpr TextTemplate kFileApplyMod = QUILLET_TEXT("Mods", "Apply &Mod...");
inline constexpr TextTemplate kTextureMakeMod = QUILLET_TEXT("Mods", "Ma&ke Mod from Changes...");
inline constexpr TextTemplate kApplyModTitle = QUILLET_TEXT("Mods", "Apply Mod");
// The mod's name in %1, its author's in %2.
inline constexpr TextTemplate kModByAuthor = QUILLET_TEXT("ApplyMod", "%1 \xE2\x80\x94 %2");
inline constexpr TextTemplate kApplyModButton = QUILLET_TEXT("Mods", "Apply");
inline constexpr TextTemplate kApplyModForce =
    QUILLET_TEXT("Mods", "Also change textures that were changed since the mod was made");
inline constexpr TextTemplate kChooseModFolder = QUILLET_TEXT("Mods", "Choose the mod's folder");
inline constexpr TextTemplate kChooseNewModFolder =
    QUILLET_TEXT("Mods", "Choose a new, empty folder for the mod");
inline constexpr TextTemplate kMakeModTitle = QUILLET_TEXT("Mods", "Make Mod from Changes");
inline constexpr TextTemplate kModOriginalLabel = QUILLET_TEXT("Mods", "Original pack:");
inline constexpr TextTemplate kModNameLabel = QUILLET_TEXT("Mods", "Name:");
inline constexpr TextTemplate kModAuthorLabel = QUILLET_TEXT("Mods", "Author:");
inline constexpr TextTemplate kModDescriptionLabel = QUILLET_TEXT("Mods", "Description:");
// The second of the dialog's two Browse buttons, beside the folder: a key of
// its own.
inline constexpr TextTemplate kModBrowseFolder = QUILLET_TEXT("Mods", "Br&owse...");
inline constexpr TextTemplate kModFolderLabel = QUILLET_TEXT("Mods", "Folder:");
// The path typed or chosen for the original pack, where no file is.
inline constexpr TextTemplate kModOriginalNotFound = QUILLET_TEXT(
    "MakeMod", "There is no file %1: choose the original pack with Browse..., or type where it is.");

// Tools > Game Folder Mods...: the mods installed into a game folder.
inline constexpr TextTemplate kToolGameMods = QUILLET_TEXT("GameMods", "Game Folder &Mods...");
inline constexpr TextTemplate kGameModsTitle = QUILLET_TEXT("GameMods", "Game Folder Mods");
inline constexpr TextTemplate kGameFolderLabel = QUILLET_TEXT("GameMods", "Game folder:");
// An installed mod in the list: its place in the order (%1) and its name.
inline constexpr TextTemplate kGameModsItem = QUILLET_TEXT("GameMods", "%1. %2");
inline constexpr TextTemplate kGameModsInstall = QUILLET_TEXT("GameMods", "&Install...");
inline constexpr TextTemplate kGameModsUninstall = QUILLET_TEXT("GameMods", "&Uninstall");
inline constexpr TextTemplate kGameModsHint =
    QUILLET_TEXT("GameMods",
                 "Choose the game folder: its installed mods are listed here, in the order they "
                 "were installed.");
inline constexpr TextTemplate kChooseGameFolder = QUILLET_TEXT("GameMods", "Choose the game folder");
inline constexpr TextTemplate kChooseGameMod =
    QUILLET_TEXT("GameMods", "Choose the folder of the mod to install");
// The checks before an install or uninstall writes anything.
inline constexpr TextTemplate kInstallModTitle = QUILLET_TEXT("GameMods", "Install Mod");
inline constexpr TextTemplate kInstallModButton = QUILLET_TEXT("GameMods", "Install");
inline constexpr TextTemplate kUninstallModTitle = QUILLET_TEXT("GameMods", "Uninstall Mod");
inline constexpr TextTemplate kUninstallModButton = QUILLET_TEXT("GameMods", "Uninstall");
inline constexpr TextTemplate kInstallForce =
    QUILLET_TEXT("GameMods", "Also change textures that were changed since the mod was made");
// The checks' last line where only textures changed since stand in the way.
inline constexpr TextTemplate kGameModNeedsBox =
    QUILLET_TEXT("GameMods",
                 "Nothing is written yet: textures were changed since. Tick the box below to "
                 "change them all the same.");
inline constexpr TextTemplate kUninstallForce =
    QUILLET_TEXT("GameMods", "Also put back textures that mods installed later changed");

}  // namespace quillet::app::text
