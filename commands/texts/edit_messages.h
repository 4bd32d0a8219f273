/*
 * Words the messages about changing a pack's textures, its identifier and its file path, and about
 * making a new pack, together with the labels of the undo steps. No pack is inspected here and no
 * state is kept: the caller decides which case holds and passes the names, indexes and hashes that
 * the sentence needs. A sentence is either a constant TextTemplate, which takes no values, or a
 * function that returns a Text. Values are handed to a Text in the order of its placeholders, %1
 * first, which in several functions is not the order of the parameters, so compare the two before
 * rewording a sentence.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/texts/text_template.h"
#include "common/hash_text.h"

namespace quillet {

// A texture's number as a message gives it: its 0-based index, as the
// command line counts, or "#" and its row number from 1, as the window's
// list shows it.
struct TextureNumber {
  // Not explicit, so a plain index can be passed where a TextureNumber is expected and takes the
  // 0-based form; the row form has to be asked for with asRow.
  TextureNumber(std::int64_t index, bool asRow = false) : index(index), asRow(asRow) {}
  // Stays 0-based in both forms, since PlaceText adds the 1 itself: a row number stored here with
  // asRow set would come out one too high.
  std::int64_t index;
  bool asRow;
};
// Index 4 gives "4", or "#5" when asRow is set.
inline std::string PlaceText(TextureNumber number) {
  return number.asRow ? "#" + std::to_string(number.index + 1) : std::to_string(number.index);
}

}  // namespace quillet

// The texts of the commands that change the list of textures and the pack's
// own fields, and the names of the undo steps.
namespace quillet::msg {

inline constexpr TextTemplate kNameEmpty = QUILLET_TEXT("EditMessages", "A texture needs a name.");
// The limit of 23 is part of the sentence, here and in NameFromFileCut, so a change of the limit
// has to be made in both.
inline Text NameTooLong(std::string_view name) {
  return Text(
      QUILLET_TEXT("EditMessages", "The name %1 is too long: a texture's name holds at most 23 characters."),
      name);
}
inline Text NameNotWindows1252(std::string_view name) {
  return Text(QUILLET_TEXT("EditMessages",
                           "The name %1 holds a character that a texture's name cannot hold: names are "
                           "written in Windows-1252 (Western European letters)."),
              name);
}
// A case of its own beside NameNotWindows1252: a tab or a line break does exist in Windows-1252,
// so a check of the encoding alone would let it through. The sentence takes no name, so the
// control character is not repeated in the message.
inline constexpr TextTemplate kNameControlCharacter = QUILLET_TEXT(
    "EditMessages",
    "The name holds a control character (a tab or a line break, say), which a texture's name cannot hold.");
// The index is that of the texture which holds the name already, not of the one being named.
inline Text NameTaken(std::string_view name, TextureNumber index) {
  return Text(QUILLET_TEXT("EditMessages", "There is a texture named %1 already (texture %2)."), name, index);
}
inline Text HashNeeded(std::string_view name) {
  return Text(QUILLET_TEXT("EditMessages",
                           "%1 needs a hash: the hashes of this pack's textures are not the hashes of their "
                           "names, so it is not worked out from the name. Give one (0x and 8 hexadecimal "
                           "digits)."),
              name);
}
// The same for a texture of a new pack, whose template's textures decide.
inline Text HashNeededLikeTemplate(std::string_view name) {
  return Text(
      QUILLET_TEXT("EditMessages",
                   "%1 needs a hash: the hashes of the template's textures are not the hashes of their "
                   "names, so it is not worked out from the name. Give one (0x and 8 hexadecimal digits)."),
      name);
}
// The opposite case to HashNeeded: here the hash could be worked out from the name, and the user
// is told which one it is instead of being asked for it.
inline Text HashOfName(std::string_view name, std::uint32_t hash) {
  return Text(QUILLET_TEXT("EditMessages", "%1 gets the hash %2, the hash of its name."), name,
              HashText(hash));
}
// The index and the name belong to the texture that has the hash already. They fill %1 and %2 and
// the hash comes last, unlike in the parameter list: index 3 and the name WALL begin the message
// with "Texture 3 (WALL)".
inline Text HashShared(std::uint32_t hash, TextureNumber index, std::string_view name) {
  return Text(
      QUILLET_TEXT("EditMessages", "Texture %1 (%2) has the hash %3 too: the game finds only one of them."),
      index, name, HashText(hash));
}
// What the template texture has another of than the new texture.
enum class TemplateDifference { kFormat, kSize, kFormatAndSize };
// Name and index are those of the template texture that the values were taken from, not of the new
// one. Each case has a whole sentence of its own, and all three use %1 for the index and %2 for
// the name, so that the single return at the end can fill whichever was chosen. A difference that
// is neither kFormat nor kSize gets the last sentence.
inline Text TemplateDiffers(std::string_view name, TextureNumber index, TemplateDifference what) {
  const TextTemplate differs =
      what == TemplateDifference::kFormat
          ? QUILLET_TEXT(
                "EditMessages",
                "The values of unknown meaning of the new texture come from texture %1 (%2), which has "
                "another format: they may describe that texture rather than the new one.")
      : what == TemplateDifference::kSize
          ? QUILLET_TEXT(
                "EditMessages",
                "The values of unknown meaning of the new texture come from texture %1 (%2), which has "
                "another size: they may describe that texture rather than the new one.")
          : QUILLET_TEXT(
                "EditMessages",
                "The values of unknown meaning of the new texture come from texture %1 (%2), which has "
                "another format and size: they may describe that texture rather than the new one.");
  return Text(differs, index, name);
}
// Groups a width with its height, so that the three proposed sizes below cannot have their sides
// mixed up in a long row of numbers.
struct Size {
  std::int64_t width = 0;
  std::int64_t height = 0;
};
// The proposed sizes are worked out by the caller; nothing is rounded here. For a picture of 33 by
// 47, for example, the multiples of 4 around it are 32 by 44 (lower) and 36 by 48 (upper), and the
// nearest, taken side by side, is 32 by 48.
inline Text DxtSidesNotMultiplesOf4(std::string_view format, std::int64_t width, std::int64_t height,
                                    Size lower, Size upper, Size nearest) {
  const auto size = [](Size s) {
    // The two escaped bytes are the multiplication sign in UTF-8. The space after them also ends
    // the second escape: a hexadecimal digit directly behind it would be read as part of it.
    return Text(QUILLET_TEXT("EditMessages", "%1 \xC3\x97 %2"), s.width, s.height);
  };
  return Text(QUILLET_TEXT("EditMessages",
                           "A %1 texture's width and height are multiples of 4, which the games' Direct3D "
                           "needs, and the picture is %2: the nearest sizes are %3 and %4. Scaled, it "
                           "becomes %5."),
              format, size({width, height}), size(lower), size(upper), size(nearest));
}
inline constexpr TextTemplate kFormatNotOnPlatform =
    QUILLET_TEXT("EditMessages", "Textures of this pack's platform cannot have that format.");
inline constexpr TextTemplate kDataAreaFull =
    QUILLET_TEXT("EditMessages", "The pack has no room for another texture: its data area would pass 2 GiB.");
// Concerns the pack that is being changed; kCopyFromNoTextureHeaders is its counterpart for the
// pack that textures are copied from.
inline constexpr TextTemplate kNoTextureHeaders = QUILLET_TEXT(
    "EditMessages",
    "This pack keeps no texture headers (names, sizes, formats), only hashes and data: textures cannot be "
    "added to it, copied into it or renamed in it.");
inline constexpr TextTemplate kCopyFromNoTextureHeaders = QUILLET_TEXT(
    "EditMessages",
    "The other pack keeps no texture headers (names, sizes, formats), only hashes and data: its textures "
    "cannot be copied, since nothing says what they are.");
inline constexpr TextTemplate kLastTexture =
    QUILLET_TEXT("EditMessages", "A pack keeps at least one texture: the last cannot be removed.");
inline constexpr TextTemplate kOtherPlatform = QUILLET_TEXT(
    "EditMessages",
    "The textures come from a pack of another platform: only packs of the same platform share textures.");
// Unlike NameTaken, this one offers to replace the texture, as a copy can take the place of the
// one that has its name.
inline Text CopyNameTaken(std::string_view name, TextureNumber index) {
  return Text(
      QUILLET_TEXT(
          "EditMessages",
          "There is a texture named %1 (texture %2) in the pack already: replace it, or copy another."),
      name, index);
}
// The name is that of the texture to be copied, the index that of the pack's texture which has the
// same hash. The hash is the second parameter but fills %3.
inline Text CopyHashTaken(std::string_view name, std::uint32_t hash, TextureNumber index) {
  return Text(
      QUILLET_TEXT("EditMessages",
                   "%1: texture %2 of the pack has the hash %3 already: replace it, or copy another."),
      name, index, HashText(hash));
}
// The index is a plain number here, not a TextureNumber, so the message has no "#" row form. It
// fills %1, ahead of the name.
inline Text CopiedTwice(std::string_view name, std::int64_t index) {
  return Text(QUILLET_TEXT("EditMessages", "Texture %1 (%2) is named twice: a pack holds a texture once."),
              index, name);
}
// Both textures are among those to be copied: the clash lies between the two, not with a texture
// that the pack holds already.
inline Text CopiesClash(std::string_view first, std::int64_t firstIndex, std::string_view second,
                        std::int64_t secondIndex) {
  return Text(QUILLET_TEXT("EditMessages",
                           "Texture %1 (%2) and texture %3 (%4) have a name or hash in common: only one of "
                           "them can be copied into a pack."),
              firstIndex, first, secondIndex, second);
}
// The hash and the name of the copy match two different textures of the pack. If WALL has the hash
// of texture 2 and the name of texture 5, replacing texture 2 would leave texture 5 with the name
// WALL as well, so neither replacement settles it.
inline Text CopyReplacesTwo(std::string_view name, std::int64_t byHash, std::int64_t byName) {
  return Text(QUILLET_TEXT("EditMessages",
                           "%1 would replace texture %2, which has its hash, and texture %3 would keep its "
                           "name: rename or remove one of them first."),
              name, byHash, byName);
}
// The index is that of the pack's texture that two copies would both replace; the name is that of
// the copy for which it is no longer free.
inline Text CopiesReplaceOne(std::string_view name, std::int64_t index) {
  return Text(QUILLET_TEXT("EditMessages",
                           "%1 would replace texture %2, which another texture copied replaces already."),
              name, index);
}
// Takes the count, not the last place, and subtracts 1 itself: with 5 textures, index 7 gives
// "There is no place 7 in the list: it runs from 0 to 4."
inline Text NoSuchPlace(std::int64_t index, std::int64_t count) {
  return Text(QUILLET_TEXT("EditMessages", "There is no place %1 in the list: it runs from 0 to %2."), index,
              count - 1);
}
// The pack's own text fields, and what is wrong with a text for one.
enum class PackField { kIdentifier, kFilePath };
// The limit comes from the caller, as the two fields need not have the same one. A field other
// than kIdentifier is worded as the file path, here and in PackFieldNotWindows1252, so a third
// PackField needs a branch in both.
inline Text PackFieldTooLong(PackField field, std::int64_t most) {
  return Text(field == PackField::kIdentifier
                  ? QUILLET_TEXT("EditMessages", "The pack's identifier holds at most %1 characters.")
                  : QUILLET_TEXT("EditMessages", "The pack's file path holds at most %1 characters."),
              most);
}
inline Text PackFieldNotWindows1252(PackField field) {
  return field == PackField::kIdentifier
             ? QUILLET_TEXT(
                   "EditMessages",
                   "The pack's identifier holds a character that the pack cannot hold: its texts are "
                   "written in Windows-1252.")
             : QUILLET_TEXT("EditMessages",
                            "The pack's file path holds a character that the pack cannot hold: its texts are "
                            "written in Windows-1252.");
}

// New packs made like a template pack: %1 names the template ("demo.bin",
// "demo.bun, pack 1: GLOBAL").
inline Text TemplateWithoutHeaders(const Text& templ) {
  return Text(QUILLET_TEXT(
                  "EditMessages",
                  "%1 keeps no texture headers (names, sizes, formats), only hashes and data: a pack made "
                  "like it could keep no names or sizes of its textures. Choose a template that keeps them."),
              templ);
}
inline Text NewPackIdentifierEmpty() {
  return Text(QUILLET_TEXT("EditMessages", "A new pack needs an identifier."));
}
// Which of this and NewPackHashOfIdentifier applies depends on the template: only where its hash
// is the hash of its own identifier is the new pack's worked out the same way.
inline Text NewPackHashNeeded(std::string_view identifier) {
  return Text(
      QUILLET_TEXT("EditMessages",
                   "The new pack %1 needs a hash: the template's hash is not the hash of its identifier, so "
                   "the new pack's is not worked out from its own. Give one (0x and 8 hexadecimal digits)."),
      identifier);
}
inline Text NewPackHashOfIdentifier(std::string_view identifier, std::uint32_t hash) {
  return Text(QUILLET_TEXT("EditMessages",
                           "The new pack %1 gets the hash %2, the hash of its identifier, as the "
                           "template's hash is the hash of its own."),
              identifier, HashText(hash));
}
// The caption's name of a new pack before its first save: its identifier
// in %1.
inline Text NewPackTitle(std::string_view identifier, const Text& templ) {
  // The template's name is a Text that may be composed itself: the identifier NEW with the
  // template "demo.bun, pack 1: GLOBAL" reads "NEW (new, like demo.bun, pack 1: GLOBAL)".
  return Text(QUILLET_TEXT("EditMessages", "%1 (new, like %2)"), identifier, templ);
}
// The rule that kLastTexture gives for removals, met from the other side: a new pack can be empty
// while it is being made, and is held to at least one texture when it is saved.
inline Text EmptyPackNotSaved() {
  return Text(QUILLET_TEXT("EditMessages",
                           "A pack keeps at least one texture: add a picture to the new pack before you "
                           "save it."));
}
// A picture's file name made a texture's name: the file in %1, the name in
// %2.
inline Text NameFromFileReplaced(std::string_view file, std::string_view name) {
  return Text(QUILLET_TEXT("EditMessages",
                           "%1 is named %2: characters that a texture's name cannot hold (outside "
                           "Windows-1252, or control characters) became _."),
              file, name);
}
// Where NameTooLong refuses a name that was given, this reports that a name taken from a file was
// shortened and used.
inline Text NameFromFileCut(std::string_view file, std::string_view name) {
  return Text(QUILLET_TEXT("EditMessages", "%1 is named %2: a texture's name holds at most 23 characters."),
              file, name);
}
// Case does not count, so Wall.png and wall.tga ask for the same name and one of them has to get
// another.
inline Text NameFromFileNumbered(std::string_view file, std::string_view name) {
  return Text(QUILLET_TEXT("EditMessages",
                           "%1 is named %2: another picture has its name already (names are the same "
                           "whatever the case of their letters)."),
              file, name);
}

// diff: a texture compared without its pixels.
inline Text DiffUndecodable(std::string_view pack, std::int64_t index) {
  // The pack is named as well as the index, since a comparison involves two packs and the index
  // alone would not tell which is meant.
  return Text(
      QUILLET_TEXT("EditMessages", "%1: texture %2 does not decode; it is compared by its fields and block."),
      pack, index);
}

// The names of the undo steps, as "Undo ..." and "Redo ..." show them.
inline Text StepImport(std::string_view name) {
  return Text(QUILLET_TEXT("EditMessages", "Import into %1"), name);
}
// A constant, as the step covers a whole folder and has no single texture to name.
inline constexpr TextTemplate kStepImportAll = QUILLET_TEXT("EditMessages", "Import All from Folder");
inline Text StepFixPalette(std::string_view name) {
  return Text(QUILLET_TEXT("EditMessages", "Fix Palette of %1"), name);
}
inline Text StepRevert(std::string_view name) {
  return Text(QUILLET_TEXT("EditMessages", "Revert %1"), name);
}
inline Text StepAdd(std::string_view name) { return Text(QUILLET_TEXT("EditMessages", "Add %1"), name); }
inline Text StepDuplicate(std::string_view name) {
  return Text(QUILLET_TEXT("EditMessages", "Duplicate %1"), name);
}
inline Text StepRename(std::string_view from, std::string_view to) {
  return Text(QUILLET_TEXT("EditMessages", "Rename %1 to %2"), from, to);
}
inline Text StepMove(std::string_view name) { return Text(QUILLET_TEXT("EditMessages", "Move %1"), name); }
// One texture by its name, several by their count.
inline Text StepCopy(std::int64_t count, std::string_view firstName) {
  // The name is used only for a count of 1; otherwise the count alone is shown, so 3 gives "Copy 3
  // textures" whatever firstName holds.
  return count == 1 ? Text(QUILLET_TEXT("EditMessages", "Copy %1"), firstName)
                    : Text(QUILLET_TEXT_N("EditMessages", "Copy %n textures", "Copy %n texture"), count);
}
inline Text StepRemove(std::int64_t count, std::string_view firstName) {
  // Follows the same rule as StepCopy, so that both steps read alike in the undo list.
  return count == 1 ? Text(QUILLET_TEXT("EditMessages", "Remove %1"), firstName)
                    : Text(QUILLET_TEXT_N("EditMessages", "Remove %n textures", "Remove %n texture"), count);
}
inline constexpr TextTemplate kStepPackProperties = QUILLET_TEXT("EditMessages", "Pack Properties");

}  // namespace quillet::msg
