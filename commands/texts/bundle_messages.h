/*
 * Builds the messages shown for files of several packs: why one cannot be opened, why a pack
 * cannot be chosen or saved, what a save moved, and how a pack is named. Each function pairs a
 * translatable template with its values, given in the order of the places %1, %2 and so on. Where
 * a text counts something, the count comes before the values and selects the singular or plural
 * form. Messages without values are bare template constants. Pack numbers are indexes from 0,
 * shown as they are.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/texts/messages.h"

// The texts of files that hold several packs, or their pack among other
// chunks, or are compressed whole.
namespace quillet::msg {

// Decimal digits without grouping, so an offset or index appears just as it would be typed.
inline std::string Number(std::int64_t value) { return std::to_string(value); }

// Opening.
inline Text BundleHoldsNoPack(std::string_view file) {
  return Text(QUILLET_TEXT("BundleMessages", "%1 holds no texture pack."), file);
}
inline Text BundleChunkCutShort(std::string_view file, std::int64_t offset) {
  return Text(
      QUILLET_TEXT("BundleMessages", "%1 is damaged: the chunk at offset %2 runs past the end of the file."),
      file, Number(offset));
}
inline Text BundlePackCutShort(std::string_view file, std::int64_t offset) {
  return Text(QUILLET_TEXT("BundleMessages",
                           "%1 is damaged: the texture pack at offset %2 runs past the end of the file."),
              file, Number(offset));
}
// Gives no offset, unlike the two above: the block is the whole file, so there is no place within
// it to point to.
inline Text BundleBlockDamaged(std::string_view file) {
  return Text(QUILLET_TEXT("BundleMessages",
                           "%1 is compressed whole, and its block is damaged: it cannot be decoded."),
              file);
}
inline Text BundleBlockHoldsNoPack(std::string_view file) {
  return Text(
      QUILLET_TEXT(
          "Messages",
          "%1 is compressed whole, but what it holds is neither a texture pack nor chunks that hold one."),
      file);
}
// The reason is a finished text placed last, and the template adds no full stop after it; it must
// bring its own.
inline Text BundlePackDamaged(std::string_view file, std::int32_t pack, std::int64_t offset,
                              const Text& why) {
  return Text(QUILLET_TEXT("BundleMessages", "%1, pack %2 at offset %3: %4"), file, Number(pack),
              Number(offset), why);
}
// The adjacent literals join into one template, so each piece but the last needs its closing
// space, or two words would run together.
inline Text BundleBlocksOutsidePack(std::string_view file, std::int32_t pack, std::int64_t offset) {
  return Text(QUILLET_TEXT("BundleMessages",
                           "%1, pack %2 at offset %3: its compressed textures point outside the pack, "
                           "where a save of the pack "
                           "would "
                           "lose them."),
              file, Number(pack), Number(offset));
}
// Choosing a pack by its index or identifier.
inline Text NoSuchPack(std::string_view file, std::string_view pack, std::int64_t count) {
  // The highest index is the count less one: with 3 packs the text ends "it holds 3 texture packs,
  // numbered 0 to 2." With 1 the singular form is used, which has no %3 and leaves that value out.
  // The pack asked for is passed as text, so it is shown as the caller gives it.
  return Text(
      QUILLET_TEXT_N("BundleMessages", "%1 has no pack %2: it holds %n texture packs, numbered 0 to %3.",
                     "%1 has no pack %2: it holds %n texture pack, numbered 0."),
      count, file, pack, Number(count - 1));
}
inline Text NoPackNamed(std::string_view file, std::string_view identifier) {
  return Text(QUILLET_TEXT("BundleMessages", "%1 holds no pack with the identifier %2."), file, identifier);
}
// The indexes arrive already joined into one text. No singular form is needed, since an identifier
// is shared by at least two packs.
inline Text PackIdentifierShared(std::string_view file, std::string_view identifier,
                                 std::string_view indexes) {
  return Text(QUILLET_TEXT("BundleMessages",
                           "%1 holds more than one pack with the identifier %2 (packs %3): name the one "
                           "you mean by its index."),
              file, identifier, indexes);
}

// Saving.
inline Text BundlePackNotSaved(std::int32_t pack, const Text& why) {
  return Text(QUILLET_TEXT("BundleMessages", "Pack %1 of the file cannot be saved: %2"), Number(pack), why);
}
// Starts in lower case because it is a reason, to be read after the colon of another message, as
// is the text below.
inline constexpr TextTemplate kBundleTooLarge =
    QUILLET_TEXT("BundleMessages", "the file would be larger than 2 GiB.");
// The offset is a place in the old file, not in the new one.
inline Text BundleReadBackDiffers(std::int64_t offset) {
  return Text(
      QUILLET_TEXT("BundleMessages", "the new file would not hold what the old one kept at offset %1."),
      Number(offset));
}
inline Text BundleMoved(std::int32_t pack, std::int64_t distance, std::int64_t chunks) {
  // With no chunk after the pack nothing moved, so the distance is told as growth of the file
  // instead.
  if (chunks == 0)
    return Text(QUILLET_TEXT("BundleMessages", "Pack %1 outgrew its room: the file grew by %2 bytes."),
                Number(pack), Number(distance));
  // The count fills %n, and pack and distance fill %1 and %2. For pack 2, distance 64 and 3
  // chunks: "Pack 2 outgrew its room: the 3 chunks after it moved 64 bytes further on." For 1
  // chunk the singular form leaves the number out.
  return Text(QUILLET_TEXT_N("BundleMessages",
                             "Pack %1 outgrew its room: the %n chunks after it moved %2 bytes further on.",
                             "Pack %1 outgrew its room: the chunk after it moved %2 bytes further on."),
              chunks, Number(pack), Number(distance));
}
// SaveBundle uses this when the save reports no moves, so its note has a text in that case too.
inline constexpr TextTemplate kBundleNothingMoved =
    QUILLET_TEXT("BundleMessages", "Nothing else in the file moved.");
// SaveBundle adds this after the note on moves when the old file's block was Huffman and the new
// one's is LZ.
inline Text BundleHuffmanSavedAsLz(std::string_view file) {
  return Text(QUILLET_TEXT("BundleMessages",
                           "%1 was compressed whole as a Huffman block, which Quillet cannot make: it is "
                           "saved as an LZ block."),
              file);
}

// What names a pack: in the window's caption and its chooser, and in info.
inline Text PackCaption(std::string_view fileTitle, std::int32_t pack, std::string_view identifier) {
  return Text(QUILLET_TEXT("BundleMessages", "%1, pack %2: %3"), fileTitle, Number(pack), identifier);
}
// The texture count is passed first although it is shown last, because it selects the form. Pack 0
// named ABCD with 12 textures gives the index, a colon, the name, a dash and "12 textures".
inline Text PackChoice(std::int32_t pack, std::string_view identifier, std::int64_t textures) {
  return Text(QUILLET_TEXT_N("BundleMessages", "%1: %2 \u2014 %n textures", "%1: %2 \u2014 %n texture"),
              textures, Number(pack), identifier);
}
inline Text PackHeading(std::int32_t pack, std::string_view identifier, std::string_view platform,
                        std::int64_t textures, std::int64_t offset) {
  // The count takes no numbered place, so %4 is the offset, the fourth value after it. A place
  // added to one form must be added to the other with the same number.
  return Text(QUILLET_TEXT_N("BundleMessages", "Pack %1: %2, %3, %n textures, at offset %4",
                             "Pack %1: %2, %3, %n texture, at offset %4"),
              textures, Number(pack), identifier, platform, Number(offset));
}

}  // namespace quillet::msg
