/*
 * Turns values and fixed wording into the texts a user reads. Texts without values are string_view
 * constants over literals; the rest are inline functions that hand a template and its arguments to
 * FillText and return a new string. Numbered places %1, %2 and so on take the arguments in order.
 * With a QUILLET_TEXT_N template the count goes first: it fills %n and picks the plural or the
 * singular form, and the numbering starts after it. Many texts are fragments for another message's
 * %1, so capitals and full stops must suit the sentence that takes them in.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "commands/text_template.h"

// Every text that both front ends show, written once: the lower layers'
// failures worded (failure_text.h picks among them), the commands' messages
// and progress. The command line's own texts are in cli/, the preview's in
// preview/, the window's in app/. The front ends and the tests refer to these
// names.
namespace quillet::msg {

inline constexpr std::string_view kAppTitle = "Quillet";

// Opening a pack.
inline constexpr std::string_view kLoading = "Loading...";
inline constexpr std::string_view kFileNotFound = "File not found.";
inline constexpr std::string_view kNotTextureFile = "Not a valid texture file.";
inline constexpr std::string_view kNoTextures = "There were no textures in the file!";
inline constexpr std::string_view kTextureDataError = "An error occurred while reading texture data.";
inline constexpr std::string_view kFileUnreadable = "The file could not be read.";
inline constexpr std::string_view kDamagedChunk =
    "The file is damaged: a chunk has a negative length or runs past the end of the file.";
inline constexpr std::string_view kNestedTooDeep = "The file is damaged: its chunks are nested too deeply.";
inline constexpr std::string_view kDamagedOversized =
    "The file is damaged: it asks for far more data than it holds.";
inline constexpr std::string_view kFileTooLarge = "The file is too large to be a texture file.";
inline constexpr std::string_view kNotEnoughMemoryToLoad = "There is not enough memory to open the file.";
// Shows the code as a plain number, so a pack with code 9 gives "Unsupported Platform: 9".
inline std::string UnsupportedPlatform(std::int64_t code) {
  return FillText(QUILLET_TEXT("Messages", "Unsupported Platform: %1"), code);
}
// The status bar after a file was opened.
inline std::string PackStatus(std::int64_t textureCount, std::string_view platformLabel) {
  // "Textures: 1" reads well for every count, so this needs no plural form, unlike the messages
  // that use %n. The platform comes as finished text.
  return FillText(QUILLET_TEXT("Messages", "Textures: %1   Platform: %2"), textureCount, platformLabel);
}

// Saving a pack: what the writer refuses, before anything is written.
// The reason, one of those below, in %1.
inline std::string SaveRefused(std::string_view reason) {
  // Adds no full stop after %1, so each reason brings its own and starts in lower case: "The pack
  // cannot be saved: the file would be larger than 2 GiB."
  return FillText(QUILLET_TEXT("Messages", "The pack cannot be saved: %1"), reason);
}
// Lower case at the start and a full stop at the end, because it finishes the sentence that
// SaveRefused begins. The other reasons for a refused save keep to the same form.
inline constexpr std::string_view kSaveChunkListEnded =
    "its chunk list ends before the chunk that closes a level (root chunk, texture data chunk or format "
    "records).";
inline constexpr std::string_view kSaveCompressedInfoMissing =
    "its textures are compressed, but its info container holds no compressed-info chunk for their blocks.";
inline constexpr std::string_view kSaveTooLarge = "the file would be larger than 2 GiB.";
// The codes are spelled out in the text, so a change to the set of platforms that can be saved has
// to be made here by hand too.
inline constexpr std::string_view kSaveUnsupportedPlatform = "its platform code is not 3, 4 or 5.";
// The index is printed as it is passed. NoSuchTexture tells the user that textures are numbered
// from 0, so an index counted from 1 would point to the wrong texture.
inline std::string SaveTextureWithoutBlock(std::int64_t index) {
  return FillText(QUILLET_TEXT("Messages", "texture %1 of the compressed pack has no compressed data."),
                  index);
}
inline std::string SaveDataBeforeArea(std::int64_t index) {
  return FillText(QUILLET_TEXT("Messages", "texture %1 has a negative data or palette offset."), index);
}
inline std::string SaveTextureNoLevels(std::int64_t index) {
  return FillText(
      QUILLET_TEXT("Messages", "texture %1 is an Xbox P8 texture whose size has no mipmap levels."), index);
}
// An Xbox P8 texture (%1 its index, %2 its name) whose pixels this pack
// cannot store in its own order without losing some of them.
inline std::string SaveTextureSwizzleChangesData(std::int64_t index, std::string_view name) {
  // Speaks of pixels the pack already had: no edit is mentioned and no remedy offered.
  // SaveTextureSwizzleDropsPixels is the counterpart for new pixels, where undoing the change can
  // help, so the two must not be swapped.
  return FillText(QUILLET_TEXT("Messages",
                               "texture %1 (%2) is an Xbox P8 texture whose pixel data do not fill its width "
                               "and height, so this pack's row order cannot hold its swizzled pixels whole "
                               "and saving would change them."),
                  index, name);
}
inline std::string SaveTextureSwizzleDropsPixels(std::int64_t index, std::string_view name) {
  // The parentheses name the two shapes that lose pixels, data ending inside a level and a texture
  // taller than wide. The last sentence gives the user a way out, which makes sense only when the
  // pixels came from a change.
  return FillText(QUILLET_TEXT("Messages",
                               "texture %1 (%2) is an Xbox P8 texture whose new pixels the swizzled order of "
                               "this pack's blocks cannot hold whole (its data end inside a level, or it is "
                               "taller than wide), so saving would change them. Undo the change, or take in "
                               "a picture of another size."),
                  index, name);
}
// Saving a pack: what reading the new file back finds different from the pack
// it was written from. The file is then not let out.
inline std::string SaveReadBackDiffers(std::string_view difference) {
  // The middle layer of a nested message. It supplies the full stop, so a difference comes without
  // one, and it starts in lower case, so the result can itself go into SaveRefused: "The pack
  // cannot be saved: the new file would not open again with the same textures: its platform code
  // differs."
  return FillText(QUILLET_TEXT("Messages", "the new file would not open again with the same textures: %1."),
                  difference);
}
inline std::string ReadBackUnreadable(std::string_view loadMessage) {
  // Takes a whole message about loading, with its capital and full stop, which is why it stands in
  // parentheses: "it cannot be read back (The file could not be read.)". The fragment itself still
  // ends without a full stop, for SaveReadBackDiffers to add.
  return FillText(QUILLET_TEXT("Messages", "it cannot be read back (%1)"), loadMessage);
}
inline std::string ReadBackSize(std::int64_t size, std::int64_t announced) {
  // The real size is the count that chooses the form, and the announced one is %1. For size 100
  // and announced 120 the text is "it has 100 bytes, but its chunks announce 120".
  return FillText(QUILLET_TEXT_N("Messages", "it has %n bytes, but its chunks announce %1",
                                 "it has %n byte, but its chunks announce %1"),
                  size, announced);
}
inline std::string ReadBackTextureCount(std::int64_t found, std::int64_t expected) {
  // What was found comes first and what was expected second, both as 64-bit integers, so swapped
  // arguments would compile and turn the meaning round. Found 18 and expected 19 gives "it holds
  // 18 textures instead of 19".
  return FillText(
      QUILLET_TEXT_N("Messages", "it holds %n textures instead of %1", "it holds %n texture instead of %1"),
      found, expected);
}
// This and the next two concern the whole file, so they are plain text with no texture index. Like
// the other differences they have no full stop.
inline constexpr std::string_view kReadBackDiffers = "it differs from the pack";
inline constexpr std::string_view kReadBackPlatform = "its platform code differs";
inline constexpr std::string_view kReadBackKind =
    "it has a different kind of texture list (compressed or plain, with or without texture headers)";
// A field of texture %1 that reads back different.
inline constexpr TextTemplate kReadBackHash =
    QUILLET_TEXT("Messages", "texture %1 reads back with a different hash");
inline constexpr TextTemplate kReadBackName =
    QUILLET_TEXT("Messages", "texture %1 reads back with a different name");
inline constexpr TextTemplate kReadBackDimensions =
    QUILLET_TEXT("Messages", "texture %1 reads back with a different width or height");
inline constexpr TextTemplate kReadBackDataPlace =
    QUILLET_TEXT("Messages", "texture %1 reads back with a different data or palette offset or length");
inline constexpr TextTemplate kReadBackFormat =
    QUILLET_TEXT("Messages", "texture %1 reads back with a different format");
inline constexpr TextTemplate kReadBackBlock =
    QUILLET_TEXT("Messages", "texture %1 reads back with a different compressed block");
// For the templates that have %1 alone. Those that also name the texture in %2 go through
// ReadBackTextureContents, which supplies both values.
inline std::string ReadBackTexture(std::int64_t index, TextTemplate field) { return FillText(field, index); }
// The contents of texture %1 (named %2) that read back different.
inline constexpr TextTemplate kReadBackBlockBytes =
    QUILLET_TEXT("Messages", "texture %1 (%2) reads back with a block other than the one it had");
inline constexpr TextTemplate kReadBackBlockUndecodable =
    QUILLET_TEXT("Messages", "texture %1 (%2) reads back with a block that cannot be decoded");
inline constexpr TextTemplate kReadBackPixels =
    QUILLET_TEXT("Messages", "texture %1 (%2) reads back with other pixels or another palette");
// Index first, then name, to match "texture %1 (%2)" in the three templates above. A new template
// for this function must keep these two places in that meaning.
inline std::string ReadBackTextureContents(std::int64_t index, std::string_view name, TextTemplate what) {
  return FillText(what, index, name);
}

// The codec library.
inline std::string CodecMissing(std::string_view libraryFileName) {
  // Expects the bare file name of the library, since the text calls it a supporting file and gives
  // no folder. The \n puts the hint on a line of its own, so the place that shows it must allow
  // for two lines.
  return FillText(QUILLET_TEXT("Messages",
                               "Could not find supporting file %1.\n"
                               "(Did you extract ALL the files properly before running this program?)"),
                  libraryFileName);
}

inline constexpr std::string_view kCodecCouldNotCompress =
    "The texture data could not be compressed: they are too long for one block, or memory ran out.";

// Texture commands.
inline constexpr std::string_view kDecompressing = "Decompressing data...";
inline constexpr std::string_view kExporting = "Exporting...";
inline constexpr std::string_view kImporting = "Importing...";
inline constexpr std::string_view kFixingPalette = "Fixing palette...";
inline constexpr std::string_view kSaving = "Saving...";
inline constexpr std::string_view kDecompressFailed =
    "An error occurred while trying to decompress texture data!";
inline constexpr std::string_view kP8WithoutPalette = "Warning: This is a P8 texture without any palette!";
inline constexpr std::string_view kOnlyP8HasPalette = "Only P8 textures have Palette data!";
inline constexpr std::string_view kBmpWrongFormat =
    "You need to select a P8 or A8R8G8B8 texture for exporting as a BMP.\n"
    "DXTn textures cannot be exported as BMP files.";
inline constexpr std::string_view kPreviewUnknownFormat =
    "The texture format is unknown and cannot be previewed.";

// The count decides the form: 1 gives "1 file written to out", 3 gives "3 files written to out".
inline std::string FilesWritten(std::int64_t count, std::string_view folder) {
  return FillText(QUILLET_TEXT_N("Messages", "%n files written to %1", "%n file written to %1"), count,
                  folder);
}
inline std::string ExportAllCancelled(std::int64_t written, std::int64_t count, std::string_view folder) {
  // The form follows the total, not the number written, because the noun belongs to "of %n". That
  // puts count first in the call although it comes second in the sentence: written 0 and count 1
  // gives "0 of 1 file written".
  return FillText(QUILLET_TEXT_N("Messages", "Export All cancelled: %1 of %n files written to %2",
                                 "Export All cancelled: %1 of %n file written to %2"),
                  count, written, folder);
}
// "148 KB": a file's size as the status bar gives it, in decimal units.
inline std::string FileSizeText(std::uint64_t bytes) {
  // Below 1000 the size is exact, with a singular for 1. The cast is there because the parameter
  // is unsigned and the count is passed as a signed 64-bit integer; a value this small cannot
  // change in it.
  if (bytes < 1000) return FillText(QUILLET_TEXT_N("Messages", "%n bytes", "%n byte"), std::int64_t(bytes));
  // Adding 500 before the integer division rounds to the nearest KB: 148,499 gives 148 and 148,500
  // gives 149. The limit is 999,500 rather than 1,000,000 because from there on the rounding would
  // give "1000 KB".
  if (bytes < 999500) return FillText(QUILLET_TEXT("Messages", "%1 KB"), (bytes + 500) / 1000);
  // Counts tenths of a megabyte, rounded to the nearest, so that one decimal can be shown without
  // floating point. 1,250,000 bytes give 13 tenths, shown as "1.3 MB"; 999,500, the smallest size
  // to get here, gives 10, shown as "1.0 MB".
  const std::uint64_t tenths = (bytes + 50 * 1000) / (100 * 1000);
  return FillText(QUILLET_TEXT("Messages", "%1.%2 MB"), tenths / 10, tenths % 10);
}
// "Saved demo.bin: 19 textures, 148 KB (before: 301 KB)"; without a size
// before for a pack that did not come from a file.
inline std::string Saved(std::string_view fileName, std::int64_t textures, std::uint64_t bytes,
                         std::optional<std::uint64_t> bytesBefore = std::nullopt) {
  // Tests whether a size was given, not whether it is zero: a file that was empty before still
  // gets its "(before: 0 bytes)".
  if (!bytesBefore) {
    return FillText(QUILLET_TEXT_N("Messages", "Saved %1: %n textures, %2", "Saved %1: %n texture, %2"),
                    textures, fileName, FileSizeText(bytes));
  }
  // Both sizes go through FileSizeText separately, so each has its own unit, as in "1.3 MB
  // (before: 980 KB)". There is no full stop at the end, because SavedAndMoved puts one after this
  // line when it adds a second sentence.
  return FillText(QUILLET_TEXT_N("Messages", "Saved %1: %n textures, %2 (before: %3)",
                                 "Saved %1: %n texture, %2 (before: %3)"),
                  textures, fileName, FileSizeText(bytes), FileSizeText(*bytesBefore));
}
// The save's line and, for a file of packs among other chunks, what moved in it.
inline std::string SavedAndMoved(std::string_view saved, std::string_view moved) {
  // Puts the full stop after the first part only. The second part therefore has to be a sentence
  // with its own.
  return FillText(QUILLET_TEXT("Messages", "%1. %2"), saved, moved);
}
inline std::string ExportingTexture(std::int64_t number, std::int64_t count) {
  // The number is shown as passed, so a loop that counts from 0 has to add 1 to get from "texture
  // 1 of 19" to "texture 19 of 19". The same holds for the other progress texts with a number and
  // a count.
  return FillText(QUILLET_TEXT("Messages", "Exporting texture %1 of %2..."), number, count);
}
inline std::string CompressingTexture(std::int64_t number, std::int64_t count) {
  return FillText(QUILLET_TEXT("Messages", "Compressing data for texture %1 of %2"), number, count);
}
inline std::string CompressedDataExists(std::int64_t number, std::int64_t count) {
  return FillText(QUILLET_TEXT("Messages", "Compressed data exists for texture %1 of %2"), number, count);
}

inline std::string NoSuchTexture(std::string_view index, std::int64_t count) {
  // The index is text, so what was asked for can be repeated as it stands, even when it is no
  // number. The count still goes first in the call, although %1 comes earlier in the sentence.
  return FillText(
      QUILLET_TEXT_N("Messages", "There is no texture %1: the pack has %n textures, numbered from 0.",
                     "There is no texture %1: the pack has %n texture, numbered from 0."),
      count, index);
}

inline std::string FolderUnusable(std::string_view path) {
  return FillText(QUILLET_TEXT("Messages", "The folder %1 cannot be made or is not a folder."), path);
}
inline std::string FolderNotMade(std::string_view path, std::string_view reason) {
  // Ends the sentence itself, so the reason has to come without a full stop. FolderUnusable is the
  // wording for when there is no reason to give.
  return FillText(QUILLET_TEXT("Messages", "Cannot make the folder %1: %2."), path, reason);
}

// Saving and writing files.
inline constexpr std::string_view kNotEnoughMemory = "Not enough memory.";
// Files that cannot be opened, read or written; `path` as the user wrote it.
inline std::string CannotOpen(std::string_view path) {
  return FillText(QUILLET_TEXT("Messages", "Cannot open %1."), path);
}
inline std::string CannotRead(std::string_view path) {
  return FillText(QUILLET_TEXT("Messages", "Cannot read %1."), path);
}
inline std::string CannotWrite(std::string_view path) {
  return FillText(QUILLET_TEXT("Messages", "Cannot write %1."), path);
}
inline std::string CannotWrite(std::string_view path, std::string_view reason) {
  // The reason sits inside the sentence and must have no full stop or capital. FolderMissing and
  // kLinkLoop have that form: "Cannot write out/a.bin: the folder out does not exist."
  return FillText(QUILLET_TEXT("Messages", "Cannot write %1: %2."), path, reason);
}
// Why an output path cannot take a file, before anything is written.
inline std::string FolderMissing(std::string_view folder) {
  return FillText(QUILLET_TEXT("Messages", "the folder %1 does not exist"), folder);
}
inline constexpr std::string_view kLinkLoop = "its symbolic links go round in a loop";
inline std::string SaveFailed(std::string_view path, std::string_view reason) {
  // Promises that the old file is intact, so it may be used only where the failed save left that
  // file alone. The reason stands on its own line and is therefore a full sentence, such as
  // kNotEnoughMemory, unlike the fragments that CannotWrite takes.
  return FillText(QUILLET_TEXT("Messages", "The pack could not be saved to %1. The file is unchanged.\n%2"),
                  path, reason);
}
// The same failure where no file of that name existed before.
inline std::string SaveFailedNoFileWritten(std::string_view path, std::string_view reason) {
  return FillText(QUILLET_TEXT("Messages", "The pack could not be saved to %1. No file was written.\n%2"),
                  path, reason);
}
inline std::string ExportFailed(std::string_view path, std::string_view reason) {
  // Here too the reason is a line of its own and needs its own capital and full stop. In contrast
  // to SaveFailed, nothing is said about the state of the file on disk.
  return FillText(QUILLET_TEXT("Messages", "The file %1 could not be written.\n%2"), path, reason);
}
inline std::string ImportFailed(std::string_view path, std::string_view reason) {
  return FillText(QUILLET_TEXT("Messages", "The file %1 could not be read.\n%2"), path, reason);
}
inline std::string PixelDataDoNotFit(std::int64_t index, std::string_view name, std::int64_t held,
                                     std::int64_t room) {
  // The bytes held go to %3 and the room for them to %4. The two parameters have the same type, so
  // the compiler will not notice if a caller swaps them.
  return FillText(
      QUILLET_TEXT("Messages",
                   "Texture %1 (%2) holds %3 bytes of pixel data where its palette's place leaves "
                   "%4: its block would not give them back."),
      index, name, held, room);
}

// DDS export and import, in the order the import checks them.
inline constexpr std::string_view kDdsExportUnknownFormat =
    "Dont know how to export this format! The exported file will end up being corrupted.";
inline constexpr std::string_view kDdsNotValid = "Not a valid DDS file!";
inline constexpr std::string_view kDdsHeightMismatch = "Texture height does not match!";
inline constexpr std::string_view kDdsWidthMismatch = "Texture width does not match!";
inline constexpr std::string_view kDdsMipMismatch = "Not enough MipMap levels in texture!";
inline constexpr std::string_view kDdsWrongDxt = "Texture is not in the proper DXT format!";
inline constexpr std::string_view kDdsUnknownFormat = "Dont know how to import this format!";
inline constexpr std::string_view kDdsFormatError = "Texture has a format error!";
// A DDS file shorter than what its header and the texture call for.
inline constexpr std::string_view kDdsHeaderTruncated = "The DDS file ends inside its header.";
inline constexpr std::string_view kDdsDataTruncated =
    "The DDS file ends before the end of its palette or pixel data.";

// The Xbox swizzle: pixels that cannot be put into or taken out of the
// swizzled order.
inline std::string SwizzleNoLevelCount(std::int32_t width, std::int32_t height) {
  // Gives the size that was refused, while kTextureNoLevelCount words a similar failure without
  // numbers for the DDS and BMP conversions.
  return FillText(QUILLET_TEXT("Messages", "A texture of %1 x %2 pixels has no mipmap levels."), width,
                  height);
}

// DDS and BMP conversions: textures that cannot be converted.
inline constexpr std::string_view kTextureNoLevelCount =
    "The texture's width and height are not positive, so it has no mipmap levels.";
inline constexpr std::string_view kTextureNegativeSize =
    "The texture's width, height or data length is negative.";
inline constexpr std::string_view kConvertedFileTooLarge =
    "The file to be written would be larger than 2 GiB.";
inline constexpr std::string_view kTexturePaddingOverflow =
    "The texture's pitch or linear size and data length are out of range.";
inline constexpr std::string_view kBmpDataShort = "The texture's pixel data are shorter than its top level.";

// Pictures (PNG, TGA, BMP, JPEG) and DDS files of any format taken into a
// texture, and textures written as PNG files.
inline constexpr std::string_view kImageUnknownKind =
    "The file is neither a DDS file nor a PNG, TGA, BMP or JPEG image.";
// Adds the full stop after the reason, so the reasons below have neither capital nor stop: "The
// image file is damaged: a chunk runs past the end of the file." kImageReasonUnknown keeps the
// sentence whole where there is nothing to put in.
inline constexpr TextTemplate kImageDamaged = QUILLET_TEXT("Messages", "The image file is damaged: %1.");
inline std::string ImageDamaged(std::string_view reason) { return FillText(kImageDamaged, reason); }
// Reasons for ImageDamaged: what the checks before decoding find, and the
// reason given when the decoder names none.
inline constexpr std::string_view kImageHuffmanTableTooLarge = "a Huffman table holds more than 256 codes";
inline constexpr std::string_view kImageChunkPastEnd = "a chunk runs past the end of the file";
inline constexpr std::string_view kImageReasonUnknown = "unknown";
inline constexpr std::string_view kImageFileTooLarge = "The image file is larger than 1 GiB.";
inline std::string ImageTooLarge(std::int64_t width, std::int64_t height, std::int64_t maxSide) {
  // \xC3\x97 is the multiplication sign in UTF-8. The space after it matters: a hex escape takes
  // in every hex digit that follows, so a digit or a letter from A to F directly behind it would
  // become part of the escape.
  return FillText(
      QUILLET_TEXT("Messages",
                   "The image is %1 \xC3\x97 %2 pixels: images larger than %3 pixels on a side or "
                   "1 GiB of pixels are not taken in."),
      width, height, maxSide);
}
inline constexpr std::string_view kImageEmpty = "The image has no pixels.";
inline std::string ImageSizeMismatch(std::int64_t imageWidth, std::int64_t imageHeight,
                                     std::int64_t textureWidth, std::int64_t textureHeight) {
  // The image's size comes first, then the texture's, each width before height. All four are of
  // one type, so only the order of the arguments keeps the sentence true.
  return FillText(
      QUILLET_TEXT("Messages",
                   "The image is %1 \xC3\x97 %2 pixels, but the texture is %3 \xC3\x97 %4. Scale the "
                   "image to fit or choose an image of that size."),
      imageWidth, imageHeight, textureWidth, textureHeight);
}
// "The image is 300 × 200 pixels and the texture DXT3 is 64 × 64. Scale the
// image to 64 × 64? Its proportions will change."
inline std::string ScaleImageQuestion(std::int64_t imageWidth, std::int64_t imageHeight,
                                      std::string_view texture, std::int64_t width, std::int64_t height) {
  // Compares the ratios by cross-multiplying, because integer division would lose the difference:
  // 300 / 200 and 64 / 64 are both 1. Here 300 x 64 is 19200 and 200 x 64 is 12800, so the
  // proportions change; an image of 128 x 128 gives 8192 on both sides and keeps them.
  const bool sameProportions = imageWidth * height == imageHeight * width;
  const TextTemplate question =
      sameProportions
          ? QUILLET_TEXT("Messages",
                         "The image is %1 \xC3\x97 %2 pixels and the texture %3 is %4 \xC3\x97 %5. "
                         "Scale the image to %4 \xC3\x97 %5? Its proportions stay as they are.")
          : QUILLET_TEXT("Messages",
                         "The image is %1 \xC3\x97 %2 pixels and the texture %3 is %4 \xC3\x97 %5. "
                         "Scale the image to %4 \xC3\x97 %5? Its proportions will change.");
  // Both questions use the same five places, so one call fills either. %4 and %5 occur twice, once
  // for the texture's size and once for the size to scale to, which are the same.
  return FillText(question, imageWidth, imageHeight, texture, width, height);
}
// A P8 texture whose palette is of another length than the 256 colours that
// a picture or DDS file brings: its length in bytes in %1.
inline std::string PaletteLengthNotTaken(std::int64_t length) {
  // 1024 is 256 colours of 4 bytes each. A palette of 16 such colours would be reported as 64
  // bytes.
  return FillText(QUILLET_TEXT("Messages",
                               "The texture's palette holds %1 bytes, not the 1024 (256 colours) of a picture "
                               "or DDS file: nothing can be taken into it without changing its length."),
                  length);
}
// A warning about an import that went through, not a refusal: the pixels have been taken in. That
// makes it fit for ImportedWith rather than RefusedLine.
inline constexpr std::string_view kP8MadeOpaque =
    "The image has transparent pixels, but a P8 texture is opaque: they were taken in as opaque colours.";
inline constexpr std::string_view kDdsSourceUnsupported =
    "The DDS file's pixel format cannot be converted: only DXT1 to DXT5, 8-bit palette and RGB or "
    "luminance files of 8 to 32 bits per pixel are read.";
// The same words as kDdsUnknownFormat under another name, so the text alone does not tell which of
// the two was meant.
inline constexpr std::string_view kTextureFormatNotConvertible = "Dont know how to import this format!";
inline constexpr std::string_view kTextureNoPalette =
    "The P8 texture has no room for a palette, so no image can be converted into it.";
inline constexpr std::string_view kConversionCancelled =
    "The import was cancelled; the texture is unchanged.";
inline constexpr std::string_view kConverting = "Converting the image...";
inline constexpr std::string_view kPngUnsupportedFormat =
    "The texture's format is unknown, so it cannot be written as PNG.";
inline constexpr std::string_view kPngDataShort = "The texture's pixel data are shorter than its top level.";

// Textures named on the command line and files matched to textures.
inline std::string NoSuchTextureNumber(std::string_view number, std::int64_t count) {
  // For numbers written with # and counted from 1, where NoSuchTexture speaks of indexes from 0.
  // %n stands in the text twice, so a pack of 19 textures gives both "has 19 textures" and "#1 to
  // #19".
  return FillText(
      QUILLET_TEXT_N("Messages", "There is no texture %1: the pack has %n textures, numbered #1 to #%n.",
                     "There is no texture %1: the pack has %n texture, numbered #1 to #%n."),
      count, number);
}
// "There is no texture named 476DE8A5; texture 17 (P8_RINGS) has the hash
// 0x476DE8A5 (write 0x476DE8A5)."
inline std::string NoTextureButHash(std::string_view written, std::int64_t index, std::string_view name,
                                    std::uint32_t hash) {
  // Exactly enough for "0x", eight digits and the closing zero. %08X pads short hashes, so 0x1A
  // becomes 0x0000001A, and a 32-bit value never needs more than eight digits.
  char hex[11];
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(hash));
  // %4 is used twice, for the hash and for what to type instead. The view points into the local
  // buffer, which is fine here because FillText returns a string of its own before the buffer goes
  // away.
  return FillText(
      QUILLET_TEXT("Messages", "There is no texture named %1; texture %2 (%3) has the hash %4 (write %4)."),
      written, index, name, std::string_view(hex));
}
inline std::string NoTextureNamed(std::string_view name) {
  return FillText(QUILLET_TEXT("Messages", "There is no texture named %1."), name);
}
inline std::string NoTextureWithHash(std::string_view hash) {
  return FillText(QUILLET_TEXT("Messages", "There is no texture with the hash %1."), hash);
}
inline std::string TextureNameShared(std::string_view name, std::string_view indexes) {
  // The indexes arrive as one finished list, so the caller decides how they are separated.
  return FillText(
      QUILLET_TEXT("Messages",
                   "The name %1 is shared by the textures %2: name one of them by its index or hash."),
      name, indexes);
}
// What became of one file, as Import All lists it after the file's name.
inline constexpr std::string_view kImportedLine = "imported";
// The warning is a whole sentence with its own full stop, whereas kImportedLine stands bare when
// there is nothing to warn about.
inline std::string ImportedWith(std::string_view warning) {
  return FillText(QUILLET_TEXT("Messages", "imported: %1"), warning);
}
inline constexpr std::string_view kSkippedNoTexture = "skipped: no such texture";
inline std::string RefusedLine(std::string_view why) {
  return FillText(QUILLET_TEXT("Messages", "refused: %1"), why);
}
inline std::string ImportAllLine(std::string_view file, std::string_view result) {
  // The result is one of the short outcomes around here, which may hold a colon of their own:
  // "a.png: refused: The image has no pixels."
  return FillText(QUILLET_TEXT("Messages", "%1: %2"), file, result);
}
inline constexpr std::string_view kUnchangedLine = "unchanged: the texture shows these pixels already";
inline std::string ImportAllSummary(std::int64_t imported, std::int64_t unchanged, std::int64_t skipped,
                                    std::int64_t refused) {
  // Four counts of the same type, told apart by order alone. No noun follows them, so no plural is
  // needed: "3 imported, 1 unchanged, 0 skipped, 2 refused."
  return FillText(QUILLET_TEXT("Messages", "%1 imported, %2 unchanged, %3 skipped, %4 refused."), imported,
                  unchanged, skipped, refused);
}
inline std::string ImportAllCancelled(std::int64_t notTried) {
  // Counts the files left over when the run stopped, not those already done, which
  // ImportAllSummary reports.
  return FillText(
      QUILLET_TEXT_N("Messages", "Cancelled: %n files were not tried.", "Cancelled: %n file was not tried."),
      notTried);
}
inline std::string ImportingFile(std::int64_t number, std::int64_t count) {
  return FillText(QUILLET_TEXT("Messages", "Importing file %1 of %2..."), number, count);
}

}  // namespace quillet::msg
