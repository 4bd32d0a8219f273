#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "pack/tpk_file.h"

// The rules of a texture's name, and the hash the games are believed to derive
// from it.
namespace quillet {

// Why a name cannot be a texture's.
enum class NameRefusal {
  kEmpty,
  kTooLong,           // more than 23 bytes: the 24-byte field keeps its terminating zero
  kNotWindows1252,    // a character the field's code page cannot hold, or a zero byte
  kControlCharacter,  // a tab, a line break or another control character
};

// Nothing when `utf8Name` may be a texture's name.
std::optional<NameRefusal> CheckTextureName(std::string_view utf8Name);

// From 0xFFFFFFFF, h = h x 33 + b for each byte b of the name as the pack
// stores it (Windows-1252), wrapping at 32 bits. No game data confirms this
// formula: a pack's own textures must (PackConfirmsNameHash) before it is used
// for a new name.
std::uint32_t NameHash(std::string_view utf8Name);

// Whether most of the pack's textures (more than half) have the hash of their
// name.
bool PackConfirmsNameHash(const CTpkFile& pack);

}  // namespace quillet
