/*
 * Resolves what a user typed to one pack of a list, or to a refusal text. The form of the argument
 * decides the way: an index is checked against the count, while other text is compared with every
 * identifier, and a name shared by several packs is refused.
 */
#include "commands/pack_lookup.h"

#include "commands/bundle_messages.h"
#include "commands/texture_lookup.h"

namespace quillet {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

PackLookup FindPackByArgument(const std::vector<PackEntry>& packs, std::string_view argument,
                              std::string_view file) {
  PackLookup lookup;
  const auto count = static_cast<std::int64_t>(packs.size());
  if (IsIndexArgument(argument)) {
    const std::string digits(argument);
    // The limit of nine digits keeps std::stoll from throwing and the cast within int32_t. With 3
    // packs, "2" passes and "3" is refused.
    if (digits.size() <= 9 && std::stoll(digits) < count) {
      lookup.index = static_cast<std::int32_t>(std::stoll(digits));
    } else {
      lookup.refusal = msg::NoSuchPack(file, argument, count);
    }
    return lookup;
  }
  std::string indexes;
  for (const PackEntry& pack : packs) {
    if (!SameIgnoringCase(pack.identifier, argument)) continue;
    indexes += (indexes.empty() ? "" : ", ") + std::to_string(pack.index);
    lookup.index = lookup.index ? lookup.index : std::optional(pack.index);
  }
  if (!lookup.index) {
    lookup.refusal = msg::NoPackNamed(file, argument);
  } else if (indexes.find(',') != std::string::npos) {
    // A comma appears only from the second match on: "4" keeps its index, "1, 4" drops it.
    lookup.index.reset();
    lookup.refusal = msg::PackIdentifierShared(file, argument, indexes);
  }
  return lookup;
}

}  // namespace quillet
