#include "commands/textures/safe_file_name.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace quillet {
namespace {

constexpr std::string_view kForbidden = "<>:\"/\\|?*";

// Names that Windows takes for devices, whatever extension follows them.
constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};

bool IsUnsafeByte(unsigned char c) { return c < 0x20 || c == 0x7F || kForbidden.find(c) != kForbidden.npos; }

// Whether Windows would open a device instead of a file of this name: the
// part before the first dot, without trailing blanks, is a device name.
bool IsDeviceName(std::string_view name) {
  std::string stem(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
  const std::string_view prefix = std::string_view(stem).substr(0, 3);
  return stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9' &&
         std::find(kNumberedDevices.begin(), kNumberedDevices.end(), prefix) != kNumberedDevices.end();
}

}  // namespace

std::string SafeFileNamePart(std::string_view utf8Name) {
  std::string name(utf8Name);
  std::replace_if(
      name.begin(), name.end(), [](char c) { return IsUnsafeByte(static_cast<unsigned char>(c)); }, '_');
  // "." and ".." name folders; trailing dots and blanks vanish on Windows.
  for (auto it = name.rbegin(); it != name.rend() && (*it == '.' || *it == ' '); ++it) *it = '_';
  if (IsDeviceName(name)) name.insert(0, 1, '_');
  return name;
}

std::string TextureFileStem(std::string_view utf8Name, std::uint32_t hash) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(hash));
  return SafeFileNamePart(utf8Name) + " (" + hex + ")";
}

}  // namespace quillet
