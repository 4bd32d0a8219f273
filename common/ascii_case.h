#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// The case of ASCII letters, and of nothing else, the same in every locale:
// how names, identifiers, file names and extensions are compared. (The C
// library's tolower follows the locale, which the desktop programs take from
// the user's environment: in a Turkish one 'I' lowers to a letter outside
// ASCII, and in a one-byte code page the bytes of UTF-8 letters change too.)
namespace quillet {

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

// Whether the two are the same but for the case of ASCII letters.
inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace quillet
