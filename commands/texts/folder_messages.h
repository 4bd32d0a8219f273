/*
 * Builds the messages for unpacking and packing texture folders and for making, checking, applying
 * and taking back mods. Wordings with nothing to fill in are mostly constant templates; the others
 * are small functions that put their arguments into %1, %2 and so on, and a counted text takes its
 * count first, for %n. The pieces nest: a place in a JSON file goes into a problem line, and the
 * state of a change goes into a step line. Nothing here keeps state or decides whether a message
 * applies, so callers make the checks and must pass values that fit the wording.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/texts/edit_messages.h"
#include "common/hash_text.h"

// The texts of pack folders (unpack, pack) and of mods.
namespace quillet::msg {

// JSON files edited by hand (pack.json, mod.json): where a value is that
// is wrong (the file's name, its line and column, the value's way in the
// file), and what is wrong with it.
inline Text JsonPlace(std::string_view file, std::int64_t line, std::int64_t column) {
  return Text(QUILLET_TEXT("FolderMessages", "%1, line %2, column %3"), file, line, column);
}
inline Text JsonFieldPlace(std::string_view file, std::int64_t line, std::int64_t column,
                           std::string_view path) {
  return Text(QUILLET_TEXT("FolderMessages", "%1, line %2, column %3 (%4)"), file, line, column, path);
}
inline Text JsonProblem(const Text& place, const Text& what) {
  return Text(QUILLET_TEXT("FolderMessages", "%1: %2"), place, what);
}
// The parser's own words (in English) in %2.
inline Text JsonNotValid(const Text& place, std::string_view parserWords) {
  return Text(QUILLET_TEXT("FolderMessages", "%1: this is not valid JSON: %2"), place, parserWords);
}
// For a failure that comes without a position or any words of the parser. It takes the bare file
// name, where the overload above takes a finished place.
inline Text JsonNotValid(std::string_view file) {
  return Text(QUILLET_TEXT("FolderMessages", "%1: this is not valid JSON"), file);
}
inline Text JsonFileTooLarge(std::string_view file) {
  return Text(QUILLET_TEXT("FolderMessages", "%1: the file is too large"), file);
}
inline constexpr TextTemplate kJsonExpectedObject =
    QUILLET_TEXT("FolderMessages", "expected an object { ... }");
inline constexpr TextTemplate kJsonExpectedList = QUILLET_TEXT("FolderMessages", "expected a list [ ... ]");
inline constexpr TextTemplate kJsonExpectedText =
    QUILLET_TEXT("FolderMessages", "expected a text in double quotes");
inline constexpr TextTemplate kJsonExpectedBool = QUILLET_TEXT("FolderMessages", "expected true or false");
inline constexpr TextTemplate kJsonExpectedHex =
    QUILLET_TEXT("FolderMessages", "expected a hex number such as \"0x1A2B3C4D\"");
inline Text JsonFieldMissing(std::string_view key) {
  return Text(QUILLET_TEXT("FolderMessages", "the field \"%1\" is missing"), key);
}
inline Text JsonUnknownField(std::string_view key) {
  return Text(QUILLET_TEXT("FolderMessages", "unknown field \"%1\""), key);
}
// Both ends are worded as allowed values, so the caller's check has to accept min and max
// themselves. With 0 and 255 it reads "expected a whole number from 0 to 255".
inline Text JsonExpectedWholeNumber(std::int64_t min, std::int64_t max) {
  return Text(QUILLET_TEXT("FolderMessages", "expected a whole number from %1 to %2"), min, max);
}
inline Text JsonExpectedHexDigits(std::int64_t digits) {
  return Text(QUILLET_TEXT("FolderMessages", "expected %1 hex digits"), digits);
}
// One wording for three failures: too long, a character that Windows-1252 lacks, or a NUL inside.
// That encoding takes one byte for each character, so width is a byte count too; an "é" counts
// once here although it takes two bytes in UTF-8.
inline Text JsonTextTooLong(std::int64_t width) {
  return Text(
      QUILLET_TEXT("FolderMessages",
                   "the text must be at most %1 characters of Windows-1252 (Western European) without NUL"),
      width);
}
inline constexpr TextTemplate kJsonExpectedFormat =
    QUILLET_TEXT("FolderMessages",
                 "expected a format (A8R8G8B8, X8R8G8B8, P8, DXT1 to DXT5) or a code such as \"0x00000015\"");
// The codes are written into the sentence, here, in kJsonExpectedModPlatform and in
// kSaveUnsupportedPlatform of messages.h. A change to the accepted platforms has to reach all
// three.
inline constexpr TextTemplate kJsonExpectedPackPlatform =
    QUILLET_TEXT("FolderMessages", "expected a platform of a pack: 3 (Xbox), 4 or 5 (PC)");
// The sentence ends with the format the pack keeps, so format must be the one that xboxFormat
// stands for, not the value that disagrees with it.
inline Text JsonFormatNotXboxFormat(std::string_view format) {
  return Text(QUILLET_TEXT("FolderMessages",
                           "the format does not match xboxFormat, which is the one the pack keeps: %1"),
              format);
}
inline constexpr TextTemplate kJsonExpectedFileInside =
    QUILLET_TEXT("FolderMessages", "expected the name of a file inside the folder");
// Lists the kinds as they are spelled in mod.json. Four of them have a kModLine template below and
// set-info has ModPackStepLine, so a new kind needs a word here and a line there.
inline constexpr TextTemplate kJsonExpectedChangeKind =
    QUILLET_TEXT("FolderMessages", "expected one of replace, add, remove, rename, set-info");
inline constexpr TextTemplate kJsonHashNotTexture =
    QUILLET_TEXT("FolderMessages", "the hash differs from the change's \"texture\"");
inline constexpr TextTemplate kJsonExpectedModPlatform =
    QUILLET_TEXT("FolderMessages", "expected 3 (Xbox), 4 or 5 (PC)");

// Unpacking and packing.
inline Text FolderNotEmpty(std::string_view folder) {
  return Text(QUILLET_TEXT("FolderMessages", "%1 is not empty: unpack into a new or empty folder."), folder);
}
// The milder of two fallbacks: the contents are still in the folder, only as raw data instead of a
// picture. UnpackedOnlyBlock is for a texture that could not be decoded at all, where just the
// stored block remains.
inline Text UnpackedAsRawData(std::int32_t index, std::string_view name, std::string_view file) {
  return Text(
      QUILLET_TEXT("FolderMessages",
                   "Texture %1 (%2) has no picture file that holds it exactly: its raw data went into %3."),
      index, name, file);
}
// An Xbox P8 texture (named %1) that goes into no DDS file exactly, and
// whose rows its raw data, in the swizzled order, would not hold whole.
inline Text NoRawDataHoldsTexture(std::string_view name) {
  return Text(QUILLET_TEXT("FolderMessages",
                           "%1 is an Xbox P8 texture that no DDS file holds exactly, and its raw data "
                           "in the swizzled order would lose pixels (its data end inside a level, or it "
                           "is taller than wide): it cannot be written into the folder as it is."),
              name);
}
inline Text UnpackedOnlyBlock(std::int32_t index, std::string_view name) {
  return Text(QUILLET_TEXT("FolderMessages", "Texture %1 (%2) could not be decoded: only its block is kept."),
              index, name);
}
// The plural follows found, the %n, and expected is %1. With 1 and 16 it begins "the file holds 1
// byte, but the texture's pixel data take 16". The cast turns the unsigned size into the signed
// 64-bit type that the other counts here have.
inline Text RawDataLengthDiffers(std::size_t found, std::int64_t expected) {
  return Text(
      QUILLET_TEXT_N("FolderMessages",
                     "the file holds %n bytes, but the texture's pixel data take %1 (its dataLength, or in a "
                     "compressed pack all up to its paletteOffset)",
                     "the file holds %n byte, but the texture's pixel data take %1 (its dataLength, or in a "
                     "compressed pack all up to its paletteOffset)"),
      static_cast<std::int64_t>(found), expected);
}
// The total is passed in 64 bits, so a sum of offsets and lengths that no longer fits into 32 bits
// can still be shown as it is.
inline Text BlockTooLarge(std::int64_t bytes) {
  return Text(QUILLET_TEXT("FolderMessages",
                           "the texture's pixels and palette would take %1 bytes in its block; its offsets "
                           "and lengths cannot be right"),
              bytes);
}
// Worded for any format number but 1, so it fits a lower number as well as a higher one, whatever
// the constant is called. The number stands in the text itself and has to follow the reader when
// that takes another format; the same goes for 1 and 2 in kNewerModJson.
inline constexpr TextTemplate kNewerPackJson = QUILLET_TEXT(
    "FolderMessages", "this pack.json is of another format than 1, the one this version of Quillet reads");
inline constexpr TextTemplate kNewerModJson =
    QUILLET_TEXT("FolderMessages",
                 "this mod.json is of another format than 1 and 2, the ones this version of Quillet reads");
inline constexpr TextTemplate kPackJsonNoTextures =
    QUILLET_TEXT("FolderMessages", "a pack needs at least one texture");
// Either field is enough, so this fits only an entry that has neither of them.
inline constexpr TextTemplate kEntryWithoutFile =
    QUILLET_TEXT("FolderMessages", "the texture needs a \"file\" or a \"block\"");
// The limit is on how far the offsets of the texture data reach. kSaveTooLarge in messages.h names
// the same 2 GiB, but for the size of the whole file.
inline constexpr TextTemplate kPackFolderAreaFull = QUILLET_TEXT(
    "FolderMessages",
    "The textures do not fit into one pack: their data would pass the 2 GiB that a pack's offsets reach.");
// The earlier texture is shown as an element of the JSON list, "textures[2]", so earlier must be
// its position in that list and not a number counted in some other way.
inline Text EntryNameTaken(std::string_view name, std::int64_t earlier) {
  return Text(QUILLET_TEXT("FolderMessages",
                           "the name %1 is that of textures[%2] already: each texture needs a name of its "
                           "own"),
              name, earlier);
}
// The index, name and hash belong to the texture being reported; earlier is the other one with
// that hash and comes last, as %4. Both positions are std::int64_t, so swapping them would compile
// and name the wrong texture.
inline Text EntryHashShared(std::int64_t index, std::string_view name, std::uint32_t hash,
                            std::int64_t earlier) {
  return Text(QUILLET_TEXT("FolderMessages",
                           "Texture %1 (%2) has the hash %3 of texture %4 too: the game finds only one of "
                           "them."),
              index, name, HashText(hash), earlier);
}
inline Text PlacedAfterOthers(std::int32_t index, std::string_view name) {
  return Text(
      QUILLET_TEXT("FolderMessages",
                   "Texture %1 (%2) would overwrite another texture's data: it was placed after all others."),
      index, name);
}

// The short form of pack.json, whose values not given come from a template
// pack.
inline Text ShortPackJsonNeedsTemplate() {
  // Together with FullPackJsonWithTemplate this covers the two combinations that do not go
  // together: no layout and no --like here, a layout and --like there. A layout alone, or --like
  // alone, calls for neither text.
  return Text(QUILLET_TEXT("FolderMessages",
                           "this pack.json has no layout: it is a short one, which takes every value it "
                           "does not give from a template pack; name one (pack DIR --like TEMPLATE.bin)"));
}
inline Text FullPackJsonWithTemplate() {
  return Text(QUILLET_TEXT("FolderMessages",
                           "a pack.json with a layout gives every value itself and is packed without a "
                           "template: leave out --like, or write the short form"));
}
// A note or warning about one texture of the folder: its name in %1.
inline Text AboutTexture(std::string_view name, const Text& text) {
  // The same pattern as JsonProblem, but headed by a texture's name instead of a place in a file.
  return Text(QUILLET_TEXT("FolderMessages", "%1: %2"), name, text);
}
// The count is of the textures that had no hash of their own, not of all those packed. The
// template pack comes as a finished Text, in this function and in PackedLike, so the caller
// chooses how it is named.
inline Text NameHashesTaken(std::int64_t textures, const Text& templ) {
  return Text(
      QUILLET_TEXT_N("FolderMessages",
                     "%n textures without a hash get the hashes of their names, as the textures of %1 have.",
                     "%n texture without a hash gets the hash of its name, as the textures of %1 have."),
      textures, templ);
}
inline Text PackedLike(std::int64_t textures, const Text& templ, std::string_view file) {
  return Text(QUILLET_TEXT_N("FolderMessages", "Packed %n textures like %1 into %2.",
                             "Packed %n texture like %1 into %2."),
              textures, templ, file);
}

inline Text Unpacked(std::int64_t textures, std::string_view folder) {
  return Text(
      QUILLET_TEXT_N("FolderMessages", "Unpacked %n textures into %1.", "Unpacked %n texture into %1."),
      textures, folder);
}
inline Text Packed(std::int64_t textures, std::int64_t blocksKept, std::string_view file) {
  // Without kept blocks the brackets are left out altogether, so 19 textures and 0 blocks give
  // "Packed 19 textures into demo.bin."
  if (blocksKept == 0) {
    return Text(QUILLET_TEXT_N("FolderMessages", "Packed %n textures into %1.", "Packed %n texture into %1."),
                textures, file);
  }
  // The blocks kept, "3 stored blocks kept as they were", in %2.
  return Text(
      QUILLET_TEXT_N("FolderMessages", "Packed %n textures into %1 (%2).", "Packed %n texture into %1 (%2)."),
      textures, file,
      Text(QUILLET_TEXT_N("FolderMessages", "%n stored blocks kept as they were",
                          "%n stored block kept as it was"),
           blocksKept));
}

// Making mods.
inline Text ModTextureUndecodable(std::string_view pack, std::int32_t index, std::string_view name) {
  // The pack is the first parameter but the last value, because the sentence names the texture
  // before the pack; the arguments follow the placeholders, not the parameter list.
  return Text(QUILLET_TEXT("FolderMessages",
                           "Texture %1 (%2) of %3 cannot be decoded, so the mod cannot record its contents."),
              index, name, pack);
}
// A note on something the mod leaves out, as ModLeavesMove is for the order of textures.
// ModAcrossPlatforms, in contrast, says that no mod was made.
inline constexpr TextTemplate kModLeavesPackFields =
    QUILLET_TEXT("FolderMessages", "The packs differ in their link values, which a mod does not carry.");
inline Text ModAcrossPlatforms(std::string_view original, std::int32_t from, std::string_view changed,
                               std::int32_t to) {
  return Text(QUILLET_TEXT("FolderMessages",
                           "No mod was made: %1 is a pack of platform %2 and %3 one of platform %4, and a "
                           "mod changes packs of one platform."),
              original, from, changed, to);
}
// About a file that belongs to the mod and no longer matches its own record. For a texture of the
// original pack that does not match, there is kModOriginalDiffers.
inline constexpr TextTemplate kModFileNotRecorded = QUILLET_TEXT(
    "FolderMessages",
    "the file does not hold the contents the mod recorded for it (its digest differs): it was changed "
    "since the mod was made");
inline Text ModLeavesMove(std::string_view name) {
  return Text(
      QUILLET_TEXT("FolderMessages", "%1 moved in the list; a mod does not carry the order of textures."),
      name);
}

// Checking, applying and taking back mods: one line per change, the kind of
// change as mod.json names it, padded to a column: the texture's name in %1,
// its hash in %2, how the change stands in %3.
inline constexpr TextTemplate kModLineReplace = QUILLET_TEXT("FolderMessages", "replace  %1 (%2): %3");
inline constexpr TextTemplate kModLineAdd = QUILLET_TEXT("FolderMessages", "add      %1 (%2): %3");
inline constexpr TextTemplate kModLineRemove = QUILLET_TEXT("FolderMessages", "remove   %1 (%2): %3");
inline constexpr TextTemplate kModLineRename = QUILLET_TEXT("FolderMessages", "rename   %1 (%2): %3");
// The line must be one of the four templates above, whose %1 to %3 are filled here in the order
// name, hash, state. kModLineRename with P8_RINGS, 0x476DE8A5 and kModRenamed.willBe gives "rename
// P8_RINGS (0x476DE8A5): will be renamed".
inline Text ModStepLine(TextTemplate line, std::string_view name, std::uint32_t hash, const Text& how) {
  return Text(line, name, HashText(hash), how);
}
// The pack's own fields, how the change stands in %1.
inline Text ModPackStepLine(const Text& how) {
  return Text(QUILLET_TEXT("FolderMessages", "set-info the pack's own fields: %1"), how);
}
// How a step stands: to be done, done already, or changed by something else
// and done all the same.
struct ModStateTexts {
  TextTemplate willBe;
  TextTemplate already;
  TextTemplate forced;
};
inline constexpr ModStateTexts kModReplaced = {
    QUILLET_TEXT("FolderMessages", "will be replaced"), QUILLET_TEXT("FolderMessages", "already replaced"),
    QUILLET_TEXT("FolderMessages",
                 "changed by something else since the mod was made: replaced all the same")};
inline constexpr ModStateTexts kModAdded = {
    QUILLET_TEXT("FolderMessages", "will be added"), QUILLET_TEXT("FolderMessages", "already added"),
    QUILLET_TEXT("FolderMessages", "changed by something else since the mod was made: added all the same")};
inline constexpr ModStateTexts kModRemoved = {
    QUILLET_TEXT("FolderMessages", "will be removed"), QUILLET_TEXT("FolderMessages", "already removed"),
    QUILLET_TEXT("FolderMessages", "changed by something else since the mod was made: removed all the same")};
inline constexpr ModStateTexts kModRenamed = {
    QUILLET_TEXT("FolderMessages", "will be renamed"), QUILLET_TEXT("FolderMessages", "already renamed"),
    QUILLET_TEXT("FolderMessages", "changed by something else since the mod was made: renamed all the same")};
inline constexpr ModStateTexts kModSet = {
    QUILLET_TEXT("FolderMessages", "will be set"), QUILLET_TEXT("FolderMessages", "already set"),
    QUILLET_TEXT("FolderMessages", "changed by something else since the mod was made: set all the same")};
// This set, kModRenamedBack and kModSetBack word the way back, where a change is undone; the five
// before them name the change itself.
inline constexpr ModStateTexts kModPutBack = {
    QUILLET_TEXT("FolderMessages", "will be put back"), QUILLET_TEXT("FolderMessages", "already put back"),
    QUILLET_TEXT("FolderMessages",
                 "changed by something else since the mod was made: put back all the same")};
inline constexpr ModStateTexts kModRenamedBack = {
    QUILLET_TEXT("FolderMessages", "will be renamed back"),
    QUILLET_TEXT("FolderMessages", "already renamed back"),
    QUILLET_TEXT("FolderMessages",
                 "changed by something else since the mod was made: renamed back all the same")};
inline constexpr ModStateTexts kModSetBack = {
    QUILLET_TEXT("FolderMessages", "will be set back"), QUILLET_TEXT("FolderMessages", "already set back"),
    QUILLET_TEXT("FolderMessages",
                 "changed by something else since the mod was made: set back all the same")};
// The counterpart to the forced texts, for a texture that is not touched. It names no kind of
// change, so one text serves them all.
inline constexpr TextTemplate kModChangedSince =
    QUILLET_TEXT("FolderMessages", "changed by something else since the mod was made: left as it is");
inline constexpr TextTemplate kModTextureMissing =
    QUILLET_TEXT("FolderMessages", "the pack has no such texture");
inline constexpr TextTemplate kModOriginalMissing =
    QUILLET_TEXT("FolderMessages", "the original pack has no such texture");
inline constexpr TextTemplate kModOriginalDiffers =
    QUILLET_TEXT("FolderMessages",
                 "the original pack's texture is not the one the mod was made from (its digest differs)");
inline Text ModOriginalOtherPlatform(std::int32_t mod, std::int32_t original) {
  return Text(QUILLET_TEXT("FolderMessages",
                           "The mod is made for packs of platform %1, the original pack is of platform %2: "
                           "it is not the pack the mod was made from."),
              mod, original);
}
// Comes in a pair with kModHashTakenForced, like kModChangedSince and the forced texts: this one
// only states the obstacle, the other says that the texture was replaced in spite of it.
inline constexpr TextTemplate kModHashTaken =
    QUILLET_TEXT("FolderMessages", "another texture of this hash is in the pack");
inline constexpr TextTemplate kModHashTakenForced =
    QUILLET_TEXT("FolderMessages", "another texture of this hash is in the pack: replaced all the same");
inline Text ModNameTaken(TextureNumber index) {
  return Text(QUILLET_TEXT("FolderMessages", "texture %1 has this name already"), index);
}
// The hash is that of the texture whose fields were to be copied, not of the one the step is
// about, which the step line already names.
inline Text ModLikeMissing(std::uint32_t hash) {
  return Text(QUILLET_TEXT("FolderMessages", "the pack has no texture %1 to copy the fields of"),
              HashText(hash));
}
// The mod's platform comes first and the pack's second, as in ModOriginalOtherPlatform. Both are
// plain integers, so the compiler does not notice them swapped. The two texts differ in which pack
// is meant: the one to be changed here, the original one there.
inline Text ModOtherPlatform(std::int32_t mod, std::int32_t pack) {
  return Text(QUILLET_TEXT("FolderMessages",
                           "The mod is made for packs of platform %1, this pack is of platform %2."),
              mod, pack);
}
inline Text ModOtherTarget(std::string_view target, std::string_view pack) {
  return Text(QUILLET_TEXT("FolderMessages", "The mod is made for %1, not for %2."), target, pack);
}
inline Text StepApplyMod(std::string_view name) {
  return Text(QUILLET_TEXT("FolderMessages", "Apply Mod %1"), name);
}
inline Text StepUnapplyMod(std::string_view name) {
  return Text(QUILLET_TEXT("FolderMessages", "Take Back Mod %1"), name);
}
inline Text ModWritten(std::int64_t changes, std::string_view folder) {
  return Text(QUILLET_TEXT_N("FolderMessages", "Wrote a mod of %n changes into %1.",
                             "Wrote a mod of %n change into %1."),
              changes, folder);
}
// Pass true only if conflicts with other changes are all that stands in the way, because that text
// offers --force. With a single change that cannot be made for another reason the value has to be
// false, so that --force is not held out as the remedy.
inline Text ModRefused(bool onlyConflicts) {
  return onlyConflicts
             ? QUILLET_TEXT("FolderMessages",
                            "Nothing was written: textures were changed by something else since the mod "
                            "was made (--force applies the mod's changes to them too).")
             : QUILLET_TEXT("FolderMessages", "Nothing was written: some changes cannot be made.");
}
inline constexpr TextTemplate kModNotApplied =
    QUILLET_TEXT("FolderMessages", "The mod was not applied: nothing changed.");
// The last line of apply and unapply: what a dry run would do, or what was
// done and saved.
inline Text ModDryRun(std::int64_t changes) {
  // Zero gets a sentence of its own, which says that the mod would change nothing instead of
  // counting 0 changes.
  if (changes == 0)
    return QUILLET_TEXT("FolderMessages", "Dry run: the mod would change nothing; nothing was written.");
  return Text(QUILLET_TEXT_N("FolderMessages", "Dry run: the mod would make %n changes; nothing was written.",
                             "Dry run: the mod would make %n change; nothing was written."),
              changes);
}
inline Text ModRan(std::int64_t changes, std::string_view file) {
  // Even with no changes the text says that the file was saved, so it belongs after a save that
  // succeeded. 0 gives "Nothing to change: every change is there already; saved as demo.bin.", 1
  // gives "Made 1 change, saved as demo.bin." For a run that wrote nothing there are ModDryRun,
  // ModRefused and kModNotApplied.
  if (changes == 0) {
    return Text(
        QUILLET_TEXT("FolderMessages", "Nothing to change: every change is there already; saved as %1."),
        file);
  }
  return Text(
      QUILLET_TEXT_N("FolderMessages", "Made %n changes, saved as %1.", "Made %n change, saved as %1."),
      changes, file);
}

}  // namespace quillet::msg
