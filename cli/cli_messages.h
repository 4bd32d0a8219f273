#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The command line's own texts.
namespace quillet::msg {

// The command line's block command.
inline std::string BlockOfUnknownKind(std::string_view in, std::string_view out) {
  return "Warning: " + std::string(in) + " is not a block of a known kind (VRAK, HUFF or RAWW); " +
         std::string(out) + " is written empty.";
}
inline std::string BlockDamaged(std::string_view in) {
  return "The block in " + std::string(in) + " is damaged and cannot be decoded.";
}
inline constexpr std::string_view kImportAllNotSaved =
    "Nothing was saved: not every matched file could be imported. (--keep-going saves what was imported.)";
// Under info's list where a texture is marked.
inline constexpr std::string_view kHashNotOfName =
    "* The hash is not the hash of the name, as the pack's other textures' are: renamed, or named otherwise.";

// The lines of list edits, before ", saved as OUT".
inline std::string MovedFrom(std::string_view texture, std::int64_t from) {
  return std::string(texture) + " moved from texture " + std::to_string(from);
}
inline std::string AtItsPlaceAlready(std::string_view texture) {
  return std::string(texture) + " is at that place already: nothing moved";
}
inline std::string AddedFrom(std::string_view texture, std::string_view picture) {
  return std::string(texture) + " added from " + std::string(picture);
}
inline std::string AddedLike(std::string_view texture, std::string_view picture, std::string_view format,
                             std::string_view like) {
  return std::string(texture) + " added from " + std::string(picture) + " as " + std::string(format) +
         ", the format of " + std::string(like) + " (--like)";
}
}  // namespace quillet::msg
