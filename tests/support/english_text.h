#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/texts/text_template.h"

// Tests compare the commands' texts by their English, as the command line
// shows them, and print them so.
namespace quillet {

inline bool operator==(const Text& text, std::string_view english) { return text.English() == english; }
inline void PrintTo(const Text& text, std::ostream* out) { *out << '"' << text.English() << '"'; }
inline std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.English(); }
inline std::string English(const Text& text) { return text.English(); }
inline std::vector<std::string> English(const std::vector<Text>& texts) {
  std::vector<std::string> english;
  for (const Text& text : texts) english.push_back(text.English());
  return english;
}
// Expected lines built of texts and English around them.
inline std::string operator+(std::string_view lead, const Text& text) {
  return std::string(lead) + text.English();
}
inline std::string operator+(const Text& text, std::string_view tail) {
  return text.English() + std::string(tail);
}
// The command line's own texts are English only.
inline std::string English(std::string_view text) { return std::string(text); }

}  // namespace quillet
