/*
 * Words the refusals, warnings and undo step names of pack editing. Fixed texts are constants; the
 * functions build a new string from the names, indices and hashes handed in. Nothing here checks a
 * rule: the caller finds the clash or the limit and picks the text, so a limit written into a
 * sentence has to change together with its check.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The texts of the commands that change the list of textures and the pack's
// own fields, and the names of the undo steps.
namespace quillet::msg {

// Writes the hash as 0x and eight upper-case digits, padded with zeros: 0x1A2B becomes 0x00001A2B.
inline std::string HashText(std::uint32_t hash) {
  // Two characters for 0x, eight digits and the closing null make 11; a wider format would be cut
  // short by snprintf.
  char hex[11];
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(hash));
  return hex;
}

inline constexpr std::string_view kNameEmpty = "A texture needs a name.";
// The name is made a std::string first, here and below, because + does not join a literal and a
// string_view.
inline std::string NameTooLong(std::string_view name) {
  return "The name " + std::string(name) + " is too long: a texture's name holds at most 23 characters.";
}
inline std::string NameNotWindows1252(std::string_view name) {
  return "The name " + std::string(name) +
         " holds a character that a texture's name cannot hold: names are written in Windows-1252 "
         "(Western European letters).";
}
inline constexpr std::string_view kNameControlCharacter =
    "The name holds a control character (a tab or a line break, say), which a texture's name cannot hold.";
inline std::string NameTaken(std::string_view name, std::int64_t index) {
  return "There is a texture named " + std::string(name) + " already (texture " + std::to_string(index) +
         ").";
}
// The refusal for a pack whose hashes do not follow from the names; where they do, HashOfName
// tells the hash worked out instead.
inline std::string HashNeeded(std::string_view name) {
  return std::string(name) +
         " needs a hash: the hashes of this pack's textures are not the hashes of their names, so it is not "
         "worked out from the name. Give one (0x and 8 hexadecimal digits).";
}
inline std::string HashOfName(std::string_view name, std::uint32_t hash) {
  return std::string(name) + " gets the hash " + HashText(hash) + ", the hash of its name.";
}
// The index and name are those of the other texture with this hash, hence the word "too" in the
// sentence.
inline std::string HashShared(std::uint32_t hash, std::int64_t index, std::string_view name) {
  return "Texture " + std::to_string(index) + " (" + std::string(name) + ") has the hash " + HashText(hash) +
         " too: the game finds only one of them.";
}
// The text in what completes the phrase "which has another", so it has to be a singular noun such
// as "format".
inline std::string TemplateDiffers(std::string_view name, std::int64_t index, std::string_view what) {
  return "The values of unknown meaning of the new texture come from texture " + std::to_string(index) +
         " (" + std::string(name) + "), which has another " + std::string(what) +
         ": they may describe that texture rather than the new one.";
}
struct Size {
  std::int64_t width = 0;
  std::int64_t height = 0;
};
// Only words the message: the caller works out the three sizes. For a picture of 130 by 70, the
// multiples of 4 around it are 128 by 68 and 132 by 72.
inline std::string DxtSidesNotMultiplesOf4(std::string_view format, std::int64_t width, std::int64_t height,
                                           Size lower, Size upper, Size nearest) {
  // The two escapes are the UTF-8 bytes of the multiplication sign. The space after them also ends
  // the second escape, which would otherwise take in a following hexadecimal digit.
  const auto size = [](Size s) { return std::to_string(s.width) + " \xC3\x97 " + std::to_string(s.height); };
  return "A " + std::string(format) +
         " texture's width and height are multiples of 4, which the games' Direct3D " +
         "needs, and the picture is " + size({width, height}) + ": the nearest sizes are " + size(lower) +
         " and " + size(upper) + ". Scaled, it becomes " + size(nearest) + ".";
}
inline constexpr std::string_view kFormatNotOnPlatform =
    "Textures of this pack's platform cannot have that format.";
inline constexpr std::string_view kDataAreaFull =
    "The pack has no room for another texture: its data area would pass 2 GiB.";
inline constexpr std::string_view kNoTextureHeaders =
    "This pack keeps no texture headers (names, sizes, formats), only hashes and data: textures cannot be "
    "added to it, copied into it or renamed in it.";
inline constexpr std::string_view kCopyFromNoTextureHeaders =
    "The other pack keeps no texture headers (names, sizes, formats), only hashes and data: its textures "
    "cannot be copied, since nothing says what they are.";
inline constexpr std::string_view kLastTexture =
    "A pack keeps at least one texture: the last cannot be removed.";
inline constexpr std::string_view kOtherPlatform =
    "The textures come from a pack of another platform: only packs of the same platform share textures.";
inline std::string CopyNameTaken(std::string_view name, std::int64_t index) {
  return "There is a texture named " + std::string(name) + " (texture " + std::to_string(index) +
         ") in the pack already: replace it, or copy another.";
}
inline std::string CopyHashTaken(std::string_view name, std::uint32_t hash, std::int64_t index) {
  return std::string(name) + ": texture " + std::to_string(index) + " of the pack has the hash " +
         HashText(hash) + " already: replace it, or copy another.";
}
inline std::string CopiedTwice(std::string_view name, std::int64_t index) {
  return "Texture " + std::to_string(index) + " (" + std::string(name) +
         ") is named twice: a pack holds a texture once.";
}
inline std::string CopiesClash(std::string_view first, std::int64_t firstIndex, std::string_view second,
                               std::int64_t secondIndex) {
  return "Texture " + std::to_string(firstIndex) + " (" + std::string(first) + ") and texture " +
         std::to_string(secondIndex) + " (" + std::string(second) +
         ") have a name or hash in common: only one of them can be copied into a pack.";
}
// One copy would hit two textures, one by its hash and one by its name. Both indices have the same
// type, so swapped arguments compile and give a wrong sentence.
inline std::string CopyReplacesTwo(std::string_view name, std::int64_t byHash, std::int64_t byName) {
  return std::string(name) + " would replace texture " + std::to_string(byHash) +
         ", which has its hash, and texture " + std::to_string(byName) +
         " would keep its name: rename or remove one of them first.";
}
// The reverse of CopyReplacesTwo: two copies would land on the same texture.
inline std::string CopiesReplaceOne(std::string_view name, std::int64_t index) {
  return std::string(name) + " would replace texture " + std::to_string(index) +
         ", which another texture copied replaces already.";
}
// The last place is count - 1: with a count of 3 the text says 0 to 2. The range makes sense only
// for a count of at least 1.
inline std::string NoSuchPlace(std::int64_t index, std::int64_t count) {
  return "There is no place " + std::to_string(index) + " in the list: it runs from 0 to " +
         std::to_string(count - 1) + ".";
}
// The field follows "The pack's" in the sentence, so it is a lower-case noun such as
// kIdentifierField or kFilePathField.
inline std::string PackFieldTooLong(std::string_view field, std::int64_t most) {
  return "The pack's " + std::string(field) + " holds at most " + std::to_string(most) + " characters.";
}
inline std::string PackFieldNotWindows1252(std::string_view field) {
  return "The pack's " + std::string(field) +
         " holds a character that the pack cannot hold: its texts are written in Windows-1252.";
}
inline constexpr std::string_view kIdentifierField = "identifier";
inline constexpr std::string_view kFilePathField = "file path";

// diff: a texture compared without its pixels.
inline std::string DiffUndecodable(std::string_view pack, std::int64_t index) {
  return std::string(pack) + ": texture " + std::to_string(index) +
         " does not decode; it is compared by its fields and block.";
}

// The names of the undo steps, as "Undo ..." and "Redo ..." show them.
inline std::string StepImport(std::string_view name) { return "Import into " + std::string(name); }
inline constexpr std::string_view kStepImportAll = "Import All from Folder";
inline std::string StepFixPalette(std::string_view name) { return "Fix Palette of " + std::string(name); }
inline std::string StepRevert(std::string_view name) { return "Revert " + std::string(name); }
inline std::string StepAdd(std::string_view name) { return "Add " + std::string(name); }
inline std::string StepDuplicate(std::string_view name) { return "Duplicate " + std::string(name); }
inline std::string StepRename(std::string_view from, std::string_view to) {
  return "Rename " + std::string(from) + " to " + std::string(to);
}
inline std::string StepMove(std::string_view name) { return "Move " + std::string(name); }
// One texture by its name, several by their count.
inline std::string StepOfTextures(std::string_view verb, std::int64_t count, std::string_view firstName) {
  // With "Remove" as the verb, a count of 1 gives "Remove" and the texture's name, and a count of
  // 3 gives "Remove 3 textures", where firstName is not used. The parentheses keep the choice to
  // the last part, since + binds tighter than the conditional operator.
  return std::string(verb) + " " +
         (count == 1 ? std::string(firstName) : std::to_string(count) + " textures");
}
// Single verbs, which can be handed to StepOfTextures as they are.
inline constexpr std::string_view kStepCopy = "Copy";
inline constexpr std::string_view kStepRemove = "Remove";
inline constexpr std::string_view kStepPackProperties = "Pack Properties";

}  // namespace quillet::msg
