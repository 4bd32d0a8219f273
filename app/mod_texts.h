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

}  // namespace quillet::app::text
