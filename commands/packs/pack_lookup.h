#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/session/session.h"

namespace quillet {

// A pack of a file named by the user: its 0-based index (digits only), or
// its identifier (ignoring the case of ASCII letters).
struct PackLookup {
  std::optional<std::int32_t> index;  // the pack, when exactly one fits
  Text refusal;                       // else why not, naming `file`
};

PackLookup FindPackByArgument(const std::vector<PackEntry>& packs, std::string_view argument,
                              std::string_view file);

// The packs of a file that holds several, or its pack among other chunks, as
// a chooser lists them: none changed yet.
std::vector<PackEntry> PackEntries(const BundleFile& bundle);

// Of another file's packs, the one to be set beside the chosen pack of the
// open one, `identifier` at `index` (compared with it, copied from, the
// original a mod is made against): the one with the same identifier, else the
// one at the same index, else the first.
std::int32_t CounterpartIndex(const std::vector<PackEntry>& packs, std::string_view identifier,
                              std::int32_t index);

// That pack of the file at `path` (its one pack, of a file of one), loaded
// alone, without a session.
struct CounterpartPack {
  std::shared_ptr<CTpkFile> file;  // null when it cannot be loaded
  Text failure;                    // then why, as the user is told
  Icon icon = Icon::Warning;
};
CounterpartPack LoadCounterpartPack(const std::filesystem::path& path, std::string_view identifier,
                                    std::int32_t index);

}  // namespace quillet
