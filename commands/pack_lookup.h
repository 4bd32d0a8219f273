#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/session.h"

namespace quillet {

// A pack of a file named by the user: its 0-based index (digits only), or
// its identifier (ignoring the case of ASCII letters).
struct PackLookup {
  std::optional<std::int32_t> index;  // the pack, when exactly one fits
  std::string refusal;                // else why not, naming `file`
};

PackLookup FindPackByArgument(const std::vector<PackEntry>& packs, std::string_view argument,
                              std::string_view file);

}  // namespace quillet
