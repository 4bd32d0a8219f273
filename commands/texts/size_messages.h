#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/texts/messages.h"

// The texts of textures that take a new size.
namespace quillet::msg {

// "300 × 200"
inline Text SizeText(std::int64_t width, std::int64_t height) {
  return Text(QUILLET_TEXT("SizeMessages", "%1 \xC3\x97 %2"), width, height);
}

// A picture whose size the texture may not take; the nearest sizes it may.
inline Text NewSizeRefused(std::int64_t imageWidth, std::int64_t imageHeight, std::string_view format,
                           std::int64_t smallestSide, std::int64_t largestSide, const Text& nearest,
                           const Text& otherNearest) {
  constexpr TextTemplate kOne = QUILLET_TEXT(
      "Messages",
      "The image is %1 pixels, but the sides of a %2 texture are powers of two from %3 to %4, so it cannot "
      "take that size. The nearest size it may take is %5.");
  constexpr TextTemplate kTwo = QUILLET_TEXT(
      "Messages",
      "The image is %1 pixels, but the sides of a %2 texture are powers of two from %3 to %4, so it cannot "
      "take that size. The nearest sizes it may take are %5 and %6.");
  return Text(otherNearest.empty() ? kOne : kTwo, SizeText(imageWidth, imageHeight), format, smallestSide,
              largestSide, nearest, otherNearest);
}

// One byte of the values of unknown meaning: "TexF5 byte 0 (log2 of the
// width)"; `follows` is one of the facts below, or two joined by kOr.
inline Text SizeByteText(std::string_view value, std::int64_t byte, const Text& follows) {
  return Text(QUILLET_TEXT("SizeMessages", "%1 byte %2 (%3)"), value, byte, follows);
}
inline constexpr TextTemplate kFollowsLog2Width = QUILLET_TEXT("SizeMessages", "log2 of the width");
inline constexpr TextTemplate kFollowsLog2Height = QUILLET_TEXT("SizeMessages", "log2 of the height");
inline constexpr TextTemplate kFollowsLevelCount = QUILLET_TEXT("SizeMessages", "the level count");
inline Text EitherFact(const Text& first, const Text& second) {
  return Text(QUILLET_TEXT("SizeMessages", "%1 or %2"), first, second);
}
inline Text SizeByteList(const Text& list, const Text& next) {
  return Text(QUILLET_TEXT("SizeMessages", "%1; %2"), list, next);
}

// What a texture that took a new size is now, and what became of its bytes
// that follow the size: %1 its name, %2 its size, %n its levels, %3 the bytes
// set, %4 those kept.
inline Text NewSizeTaken(std::string_view name, const Text& size, std::int64_t levels, const Text& set,
                         const Text& kept, bool packConfirmsAny) {
  constexpr PluralTemplate kNoneConfirmed = QUILLET_TEXT_N(
      "Messages",
      "%1 is %2 pixels now, with %n levels. Its values of unknown meaning were kept as they were: this pack "
      "confirms no byte of them that follows the size.",
      "%1 is %2 pixels now, with %n level. Its values of unknown meaning were kept as they were: this pack "
      "confirms no byte of them that follows the size.");
  constexpr PluralTemplate kAllSet = QUILLET_TEXT_N(
      "Messages",
      "%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack "
      "were set: %3.",
      "%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack "
      "were set: %3.");
  constexpr PluralTemplate kSomeKept = QUILLET_TEXT_N(
      "Messages",
      "%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack "
      "were set: %3. Kept as they were, since this texture's did not follow the pack's or the pack does not "
      "tell which they follow: %4.",
      "%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack "
      "were set: %3. Kept as they were, since this texture's did not follow the pack's or the pack does not "
      "tell which they follow: %4.");
  constexpr PluralTemplate kAllKept = QUILLET_TEXT_N(
      "Messages",
      "%1 is %2 pixels now, with %n levels. Its values of unknown meaning that follow the size in this pack "
      "were kept as they were, since this texture's did not follow the pack's or the pack does not tell "
      "which they follow: %4.",
      "%1 is %2 pixels now, with %n level. Its values of unknown meaning that follow the size in this pack "
      "were kept as they were, since this texture's did not follow the pack's or the pack does not tell "
      "which they follow: %4.");
  const PluralTemplate& text = !packConfirmsAny ? kNoneConfirmed
                               : kept.empty()   ? kAllSet
                               : set.empty()    ? kAllKept
                                                : kSomeKept;
  return Text(text, levels, name, size, set, kept);
}

// A texture that cannot take its new size.
inline Text NewSizeNoRoom(std::string_view name) {
  return Text(QUILLET_TEXT("SizeMessages",
                           "The pack has no room for %1 at its new size: its data area would pass 2 GiB."),
              name);
}
inline Text NewSizeWithoutHeaders(std::string_view name) {
  return Text(
      QUILLET_TEXT("SizeMessages",
                   "This pack keeps no texture headers (names, sizes, formats), only hashes and data: %1 "
                   "cannot take another size in it."),
      name);
}

// A new texture whose bytes that follow the size were set from its own size.
inline Text AddedSizeBytesSet(std::string_view name, const Text& set) {
  return Text(
      QUILLET_TEXT("SizeMessages",
                   "%1 takes the values of unknown meaning that follow the size in this pack from its "
                   "own size: %2."),
      name, set);
}

// Import All's question before it begins (the window asks it), where files
// have another size than their textures: %n files, %1 the first of them, %2
// its size, %3 its texture, %4 the texture's size.
inline Text ImportAllSizeQuestion(std::int64_t files, std::string_view file, const Text& fileSize,
                                  std::string_view texture, const Text& textureSize) {
  constexpr PluralTemplate kQuestion = QUILLET_TEXT_N(
      "Messages",
      "%n of the files have another size than their textures, such as %1 (%2 pixels) for %3 (%4). Scale "
      "them to their textures' sizes?",
      "%n of the files has another size than its texture: %1 (%2 pixels) for %3 (%4). Scale it to its "
      "texture's size?");
  return Text(kQuestion, files, file, fileSize, texture, textureSize);
}

}  // namespace quillet::msg
