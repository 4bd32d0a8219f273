#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// A file name made from a texture name, safe to create inside a chosen folder
// on Windows and Linux: path separators, the characters Windows forbids in
// names (<>:"/\|?*), control characters, a name made only of dots, and dots
// or blanks at the end are replaced by '_', and a name that Windows would take
// for a device (CON, NUL.txt, com1 .x) gets a '_' in front. Everything else
// (letters of any script, digits, blanks, '_', '-', '.') stays as it is.
std::string SafeFileNamePart(std::string_view utf8Name);

// "SKY (FF)": a texture's file name without extension, as Export All writes
// it: its name made safe, and its hash in uppercase hex without leading zeros.
std::string TextureFileStem(std::string_view utf8Name, std::uint32_t hash);

}  // namespace quillet
