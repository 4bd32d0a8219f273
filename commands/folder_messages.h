#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/edit_messages.h"

// The texts of pack folders (unpack, pack) and of mods.
namespace quillet::msg {

// Unpacking and packing.
inline std::string FolderNotEmpty(std::string_view folder) {
  return std::string(folder) + " is not empty: unpack into a new or empty folder.";
}
inline std::string UnpackedAsRawData(std::int32_t index, std::string_view name, std::string_view file) {
  return "Texture " + std::to_string(index) + " (" + std::string(name) +
         ") has no picture file that holds it exactly: its raw data went into " + std::string(file) + ".";
}
inline std::string UnpackedOnlyBlock(std::int32_t index, std::string_view name) {
  return "Texture " + std::to_string(index) + " (" + std::string(name) +
         ") could not be decoded: only its block is kept.";
}
inline std::string RawDataLengthDiffers(std::size_t found, std::int64_t expected) {
  return "the file holds " + std::to_string(found) + " bytes, but the texture's pixel data take " +
         std::to_string(expected) + " (its dataLength, or in a compressed pack all up to its paletteOffset)";
}
inline std::string BlockTooLarge(std::int64_t bytes) {
  return "the texture's pixels and palette would take " + std::to_string(bytes) +
         " bytes in its block; its offsets and lengths cannot be right";
}
inline constexpr std::string_view kNewerPackJson =
    "this pack.json is of another format than 1, the one this version of Quillet reads";
inline constexpr std::string_view kNewerModJson =
    "this mod.json is of another format than 1, the one this version of Quillet reads";
inline constexpr std::string_view kPackJsonNoTextures = "a pack needs at least one texture";
inline constexpr std::string_view kEntryWithoutFile = "the texture needs a \"file\" or a \"block\"";
inline constexpr std::string_view kPackFolderAreaFull =
    "The textures do not fit into one pack: their data would pass the 2 GiB that a pack's offsets reach.";
inline std::string EntryNameTaken(std::string_view name, std::int64_t earlier) {
  return "the name " + std::string(name) + " is that of textures[" + std::to_string(earlier) +
         "] already: each texture needs a name of its own";
}
inline std::string EntryHashShared(std::int64_t index, std::string_view name, std::uint32_t hash,
                                   std::int64_t earlier) {
  return "Texture " + std::to_string(index) + " (" + std::string(name) + ") has the hash " + HashText(hash) +
         " of texture " + std::to_string(earlier) + " too: the game finds only one of them.";
}
inline std::string PlacedAfterOthers(std::int32_t index, std::string_view name) {
  return "Texture " + std::to_string(index) + " (" + std::string(name) +
         ") would overwrite another texture's data: it was placed after all others.";
}

inline std::string Unpacked(std::int64_t textures, std::string_view folder) {
  return "Unpacked " + std::to_string(textures) + " textures into " + std::string(folder) + ".";
}
inline std::string Packed(std::int64_t textures, std::int64_t blocksKept, std::string_view file) {
  std::string text = "Packed " + std::to_string(textures) + " textures into " + std::string(file);
  if (blocksKept > 0) text += " (" + std::to_string(blocksKept) + " stored blocks kept as they were)";
  return text + ".";
}

// Making mods.
inline std::string ModTextureUndecodable(std::string_view pack, std::int32_t index, std::string_view name) {
  return "Texture " + std::to_string(index) + " (" + std::string(name) + ") of " + std::string(pack) +
         " cannot be decoded, so the mod cannot record its contents.";
}
inline constexpr std::string_view kModLeavesPackFields =
    "The packs differ in their link values, which a mod does not carry.";
inline std::string ModAcrossPlatforms(std::string_view original, std::int32_t from, std::string_view changed,
                                      std::int32_t to) {
  return "No mod was made: " + std::string(original) + " is a pack of platform " + std::to_string(from) +
         " and " + std::string(changed) + " one of platform " + std::to_string(to) +
         ", and a mod changes packs of one platform.";
}
inline constexpr std::string_view kModFileNotRecorded =
    "the file does not hold the contents the mod recorded for it (its digest differs): it was changed "
    "since the mod was made";
inline std::string ModLeavesMove(std::string_view name) {
  return std::string(name) + " moved in the list; a mod does not carry the order of textures.";
}

// Checking, applying and taking back mods: one line per change.
inline std::string ModStepLine(std::string_view kind, std::string_view name, std::uint32_t hash,
                               std::string_view how) {
  return std::string(kind) + std::string(kind.size() < 9 ? 9 - kind.size() : 1, ' ') + std::string(name) +
         " (" + HashText(hash) + "): " + std::string(how);
}
inline std::string ModPackStepLine(std::string_view kind, std::string_view how) {
  return std::string(kind) + std::string(kind.size() < 9 ? 9 - kind.size() : 1, ' ') +
         "the pack's own fields: " + std::string(how);
}
inline std::string ModWillBe(std::string_view verb) { return "will be " + std::string(verb); }
inline std::string ModAlready(std::string_view verb) { return "already " + std::string(verb); }
inline constexpr std::string_view kModChangedSince =
    "changed by something else since the mod was made: left as it is";
inline std::string ModChangedSinceForced(std::string_view verb) {
  return "changed by something else since the mod was made: " + std::string(verb) + " all the same";
}
inline constexpr std::string_view kModTextureMissing = "the pack has no such texture";
inline constexpr std::string_view kModOriginalMissing = "the original pack has no such texture";
inline constexpr std::string_view kModOriginalDiffers =
    "the original pack's texture is not the one the mod was made from (its digest differs)";
inline std::string ModOriginalOtherPlatform(std::int32_t mod, std::int32_t original) {
  return "The mod is made for packs of platform " + std::to_string(mod) +
         ", the original pack is of platform " + std::to_string(original) +
         ": it is not the pack the mod was made from.";
}
inline constexpr std::string_view kModHashTaken = "another texture of this hash is in the pack";
inline constexpr std::string_view kModHashTakenForced =
    "another texture of this hash is in the pack: replaced all the same";
inline std::string ModNameTaken(std::int32_t index) {
  return "texture " + std::to_string(index) + " has this name already";
}
inline std::string ModLikeMissing(std::uint32_t hash) {
  return "the pack has no texture " + HashText(hash) + " to copy the fields of";
}
inline std::string ModOtherPlatform(std::int32_t mod, std::int32_t pack) {
  return "The mod is made for packs of platform " + std::to_string(mod) + ", this pack is of platform " +
         std::to_string(pack) + ".";
}
inline std::string ModOtherTarget(std::string_view target, std::string_view pack) {
  return "The mod is made for " + std::string(target) + ", not for " + std::string(pack) + ".";
}
inline std::string StepApplyMod(std::string_view name) { return "Apply Mod " + std::string(name); }
inline std::string StepUnapplyMod(std::string_view name) { return "Take Back Mod " + std::string(name); }
inline std::string ModWritten(std::int64_t changes, std::string_view folder) {
  return "Wrote a mod of " + std::to_string(changes) + " changes into " + std::string(folder) + ".";
}
inline std::string ModRefused(bool onlyConflicts) {
  return onlyConflicts
             ? "Nothing was written: textures were changed by something else since the mod was made "
               "(--force applies the mod's changes to them too)."
             : "Nothing was written: some changes cannot be made.";
}
inline constexpr std::string_view kModNotApplied = "The mod was not applied: nothing changed.";
// The last line of apply and unapply: what a dry run would do, or what was
// done and saved.
inline std::string ModDryRun(std::int64_t changes) {
  return changes == 0 ? std::string("Dry run: the mod would change nothing; nothing was written.")
                      : "Dry run: the mod would make " + std::to_string(changes) +
                            (changes == 1 ? " change" : " changes") + "; nothing was written.";
}
inline std::string ModRan(std::int64_t changes, std::string_view file) {
  return changes == 0
             ? "Nothing to change: every change is there already; saved as " + std::string(file) + "."
             : "Made " + std::to_string(changes) + (changes == 1 ? " change" : " changes") + ", saved as " +
                   std::string(file) + ".";
}

}  // namespace quillet::msg
