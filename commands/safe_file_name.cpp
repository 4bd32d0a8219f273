#include "commands/safe_file_name.h"

#include <algorithm>

namespace quillet {
namespace {

constexpr std::string_view kForbidden = "<>:\"/\\|?*";

bool IsUnsafeByte(unsigned char c) { return c < 0x20 || c == 0x7F || kForbidden.find(c) != kForbidden.npos; }

}  // namespace

std::string SafeFileNamePart(std::string_view utf8Name) {
  std::string name(utf8Name);
  std::replace_if(name.begin(), name.end(), [](char c) { return IsUnsafeByte(static_cast<unsigned char>(c)); },
                  '_');
  // "." and ".." name folders; trailing dots and blanks vanish on Windows.
  for (auto it = name.rbegin(); it != name.rend() && (*it == '.' || *it == ' '); ++it) *it = '_';
  return name;
}

}  // namespace quillet
