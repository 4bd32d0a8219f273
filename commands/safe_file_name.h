#pragma once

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

}  // namespace quillet
