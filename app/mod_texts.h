#pragma once

#include <string_view>

#include "commands/text_template.h"

// The desktop program's texts for mods.
namespace quillet::app::text {

inline constexpr std::string_view kFileApplyMod = "Apply &Mod...";
inline constexpr std::string_view kTextureMakeMod = "Ma&ke Mod from Changes...";
inline constexpr std::string_view kApplyModTitle = "Apply Mod";
// The mod's name in %1, its author's in %2.
inline constexpr TextTemplate kModByAuthor = QUILLET_TEXT("ApplyMod", "%1 \xE2\x80\x94 %2");
inline constexpr std::string_view kApplyModButton = "Apply";
inline constexpr std::string_view kApplyModForce =
    "Also change textures that were changed since the mod was made";
inline constexpr std::string_view kChooseModFolder = "Choose the mod's folder";
inline constexpr std::string_view kChooseNewModFolder = "Choose a new, empty folder for the mod";
inline constexpr std::string_view kMakeModTitle = "Make Mod from Changes";
inline constexpr std::string_view kModOriginalLabel = "Original pack:";
inline constexpr std::string_view kModNameLabel = "Name:";
inline constexpr std::string_view kModAuthorLabel = "Author:";
inline constexpr std::string_view kModDescriptionLabel = "Description:";
inline constexpr std::string_view kModFolderLabel = "Folder:";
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
    QUILLET_TEXT("GameMods", "Choose the game folder: its installed mods are listed here, in the order they "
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
