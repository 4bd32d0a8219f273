/*
 * Builds the sentences shown while packs are unpacked into folders, packed again, or changed by
 * mods. Most functions hand a pattern and its values to FillText, and the order of those values is
 * the contract: %1 is the first value, %2 the next. In a counted pattern the count goes first as
 * %n, %1 is the value after it, and the plural wording stands before the singular. Texts without
 * values are constants. Those that start in lower case without a full stop are fragments, meant to
 * follow something else, such as the JSON member that a failure names.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/edit_messages.h"

// The texts of pack folders (unpack, pack) and of mods.
namespace quillet::msg {

// Unpacking and packing.
inline std::string FolderNotEmpty(std::string_view folder) {
  // RequireEmptyFolder throws this for a folder that was there before and holds something; a
  // folder it has just made does not lead here.
  return FillText(QUILLET_TEXT("FolderMessages", "%1 is not empty: unpack into a new or empty folder."),
                  folder);
}
// Names the data file only. A palette written beside it has a file name of its own, which this
// text does not mention.
inline std::string UnpackedAsRawData(std::int32_t index, std::string_view name, std::string_view file) {
  return FillText(
      QUILLET_TEXT("FolderMessages",
                   "Texture %1 (%2) has no picture file that holds it exactly: its raw data went into %3."),
      index, name, file);
}
// An Xbox P8 texture (named %1) that goes into no DDS file exactly, and
// whose rows its raw data, in the swizzled order, would not hold whole.
inline std::string NoRawDataHoldsTexture(std::string_view name) {
  // WriteTextureFile throws this before it takes a raw file's name or writes anything raw, so such
  // a texture leaves no partial files behind.
  return FillText(QUILLET_TEXT("FolderMessages",
                               "%1 is an Xbox P8 texture that no DDS file holds exactly, and its raw data "
                               "in the swizzled order would lose pixels (its data end inside a level, or it "
                               "is taller than wide): it cannot be written into the folder as it is."),
                  name);
}
inline std::string UnpackedOnlyBlock(std::int32_t index, std::string_view name) {
  return FillText(
      QUILLET_TEXT("FolderMessages", "Texture %1 (%2) could not be decoded: only its block is kept."), index,
      name);
}
// Only `found` has a singular and a plural form; `expected` is given without a unit, which spares
// a second count in the pattern. ReadTextureFile passes the file's size and then its rawLength: a
// file of 4095 bytes where 4096 are due gives %n = 4095 and %1 = 4096.
inline std::string RawDataLengthDiffers(std::size_t found, std::int64_t expected) {
  return FillText(
      QUILLET_TEXT_N("FolderMessages",
                     "the file holds %n bytes, but the texture's pixel data take %1 (its dataLength, or in a "
                     "compressed pack all up to its paletteOffset)",
                     "the file holds %n byte, but the texture's pixel data take %1 (its dataLength, or in a "
                     "compressed pack all up to its paletteOffset)"),
      static_cast<std::int64_t>(found), expected);
}
// The total is 64 bits wide, so that a sum past 2 GiB is shown as it is and not wrapped to a
// negative number.
inline std::string BlockTooLarge(std::int64_t bytes) {
  return FillText(
      QUILLET_TEXT("FolderMessages",
                   "the texture's pixels and palette would take %1 bytes in its block; its offsets "
                   "and lengths cannot be right"),
      bytes);
}
// The format numbers here and in the mod.json text below are written out by hand, so they have to
// change together with the formats the readers accept.
inline constexpr std::string_view kNewerPackJson =
    "this pack.json is of another format than 1, the one this version of Quillet reads";
inline constexpr std::string_view kNewerModJson =
    "this mod.json is of another format than 1 and 2, the ones this version of Quillet reads";
inline constexpr std::string_view kPackJsonNoTextures = "a pack needs at least one texture";
// An entry with neither member gives no source for the texture's pixels: "file" names a written
// file, "block" the stored block that is kept when decoding fails.
inline constexpr std::string_view kEntryWithoutFile = "the texture needs a \"file\" or a \"block\"";
// A whole sentence, unlike its neighbours, because it concerns the sum of all textures and not one
// member of the JSON.
inline constexpr std::string_view kPackFolderAreaFull =
    "The textures do not fit into one pack: their data would pass the 2 GiB that a pack's offsets reach.";
// `earlier` is a position in the JSON array, written as a path into it: 3 gives "textures[3]".
inline std::string EntryNameTaken(std::string_view name, std::int64_t earlier) {
  return FillText(
      QUILLET_TEXT("FolderMessages",
                   "the name %1 is that of textures[%2] already: each texture needs a name of its "
                   "own"),
      name, earlier);
}
// Unlike EntryNameTaken, whose text demands another name, this one only tells what a shared hash
// leads to. `index` is the later texture and `earlier` the one that had the hash first.
inline std::string EntryHashShared(std::int64_t index, std::string_view name, std::uint32_t hash,
                                   std::int64_t earlier) {
  return FillText(
      QUILLET_TEXT("FolderMessages",
                   "Texture %1 (%2) has the hash %3 of texture %4 too: the game finds only one of "
                   "them."),
      index, name, HashText(hash), earlier);
}
// Worded as something done, so it belongs after the texture has been given its new place.
inline std::string PlacedAfterOthers(std::int32_t index, std::string_view name) {
  return FillText(
      QUILLET_TEXT("FolderMessages",
                   "Texture %1 (%2) would overwrite another texture's data: it was placed after all others."),
      index, name);
}

// The short form of pack.json, whose values not given come from a template
// pack.
inline std::string ShortPackJsonNeedsTemplate() {
  // The presence of a layout decides between the two forms. This text is for a short pack.json
  // without a template, the next one for a full pack.json with one; the other two combinations are
  // the valid ones.
  return FillText(QUILLET_TEXT("FolderMessages",
                               "this pack.json has no layout: it is a short one, which takes every value it "
                               "does not give from a template pack; name one (pack DIR --like TEMPLATE.bin)"));
}
inline std::string FullPackJsonWithTemplate() {
  return FillText(QUILLET_TEXT("FolderMessages",
                               "a pack.json with a layout gives every value itself and is packed without a "
                               "template: leave out --like, or write the short form"));
}
// A note or warning about one texture of the folder: its name in %1.
inline std::string AboutTexture(std::string_view name, std::string_view text) {
  // `text` is a finished message, already filled in, and goes behind the name unchanged.
  return FillText(QUILLET_TEXT("FolderMessages", "%1: %2"), name, text);
}
// The parameter is called `templ` because `template` is a C++ keyword.
inline std::string NameHashesTaken(std::int64_t textures, std::string_view templ) {
  return FillText(
      QUILLET_TEXT_N("FolderMessages",
                     "%n textures without a hash get the hashes of their names, as the textures of %1 have.",
                     "%n texture without a hash gets the hash of its name, as the textures of %1 have."),
      textures, templ);
}
// The template comes before the file written. Both are string views, so swapping them would still
// compile and only show in the text.
inline std::string PackedLike(std::int64_t textures, std::string_view templ, std::string_view file) {
  return FillText(QUILLET_TEXT_N("FolderMessages", "Packed %n textures like %1 into %2.",
                                 "Packed %n texture like %1 into %2."),
                  textures, templ, file);
}

inline std::string Unpacked(std::int64_t textures, std::string_view folder) {
  return FillText(
      QUILLET_TEXT_N("FolderMessages", "Unpacked %n textures into %1.", "Unpacked %n texture into %1."),
      textures, folder);
}
// A pattern has one %n, but this sentence can need two counts with their own plurals, so the
// second is filled in separately and inserted as %2. With 5 textures and 1 block kept it ends in
// "(1 stored block kept as it was)."; with no block kept the brackets are left out.
inline std::string Packed(std::int64_t textures, std::int64_t blocksKept, std::string_view file) {
  if (blocksKept == 0) {
    return FillText(
        QUILLET_TEXT_N("FolderMessages", "Packed %n textures into %1.", "Packed %n texture into %1."),
        textures, file);
  }
  // The blocks kept, "3 stored blocks kept as they were", in %2.
  return FillText(
      QUILLET_TEXT_N("FolderMessages", "Packed %n textures into %1 (%2).", "Packed %n texture into %1 (%2)."),
      textures, file,
      FillText(QUILLET_TEXT_N("FolderMessages", "%n stored blocks kept as they were",
                              "%n stored block kept as it was"),
               blocksKept));
}

// Making mods.
inline std::string ModTextureUndecodable(std::string_view pack, std::int32_t index, std::string_view name) {
  // The values go in as index, name, pack, which is not the order of the parameters: the pack is
  // %3.
  return FillText(
      QUILLET_TEXT("FolderMessages",
                   "Texture %1 (%2) of %3 cannot be decoded, so the mod cannot record its contents."),
      index, name, pack);
}
inline constexpr std::string_view kModLeavesPackFields =
    "The packs differ in their link values, which a mod does not carry.";
// Each platform follows its own pack: `from` belongs to `original` and `to` to `changed`.
inline std::string ModAcrossPlatforms(std::string_view original, std::int32_t from, std::string_view changed,
                                      std::int32_t to) {
  return FillText(
      QUILLET_TEXT("FolderMessages",
                   "No mod was made: %1 is a pack of platform %2 and %3 one of platform %4, and a "
                   "mod changes packs of one platform."),
      original, from, changed, to);
}
inline constexpr std::string_view kModFileNotRecorded =
    "the file does not hold the contents the mod recorded for it (its digest differs): it was changed "
    "since the mod was made";
inline std::string ModLeavesMove(std::string_view name) {
  return FillText(
      QUILLET_TEXT("FolderMessages", "%1 moved in the list; a mod does not carry the order of textures."),
      name);
}

// Checking, applying and taking back mods: one line per change.
inline std::string ModStepLine(std::string_view kind, std::string_view name, std::uint32_t hash,
                               std::string_view how) {
  // Pads the kind to nine columns so that the names line up: "replace" has 7 characters and gets 2
  // spaces. A kind of nine or more gets one space; without that test the unsigned 9 - size() would
  // wrap around to a huge count.
  return std::string(kind) + std::string(kind.size() < 9 ? 9 - kind.size() : 1, ' ') + std::string(name) +
         " (" + HashText(hash) + "): " + std::string(how);
}
// Uses the same column width as ModStepLine, so the two have to be changed together for their
// lines to stay aligned. The pack itself has no texture name or hash to show.
inline std::string ModPackStepLine(std::string_view kind, std::string_view how) {
  return std::string(kind) + std::string(kind.size() < 9 ? 9 - kind.size() : 1, ' ') +
         "the pack's own fields: " + std::string(how);
}
// `verb` has to be a past participle, here and in ModAlready: "replaced" gives "will be replaced"
// and "already replaced". Both results are fragments that fit the `how` of a step line.
inline std::string ModWillBe(std::string_view verb) { return "will be " + std::string(verb); }
inline std::string ModAlready(std::string_view verb) { return "already " + std::string(verb); }
// The outcome without force; ModChangedSinceForced is its counterpart when the change is made
// regardless.
inline constexpr std::string_view kModChangedSince =
    "changed by something else since the mod was made: left as it is";
inline std::string ModChangedSinceForced(std::string_view verb) {
  return FillText(
      QUILLET_TEXT("FolderMessages", "changed by something else since the mod was made: %1 all the same"),
      verb);
}
// "The pack" is the one being changed, "the original pack" the one that supplies former contents;
// the next two texts concern the latter.
inline constexpr std::string_view kModTextureMissing = "the pack has no such texture";
inline constexpr std::string_view kModOriginalMissing = "the original pack has no such texture";
inline constexpr std::string_view kModOriginalDiffers =
    "the original pack's texture is not the one the mod was made from (its digest differs)";
inline std::string ModOriginalOtherPlatform(std::int32_t mod, std::int32_t original) {
  return FillText(
      QUILLET_TEXT("FolderMessages",
                   "The mod is made for packs of platform %1, the original pack is of platform %2: "
                   "it is not the pack the mod was made from."),
      mod, original);
}
inline constexpr std::string_view kModHashTaken = "another texture of this hash is in the pack";
// Says "replaced", so it only fits where the texture already holding the hash gives way.
inline constexpr std::string_view kModHashTakenForced =
    "another texture of this hash is in the pack: replaced all the same";
inline std::string ModNameTaken(TextureNumber index) {
  return FillText(QUILLET_TEXT("FolderMessages", "texture %1 has this name already"), index);
}
inline std::string ModLikeMissing(std::uint32_t hash) {
  return FillText(QUILLET_TEXT("FolderMessages", "the pack has no texture %1 to copy the fields of"),
                  HashText(hash));
}
inline std::string ModOtherPlatform(std::int32_t mod, std::int32_t pack) {
  return FillText(QUILLET_TEXT("FolderMessages",
                               "The mod is made for packs of platform %1, this pack is of platform %2."),
                  mod, pack);
}
inline std::string ModOtherTarget(std::string_view target, std::string_view pack) {
  return FillText(QUILLET_TEXT("FolderMessages", "The mod is made for %1, not for %2."), target, pack);
}
// This and the next are names of steps and not sentences, hence the capitals and the missing full
// stop.
inline std::string StepApplyMod(std::string_view name) {
  return FillText(QUILLET_TEXT("FolderMessages", "Apply Mod %1"), name);
}
inline std::string StepUnapplyMod(std::string_view name) {
  return FillText(QUILLET_TEXT("FolderMessages", "Take Back Mod %1"), name);
}
inline std::string ModWritten(std::int64_t changes, std::string_view folder) {
  return FillText(QUILLET_TEXT_N("FolderMessages", "Wrote a mod of %n changes into %1.",
                                 "Wrote a mod of %n change into %1."),
                  changes, folder);
}
// `onlyConflicts` has to be true only if each obstacle is a texture changed since, because the
// text then offers --force. With any other obstacle among them, that advice would not help.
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
  // Zero has a sentence of its own, since the counted pattern would speak of making 0 changes.
  if (changes == 0) return "Dry run: the mod would change nothing; nothing was written.";
  return FillText(
      QUILLET_TEXT_N("FolderMessages", "Dry run: the mod would make %n changes; nothing was written.",
                     "Dry run: the mod would make %n change; nothing was written."),
      changes);
}
inline std::string ModRan(std::int64_t changes, std::string_view file) {
  // Even without changes the text reports a saved file, so this case too expects the saving to be
  // done. The file is %1 in both patterns, as %n takes the count.
  if (changes == 0) {
    return FillText(
        QUILLET_TEXT("FolderMessages", "Nothing to change: every change is there already; saved as %1."),
        file);
  }
  return FillText(
      QUILLET_TEXT_N("FolderMessages", "Made %n changes, saved as %1.", "Made %n change, saved as %1."),
      changes, file);
}

}  // namespace quillet::msg
