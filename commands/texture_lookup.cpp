/*
 * Resolves what the user wrote for a texture to its 0-based index, or to a text that says why
 * there is none. FindTextureByArgument picks the reading by shape: digits alone are an index, 0x
 * with eight hexadecimal digits a hash, anything else a name.
 */
#include "commands/texture_lookup.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "common/messages.h"
#include "pack/tpk_file.h"

namespace quillet {
namespace {

// Bytes outside A to Z pass unchanged, so letters beyond ASCII must match exactly.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

bool IsHexArgument(std::string_view argument) {
  // The length is tested first, which makes the two subscripts valid; "0xFF" fails it and is
  // looked up as a name.
  return argument.size() == 10 && argument[0] == '0' && (argument[1] == 'x' || argument[1] == 'X') &&
         ParseHexDigits(argument.substr(2)).has_value();
}

}  // namespace

bool IsIndexArgument(std::string_view argument) {
  return !argument.empty() && std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::uint32_t> ParseHexDigits(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // from_chars stops at the first character it cannot use, so "12G4" parses as 12 and is rejected
  // by the end test.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

TextureLookup FindTextureByName(const CTpkFile& file, std::string_view name) {
  std::vector<std::int32_t> found;
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    if (SameNameIgnoringCase(file.GetTexture(i).TexName, name)) found.push_back(i);
  }
  if (found.size() == 1) return {found[0], {}};
  if (found.empty()) return {std::nullopt, msg::NoTextureNamed(name)};
  std::string indexes;
  for (const std::int32_t index : found) indexes += (indexes.empty() ? "" : ", ") + std::to_string(index);
  return {std::nullopt, msg::TextureNameShared(name, indexes), true};
}

TextureLookup FindTextureByHash(const CTpkFile& file, std::uint32_t hash, std::string_view written) {
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    // The lowest index wins where textures share a hash.
    if (static_cast<std::uint32_t>(file.GetTexture(i).Hash) == hash) return {i, {}};
  }
  return {std::nullopt, msg::NoTextureWithHash(written)};
}

TextureLookup FindTextureByArgument(const CTpkFile& file, std::string_view argument) {
  if (IsIndexArgument(argument)) {
    std::int64_t index = -1;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), index);
    // A number too large for 64 bits fails to parse and ends like an index past the last texture;
    // neither is tried as a name. The bound also makes the narrowing cast exact.
    if (error == std::errc() && end == argument.data() + argument.size() && index < file.TextureCount()) {
      return {static_cast<std::int32_t>(index), {}};
    }
    return {std::nullopt, msg::NoSuchTexture(argument, file.TextureCount())};
  }
  if (IsHexArgument(argument)) return FindTextureByHash(file, *ParseHexDigits(argument.substr(2)), argument);
  return FindTextureByName(file, argument);
}

}  // namespace quillet
