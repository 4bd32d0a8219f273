/*
 * Picks one pack out of a file's list, for two purposes with different strictness. A pack the user
 * names must fit exactly, or the lookup returns a refusal; a counterpart in another file is
 * matched as well as possible, falling back from identifier to position to the first pack. Loading
 * a counterpart opens the file, lists its packs if it is a bundle, picks one and loads it, turning
 * the failures it catches into text.
 */
#include "commands/packs/pack_lookup.h"

#include <new>

#include "commands/texts/bundle_messages.h"
#include "commands/texts/failure_text.h"
#include "commands/textures/texture_lookup.h"
#include "common/ascii_case.h"
#include "common/file_io.h"
#include "pack/bundle_file.h"

namespace quillet {

PackLookup FindPackByArgument(const std::vector<PackEntry>& packs, std::string_view argument,
                              std::string_view file) {
  PackLookup lookup;
  const auto count = static_cast<std::int64_t>(packs.size());
  if (IsIndexArgument(argument)) {
    const std::string digits(argument);
    // The length is tested first, so std::stoll sees at most 999999999, which also fits int32_t.
    // An index out of range is refused without trying it as an identifier.
    if (digits.size() <= 9 && std::stoll(digits) < count) {
      lookup.index = static_cast<std::int32_t>(std::stoll(digits));
    } else {
      lookup.refusal = msg::NoSuchPack(file, argument, count);
    }
    return lookup;
  }
  std::string indexes;
  for (const PackEntry& pack : packs) {
    if (!SameNameIgnoringCase(pack.identifier, argument)) continue;
    indexes += (indexes.empty() ? "" : ", ") + std::to_string(pack.index);
    // Keeps the first match while the loop goes on, since later matches are needed for the
    // refusal's list.
    lookup.index = lookup.index ? lookup.index : std::optional(pack.index);
  }
  if (!lookup.index) {
    lookup.refusal = msg::NoPackNamed(file, argument);
  } else if (indexes.find(',') != std::string::npos) {
    lookup.index.reset();
    lookup.refusal = msg::PackIdentifierShared(file, argument, indexes);
  }
  return lookup;
}

std::vector<PackEntry> PackEntries(const BundleFile& bundle) {
  std::vector<PackEntry> entries;
  for (std::int32_t k = 0; k < bundle.PackCount(); ++k) {
    // `k` is both the bundle's own pack number and the entry's index, so an index taken from this
    // list can go straight to LoadPack.
    const PackSummary& summary = bundle.Summary(k);
    entries.push_back(
        {k, summary.identifier, summary.platform, summary.textureCount, bundle.Place(k).offset, false});
  }
  return entries;
}

std::int32_t CounterpartIndex(const std::vector<PackEntry>& packs, std::string_view identifier,
                              std::int32_t index) {
  for (const PackEntry& pack : packs) {
    // The first of several equal identifiers wins here, where FindPackByArgument would refuse.
    if (SameNameIgnoringCase(pack.identifier, identifier)) return pack.index;
  }
  // With 3 packs, index 2 stays 2 and index 5 becomes 0; an empty list gives 0 too.
  return index < static_cast<std::int32_t>(packs.size()) ? index : 0;
}

CounterpartPack LoadCounterpartPack(const std::filesystem::path& path, std::string_view identifier,
                                    std::int32_t index) {
  CounterpartPack pack;
  try {
    OpenedTextureFile opened = OpenTextureFile(path);
    if (!opened.bundle) {
      if (!opened.pack) {
        pack.failure = LoadFailureText(opened.pack);
        pack.icon = LoadFailureIcon(opened.pack.failure);
      }
      pack.file = std::move(opened.pack.file);
      return pack;
    }
    const BundleFile& bundle = *opened.bundle;
    pack.file = bundle.LoadPack(CounterpartIndex(PackEntries(bundle), identifier, index));
  } catch (const BundleError& error) {
    // The icon keeps its default, Warning; the two handlers below raise it to Error.
    pack.failure = BundleFailureText(error, DisplayPath(path));
  } catch (const std::bad_alloc&) {
    pack.failure = LoadFailureText(LoadFailure::kNotEnoughMemory);
    pack.icon = Icon::Error;
  } catch (const CodecUnavailable&) {
    pack.failure = LoadFailureText(LoadFailure::kCodecUnavailable);
    pack.icon = Icon::Error;
  }
  return pack;
}

}  // namespace quillet
