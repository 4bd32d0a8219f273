/*
 * Turns what a user typed into a texture's index in a pack, or into a refusal text.
 * FindTextureByArgument tries the forms in a fixed order (digits, '#' and digits, "0x" hash,
 * name), and the first form that fits decides, so a texture named "12" is not found by its name
 * there. The finders scan the pack from index 0 and keep nothing between calls. TextureNamed and
 * TextureWithHash run the same comparisons but give only an index, with no message.
 */
#include "commands/textures/texture_lookup.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "commands/texts/messages.h"
#include "common/ascii_case.h"
#include "common/hash_text.h"
#include "pack/tpk_file.h"

namespace quillet {
namespace {

// The number that the digits stand for, when it fits.
std::optional<std::int64_t> Number(std::string_view digits) {
  std::int64_t value = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Digits too large for 64 bits end up here as well, so callers refuse them like an index out of
  // range.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// A refusal for a text of 8 hexadecimal digits that names no texture, but is
// the hash of one written without its "0x": says which, and how to write it.
Text WithHashHint(const CTpkFile& file, std::string_view argument, Text refusal) {
  // ParseHexDigits takes shorter texts too; without this test a mistyped "FF" would be looked up
  // as a hash.
  if (argument.size() != 8) return refusal;
  const std::optional<std::uint32_t> hash = ParseHexDigits(argument);
  if (!hash) return refusal;
  const TextureLookup byHash = FindTextureByHash(file, *hash, argument);
  if (!byHash.index) return refusal;
  return msg::NoTextureButHash(argument, *byHash.index, file.GetTexture(*byHash.index).TexName, *hash);
}

}  // namespace

bool IsIndexArgument(std::string_view argument) {
  return !argument.empty() &&
         std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TextureLookup FindTextureByName(const CTpkFile& file, std::string_view name) {
  std::vector<std::int32_t> found;
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    if (SameNameIgnoringCase(file.GetTexture(i).TexName, name)) found.push_back(i);
  }
  // Only a single match is an answer; with matches at 3 and 7 the refusal lists "3, 7" and is
  // marked ambiguous.
  if (found.size() == 1) return {found[0], {}};
  if (found.empty()) return {std::nullopt, msg::NoTextureNamed(name)};
  std::string indexes;
  for (const std::int32_t index : found) indexes += (indexes.empty() ? "" : ", ") + std::to_string(index);
  return {std::nullopt, msg::TextureNameShared(name, indexes), true};
}

TextureLookup FindTextureByHash(const CTpkFile& file, std::uint32_t hash, std::string_view written) {
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    // Compared as unsigned 32-bit patterns; when several textures share the hash, the lowest index
    // wins without a refusal.
    if (static_cast<std::uint32_t>(file.GetTexture(i).Hash) == hash) return {i, {}};
  }
  return {std::nullopt, msg::NoTextureWithHash(written)};
}

TextureLookup FindTextureByArgument(const CTpkFile& file, std::string_view argument) {
  if (IsIndexArgument(argument)) {
    const std::optional<std::int64_t> index = Number(argument);
    // Compared in 64 bits before narrowing, so 4294967296 is refused instead of wrapping to index
    // 0.
    if (index && *index < file.TextureCount()) return {static_cast<std::int32_t>(*index), {}};
    return {std::nullopt, WithHashHint(file, argument, msg::NoSuchTexture(argument, file.TextureCount()))};
  }
  // "#19": the number of the window's "#" column, which counts from 1.
  if (argument.size() > 1 && argument[0] == '#' && IsIndexArgument(argument.substr(1))) {
    const std::optional<std::int64_t> number = Number(argument.substr(1));
    // "#19" gives index 18, and "#0" is refused here, before the subtraction could give -1.
    if (number && *number >= 1 && *number <= file.TextureCount())
      return {static_cast<std::int32_t>(*number - 1), {}};
    return {std::nullopt, msg::NoSuchTextureNumber(argument, file.TextureCount())};
  }
  // A shorter form such as "0x1F" does not parse as a hash and goes on as a name.
  if (const auto hash = ParseHashText(argument)) return FindTextureByHash(file, *hash, argument);
  TextureLookup byName = FindTextureByName(file, argument);
  // An ambiguous refusal is kept as it is, since it already lists the indexes to choose from.
  if (!byName.index && !byName.ambiguous)
    byName.refusal = WithHashHint(file, argument, std::move(byName.refusal));
  return byName;
}

std::optional<std::int32_t> TextureNamed(const CTpkFile& pack, std::string_view name,
                                         std::optional<std::int32_t> except) {
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    // An empty `except` differs from every index, so nothing is skipped then.
    if (i != except && SameNameIgnoringCase(pack.GetTexture(i).TexName, name)) return i;
  }
  return std::nullopt;
}

std::optional<std::int32_t> TextureWithHash(const CTpkFile& pack, std::uint32_t hash,
                                            std::optional<std::int32_t> except) {
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    if (i != except && static_cast<std::uint32_t>(pack.GetTexture(i).Hash) == hash) return i;
  }
  return std::nullopt;
}

}  // namespace quillet
