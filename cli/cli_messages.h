/*
 * Builds the sentences that the command line's commands print or throw as UsageError. Most go
 * through FillText, whose arguments fill %1, %2 and so on in their order. Texts made with
 * QUILLET_TEXT_N hold the plural form before the singular and take the count for %n ahead of the
 * other arguments. Several functions give only a fragment, such as "A renamed to B", which SavedAs
 * completes. None of the texts ends in a newline, so the caller adds it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/session/session.h"
#include "commands/texts/bundle_messages.h"
#include "commands/texts/text_template.h"

// The command line's own texts.
namespace quillet::msg {

// The command line's block command.
inline std::string BlockOfUnknownKind(std::string_view in, std::string_view out) {
  // Decode prints this and still writes the output and returns kExitOk, hence a warning; after
  // BlockDamaged it writes nothing and fails.
  return FillText(
      QUILLET_TEXT("CliMessages",
                   "Warning: %1 is not a block of a known kind (VRAK, HUFF or RAWW); %2 is written empty."),
      in, out);
}
inline std::string BlockDamaged(std::string_view in) {
  return FillText(QUILLET_TEXT("CliMessages", "The block in %1 is damaged and cannot be decoded."), in);
}
inline constexpr std::string_view kImportAllNotSaved =
    "Nothing was saved: not every matched file could be imported. (--keep-going saves what was imported.)";
// Wrong usage.
inline std::string NeedsValue(std::string_view option) {
  // TakeOption throws this when the option is the last argument, with nothing after it to take.
  return FillText(QUILLET_TEXT("CliMessages", "%1 needs a value"), option);
}
// ExpectCount throws this for the first argument left over that begins with '-' and is longer than
// one character.
inline std::string UnknownOption(std::string_view option) {
  return FillText(QUILLET_TEXT("CliMessages", "unknown option %1"), option);
}
inline std::string ExpectedArguments(std::int64_t count) {
  // The count is the number the command wants, not the number it got: ExpectCount(args, 2) gives
  // "expected 2 arguments", and 1 picks the second form, "expected 1 argument".
  return FillText(QUILLET_TEXT_N("CliMessages", "expected %n arguments", "expected %n argument"), count);
}
inline std::string FormatNotTaken(std::string_view format) {
  // The names are written out by hand, while ParseFormatName accepts whatever codes::kPixelFormats
  // lists as not premultiplied, so a change to that table needs the same change here. The rejected
  // name is quoted as typed, before its conversion to upper case.
  return FillText(
      QUILLET_TEXT("CliMessages", "--format takes DXT1, DXT3, DXT5, A8R8G8B8, X8R8G8B8 or P8, not '%1'"),
      format);
}
inline std::string UnknownBlockAction(std::string_view action) {
  // RunBlock compares the action exactly, so "Decode" with a capital letter is answered with this
  // too.
  return FillText(QUILLET_TEXT("CliMessages", "unknown action '%1'; expected decode or encode"), action);
}
inline std::string PlaceNotIndex(std::string_view place) {
  return FillText(
      QUILLET_TEXT("CliMessages", "the new place is an index (digits only, counting from 0), not '%1'"),
      place);
}
inline std::string HashArgumentNotValid(std::string_view hash) {
  return FillText(
      QUILLET_TEXT("CliMessages", "a hash is written 0x and 8 hexadecimal digits (0x1A2B3C4D), not '%1'"),
      hash);
}

// uninstall refused for textures that mods installed later changed.
inline std::string UninstallLaterModsFirst(std::string_view mods) {
  // The mods arrive as one string, so the caller joins several names before the call.
  return FillText(
      QUILLET_TEXT("CliMessages",
                   "Mods installed later changed textures of this one: uninstall %1 first, or use "
                   "--force to put its textures back all the same."),
      mods);
}

// A texture as the commands that pick one name it: "P8_CHECKER (texture 18,
// #19, 32 × 32)".
inline std::string TextureDescription(std::string_view name, std::int64_t index, std::int64_t width,
                                      std::int64_t height) {
  // The index counts from 0 and the # number from 1, so index 18 shows as "texture 18, #19". The
  // two escaped bytes are the multiplication sign in UTF-8; the space after them also ends the
  // escape, which would otherwise swallow a hexadecimal digit that followed.
  return FillText(QUILLET_TEXT("CliMessages", "%1 (texture %2, #%3, %4 \xC3\x97 %5)"), name, index, index + 1,
                  width, height);
}
// What an edit of the list did, before ", saved as OUT".
inline std::string AddedFrom(std::string_view texture, std::string_view file) {
  return FillText(QUILLET_TEXT("CliMessages", "%1 added from %2"), texture, file);
}
inline std::string DuplicatedFrom(std::string_view texture, std::string_view source) {
  return FillText(QUILLET_TEXT("CliMessages", "%1 duplicated from %2"), texture, source);
}
inline std::string RenamedTo(std::string_view before, std::string_view texture) {
  return FillText(QUILLET_TEXT("CliMessages", "%1 renamed to %2"), before, texture);
}
inline std::string Removed(std::string_view textures) {
  return FillText(QUILLET_TEXT("CliMessages", "Removed %1"), textures);
}
inline std::string MovedFrom(std::string_view texture, std::int64_t index) {
  // The index is the place the texture had before the move.
  return FillText(QUILLET_TEXT("CliMessages", "%1 moved from texture %2"), texture, index);
}
inline std::string Copied(std::string_view textures, std::string_view from, std::string_view into) {
  // RunCopy passes the texture names joined with ", " and both paths as typed, which gives "Copied
  // A, B from x.bin into y.bin".
  return FillText(QUILLET_TEXT("CliMessages", "Copied %1 from %2 into %3"), textures, from, into);
}
inline std::string SavedAs(std::string_view done, std::string_view out) {
  // Expects a fragment without a full stop: "A added from b.png" and "out.bin" give "A added from
  // b.png, saved as out.bin".
  return FillText(QUILLET_TEXT("CliMessages", "%1, saved as %2"), done, out);
}

// diff: what differs in a changed texture.
inline std::string PixelsDifferPsnr(std::string_view psnr) {
  // The figure comes in as text, so its rounding is up to the caller.
  return FillText(QUILLET_TEXT("CliMessages", "pixels differ (top level PSNR %1 dB)"), psnr);
}
inline std::string WasTexture(std::int64_t index) {
  return FillText(QUILLET_TEXT("CliMessages", "was texture %1"), index);
}

// Under info's list where a texture is marked.
inline constexpr std::string_view kHashNotOfName =
    "* The hash is not the hash of the name, as the pack's other textures' are: renamed, or named otherwise.";
// diff of files that hold packs among other chunks.
inline std::string DiffPackHeading(std::int32_t pack, std::string_view identifier) {
  return FillText(QUILLET_TEXT("CliMessages", "pack %1 (%2):"), Number(pack), identifier);
}
inline std::string DiffPackOnlyIn(std::int32_t pack, std::string_view file) {
  return FillText(QUILLET_TEXT("CliMessages", "pack %1 only in %2"), Number(pack), file);
}
inline std::string DiffOtherChunks(std::int64_t chunks) {
  return FillText(QUILLET_TEXT_N("CliMessages", "%n other chunks changed", "%n other chunk changed"), chunks);
}
// A command that works on one pack, given a file of several without --pack.
inline std::string SeveralPacks(std::string_view file, const std::vector<PackEntry>& packs) {
  std::string list;
  for (const PackEntry& pack : packs) {
    // The separator goes before each entry but the first. Index and identifier stand side by side
    // because --pack takes either: packs 0 and 1 named AAA and BBB give "0 AAA, 1 BBB".
    list += (list.empty() ? "" : ", ") + std::to_string(pack.index) + " " + pack.identifier;
  }
  // The number of packs comes first and fills %n, so the file is still %1 and the list %2.
  return FillText(
      QUILLET_TEXT_N("CliMessages",
                     "%1 holds %n texture packs (%2): choose one with --pack K, its index or its identifier.",
                     "%1 holds %n texture pack (%2): choose it with --pack K, its index or its identifier."),
      static_cast<std::int64_t>(packs.size()), file, list);
}
// A move to the place the texture has already.
inline std::string AtItsPlaceAlready(std::string_view texture) {
  return FillText(QUILLET_TEXT("CliMessages", "%1 is at that place already: nothing moved"), texture);
}
// A new texture that took the format of its template (--like).
inline std::string AddedLike(std::string_view texture, std::string_view picture, std::string_view format,
                             std::string_view like) {
  // RunAdd uses this when --like was given without --format; with --format the new texture need
  // not share the template's format, so AddedFrom is used instead.
  return FillText(QUILLET_TEXT("CliMessages", "%1 added from %2 as %3, the format of %4 (--like)"), texture,
                  picture, format, like);
}

// pack DIR --like and new-pack: a new pack made like a template pack.
inline std::string LikeRequired() {
  // With nothing to fill in, FillText just turns the marked text into the std::string that the
  // other functions return as well.
  return FillText(QUILLET_TEXT("CliMessages", "--like TEMPLATE.bin is required"));
}
inline std::string IdentifierRequired() {
  return FillText(QUILLET_TEXT("CliMessages", "--identifier TEXT is required"));
}
inline std::string PicturesRequired() {
  return FillText(QUILLET_TEXT("CliMessages", "expected at least one picture or DDS file"));
}
inline std::string LikeAndIntoExclude() {
  return FillText(QUILLET_TEXT(
      "CliMessages", "--like and --into exclude each other: --pack would name a pack of both files"));
}
inline std::string PackNamesLikeOrInto() {
  return FillText(QUILLET_TEXT("CliMessages", "--pack names a pack of the file --into or --like names"));
}
// Where the template does not confirm how names give hashes.
inline std::string NewPackTextureHashHint() {
  return FillText(QUILLET_TEXT("CliMessages",
                               "(new-pack names each texture after its file and gives it the hash of its "
                               "name: give each texture its hash in a short pack.json instead, and build it "
                               "with pack DIR --like.)"));
}
inline std::string NewPackMade(std::int64_t textures, std::string_view templ, std::string_view out) {
  // This is a whole sentence with its own full stop and "saved as", so it must not be passed on to
  // SavedAs. The parameter is called templ because template is a keyword.
  return FillText(QUILLET_TEXT_N("CliMessages", "Made a new pack of %n textures like %1, saved as %2.",
                                 "Made a new pack of %n texture like %1, saved as %2."),
                  textures, templ, out);
}
}  // namespace quillet::msg
