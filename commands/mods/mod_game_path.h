#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "commands/texts/text_template.h"

// The paths of a game folder's files that a mod names: relative to the game
// folder, its folders parted by '/', and held inside it on Windows and Linux
// alike, so that a mod never reaches a file outside the folder.
namespace quillet {

// A game folder's mods cannot be installed, taken back or listed; the
// message names the file or mod and says why.
class GameModError : public TextError {
 public:
  using TextError::TextError;
};

// The folder of a game folder that holds the journals of its mods.
inline constexpr std::string_view kGameModsFolder = ".quillet";

// Why a mod may not name `path`, or nothing where it may: each of its parts
// must be a name that stays a file or folder of its own on both systems (no
// empty part, "." or "..", no drive letter, backslash or other character
// Windows forbids in names, no control character, no name Windows takes for
// a device, nor one ending in a dot or blank), and it may not lead into the
// folder of the journals.
std::optional<Text> GamePathRefusal(std::string_view path);

// The file `path` names inside the game folder `game`, with every symbolic
// link on the way followed: it must be a regular file that stays inside the
// game folder (and outside its journals). Throws GameModError naming the path.
std::filesystem::path GameFileTarget(const std::filesystem::path& game, std::string_view path);

// A relative path as a mod writes it: the parts of `relative` parted by '/'.
std::string GamePathText(const std::filesystem::path& relative);

}  // namespace quillet
