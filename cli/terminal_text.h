#pragma once

#include <string>

// Texts from a pack as the command line prints them.
namespace quillet::cli {

// A name for the terminal: control characters (C0, DEL and C1), which could
// move the cursor or end the line, are shown as '?'.
std::string Printable(const std::string& utf8);

// A JSON string of the text: quotes, backslashes and control characters (C0,
// DEL and C1) escaped; the text is valid UTF-8 already.
std::string JsonString(const std::string& utf8);

}  // namespace quillet::cli
