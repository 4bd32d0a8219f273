#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/bundle_messages.h"
#include "commands/session.h"

// The command line's own texts.
namespace quillet::msg {

// The command line's block command.
inline std::string BlockOfUnknownKind(std::string_view in, std::string_view out) {
  return "Warning: " + std::string(in) + " is not a block of a known kind (VRAK, HUFF or RAWW); " +
         std::string(out) + " is written empty.";
}
inline std::string BlockDamaged(std::string_view in) {
  return "The block in " + std::string(in) + " is damaged and cannot be decoded.";
}
inline constexpr std::string_view kImportAllNotSaved =
    "Nothing was saved: not every matched file could be imported. (--keep-going saves what was imported.)";
// Under info's list where a texture is marked.
inline constexpr std::string_view kHashNotOfName =
    "* The hash is not the hash of the name, as the pack's other textures' are: renamed, or named otherwise.";
// diff of files that hold packs among other chunks.
inline std::string DiffPackHeading(std::int32_t pack, std::string_view identifier) {
  return FillTemplate("pack %1 (%2):", {Number(pack), identifier});
}
inline std::string DiffPackOnlyIn(std::int32_t pack, std::string_view file) {
  return FillTemplate("pack %1 only in %2", {Number(pack), file});
}
inline std::string DiffOtherChunks(std::int64_t chunks) {
  return FillCounted({"%n other chunk changed", "%n other chunks changed"}, chunks, {});
}
// A command that works on one pack, given a file of several without --pack.
inline std::string SeveralPacks(std::string_view file, const std::vector<PackEntry>& packs) {
  std::string list;
  for (const PackEntry& pack : packs) {
    list += (list.empty() ? "" : ", ") + std::to_string(pack.index) + " " + pack.identifier;
  }
  return FillCounted(
      {"%1 holds %n texture pack (%2): choose it with --pack K, its index or its identifier.",
       "%1 holds %n texture packs (%2): choose one with --pack K, its index or its identifier."},
      static_cast<std::int64_t>(packs.size()), {file, list});
}
}  // namespace quillet::msg
