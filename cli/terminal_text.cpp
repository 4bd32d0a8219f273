/*
 * Both functions copy the text in one pass over its bytes, treating a C1 control, two bytes in
 * UTF-8, as one character.
 */
#include "cli/terminal_text.h"

#include <cstdio>

namespace quillet::cli {

std::string Printable(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // C2 85 is U+0085 and gives one '?'; C2 A0 is no control and is copied.
    const bool c1 = byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
    if (byte < 0x20 || byte == 0x7F || c1) {
      out += '?';
      if (c1) ++i;
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    unsigned control = 0x100;  // none
    if (byte < 0x20 || byte == 0x7F) control = byte;
    if (byte == 0xC2 && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next >= 0x80 && next < 0xA0) control = next;
    }
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (control == '\n') {
      out += "\\n";
    } else if (control == '\t') {
      out += "\\t";
    } else if (control != 0x100) {
      // Holds six characters and the terminating null, since control is below 0xA0 here.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", control);
      out += escaped;
      if (control >= 0x80) ++i;  // both bytes of the C1 character
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out + "\"";
}

}  // namespace quillet::cli
