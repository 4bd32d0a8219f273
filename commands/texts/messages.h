#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commands/texts/text_template.h"
#include "common/hash_text.h"

// Every text that both front ends show, written once: the lower layers'
// failures worded (failure_text.h picks among them), the commands' messages
// and progress. The command line's own texts are in cli/, the preview's in
// preview/, the window's in app/. The front ends and the tests refer to these
// names.
namespace quillet::msg {

inline constexpr std::string_view kAppTitle = "Quillet";

// Opening a pack.
inline constexpr TextTemplate kLoading = QUILLET_TEXT("Messages", "Loading...");
inline constexpr TextTemplate kFileNotFound = QUILLET_TEXT("Messages", "File not found.");
inline constexpr TextTemplate kNotTextureFile = QUILLET_TEXT("Messages", "Not a valid texture file.");
inline constexpr TextTemplate kNoTextures = QUILLET_TEXT("Messages", "There were no textures in the file!");
inline constexpr TextTemplate kTextureDataError =
    QUILLET_TEXT("Messages", "An error occurred while reading texture data.");
inline constexpr TextTemplate kFileUnreadable = QUILLET_TEXT("Messages", "The file could not be read.");
inline constexpr TextTemplate kDamagedChunk = QUILLET_TEXT(
    "Messages", "The file is damaged: a chunk has a negative length or runs past the end of the file.");
inline constexpr TextTemplate kNestedTooDeep =
    QUILLET_TEXT("Messages", "The file is damaged: its chunks are nested too deeply.");
inline constexpr TextTemplate kDamagedOversized =
    QUILLET_TEXT("Messages", "The file is damaged: it asks for far more data than it holds.");
inline constexpr TextTemplate kFileTooLarge =
    QUILLET_TEXT("Messages", "The file is too large to be a texture file.");
inline constexpr TextTemplate kNotEnoughMemoryToLoad =
    QUILLET_TEXT("Messages", "There is not enough memory to open the file.");
inline Text UnsupportedPlatform(std::int64_t code) {
  return Text(QUILLET_TEXT("Messages", "Unsupported Platform: %1"), code);
}
// The status bar after a file was opened.
inline Text PackStatus(std::int64_t textureCount, std::string_view platformLabel) {
  return Text(QUILLET_TEXT("Messages", "Textures: %1   Platform: %2"), textureCount, platformLabel);
}

// Saving a pack: what the writer refuses, before anything is written.
// The reason, one of those below, in %1.
inline Text SaveRefused(const Text& reason) {
  return Text(QUILLET_TEXT("Messages", "The pack cannot be saved: %1"), reason);
}
inline constexpr TextTemplate kSaveChunkListEnded = QUILLET_TEXT(
    "Messages",
    "its chunk list ends before the chunk that closes a level (root chunk, texture data chunk or format "
    "records).");
inline constexpr TextTemplate kSaveCompressedInfoMissing = QUILLET_TEXT(
    "Messages",
    "its textures are compressed, but its info container holds no compressed-info chunk for their blocks.");
inline constexpr TextTemplate kSaveTooLarge =
    QUILLET_TEXT("Messages", "the file would be larger than 2 GiB.");
inline constexpr TextTemplate kSaveUnsupportedPlatform =
    QUILLET_TEXT("Messages", "its platform code is not 3, 4 or 5.");
inline Text SaveTextureWithoutBlock(std::int64_t index) {
  return Text(QUILLET_TEXT("Messages", "texture %1 of the compressed pack has no compressed data."), index);
}
inline Text SaveDataBeforeArea(std::int64_t index) {
  return Text(QUILLET_TEXT("Messages", "texture %1 has a negative data or palette offset."), index);
}
inline Text SaveTextureNoLevels(std::int64_t index) {
  return Text(QUILLET_TEXT("Messages", "texture %1 is an Xbox P8 texture whose size has no mipmap levels."),
              index);
}
// An Xbox P8 texture (%1 its index, %2 its name) whose pixels this pack
// cannot store in its own order without losing some of them.
inline Text SaveTextureSwizzleChangesData(std::int64_t index, std::string_view name) {
  return Text(QUILLET_TEXT("Messages",
                           "texture %1 (%2) is an Xbox P8 texture whose pixel data do not fill its width "
                           "and height, so this pack's row order cannot hold its swizzled pixels whole "
                           "and saving would change them."),
              index, name);
}
inline Text SaveTextureSwizzleDropsPixels(std::int64_t index, std::string_view name) {
  return Text(QUILLET_TEXT("Messages",
                           "texture %1 (%2) is an Xbox P8 texture whose new pixels the swizzled order of "
                           "this pack's blocks cannot hold whole (its data end inside a level, or it is "
                           "taller than wide), so saving would change them. Undo the change, or take in "
                           "a picture of another size."),
              index, name);
}
// Saving a pack: what reading the new file back finds different from the pack
// it was written from. The file is then not let out.
inline Text SaveReadBackDiffers(const Text& difference) {
  return Text(QUILLET_TEXT("Messages", "the new file would not open again with the same textures: %1."),
              difference);
}
inline Text ReadBackUnreadable(const Text& loadMessage) {
  return Text(QUILLET_TEXT("Messages", "it cannot be read back (%1)"), loadMessage);
}
inline Text ReadBackSize(std::int64_t size, std::int64_t announced) {
  return Text(QUILLET_TEXT_N("Messages", "it has %n bytes, but its chunks announce %1",
                             "it has %n byte, but its chunks announce %1"),
              size, announced);
}
inline Text ReadBackTextureCount(std::int64_t found, std::int64_t expected) {
  return Text(
      QUILLET_TEXT_N("Messages", "it holds %n textures instead of %1", "it holds %n texture instead of %1"),
      found, expected);
}
inline constexpr TextTemplate kReadBackDiffers = QUILLET_TEXT("Messages", "it differs from the pack");
inline constexpr TextTemplate kReadBackPlatform = QUILLET_TEXT("Messages", "its platform code differs");
inline constexpr TextTemplate kReadBackKind = QUILLET_TEXT(
    "Messages",
    "it has a different kind of texture list (compressed or plain, with or without texture headers)");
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
inline Text ReadBackTexture(std::int64_t index, TextTemplate field) { return Text(field, index); }
// The contents of texture %1 (named %2) that read back different.
inline constexpr TextTemplate kReadBackBlockBytes =
    QUILLET_TEXT("Messages", "texture %1 (%2) reads back with a block other than the one it had");
inline constexpr TextTemplate kReadBackBlockUndecodable =
    QUILLET_TEXT("Messages", "texture %1 (%2) reads back with a block that cannot be decoded");
inline constexpr TextTemplate kReadBackPixels =
    QUILLET_TEXT("Messages", "texture %1 (%2) reads back with other pixels or another palette");
inline Text ReadBackTextureContents(std::int64_t index, std::string_view name, TextTemplate what) {
  return Text(what, index, name);
}

// The codec library.
inline Text CodecMissing(std::string_view libraryFileName) {
  return Text(QUILLET_TEXT("Messages",
                           "Could not find supporting file %1.\n"
                           "(Did you extract ALL the files properly before running this program?)"),
              libraryFileName);
}

inline constexpr TextTemplate kCodecCouldNotCompress = QUILLET_TEXT(
    "Messages",
    "The texture data could not be compressed: they are too long for one block, or memory ran out.");

// Texture commands.
inline constexpr TextTemplate kDecompressing = QUILLET_TEXT("Messages", "Decompressing data...");
inline constexpr TextTemplate kExporting = QUILLET_TEXT("Messages", "Exporting...");
inline constexpr TextTemplate kImporting = QUILLET_TEXT("Messages", "Importing...");
inline constexpr TextTemplate kFixingPalette = QUILLET_TEXT("Messages", "Fixing palette...");
inline constexpr TextTemplate kSaving = QUILLET_TEXT("Messages", "Saving...");
inline constexpr TextTemplate kDecompressFailed =
    QUILLET_TEXT("Messages", "An error occurred while trying to decompress texture data!");
inline constexpr TextTemplate kP8WithoutPalette =
    QUILLET_TEXT("Messages", "Warning: This is a P8 texture without any palette!");
inline constexpr TextTemplate kOnlyP8HasPalette =
    QUILLET_TEXT("Messages", "Only P8 textures have Palette data!");
inline constexpr TextTemplate kBmpWrongFormat =
    QUILLET_TEXT("Messages",
                 "You need to select a P8 or A8R8G8B8 texture for exporting as a BMP.\n"
                 "DXTn textures cannot be exported as BMP files.");
inline constexpr TextTemplate kPreviewUnknownFormat =
    QUILLET_TEXT("Messages", "The texture format is unknown and cannot be previewed.");

inline Text FilesWritten(std::int64_t count, std::string_view folder) {
  return Text(QUILLET_TEXT_N("Messages", "%n files written to %1", "%n file written to %1"), count, folder);
}
inline Text ExportAllCancelled(std::int64_t written, std::int64_t count, std::string_view folder) {
  return Text(QUILLET_TEXT_N("Messages", "Export All cancelled: %1 of %n files written to %2",
                             "Export All cancelled: %1 of %n file written to %2"),
              count, written, folder);
}
// "148 KB": a file's size as the status bar gives it, in decimal units.
inline Text FileSizeText(std::uint64_t bytes) {
  if (bytes < 1000) return Text(QUILLET_TEXT_N("Messages", "%n bytes", "%n byte"), std::int64_t(bytes));
  if (bytes < 999500) return Text(QUILLET_TEXT("Messages", "%1 KB"), (bytes + 500) / 1000);
  const std::uint64_t tenths = (bytes + 50 * 1000) / (100 * 1000);
  return Text(QUILLET_TEXT("Messages", "%1.%2 MB"), tenths / 10, tenths % 10);
}
// "Saved demo.bin: 19 textures, 148 KB (before: 301 KB)"; without a size
// before for a pack that did not come from a file.
inline Text Saved(std::string_view fileName, std::int64_t textures, std::uint64_t bytes,
                  std::optional<std::uint64_t> bytesBefore = std::nullopt) {
  if (!bytesBefore) {
    return Text(QUILLET_TEXT_N("Messages", "Saved %1: %n textures, %2", "Saved %1: %n texture, %2"), textures,
                fileName, FileSizeText(bytes));
  }
  return Text(QUILLET_TEXT_N("Messages", "Saved %1: %n textures, %2 (before: %3)",
                             "Saved %1: %n texture, %2 (before: %3)"),
              textures, fileName, FileSizeText(bytes), FileSizeText(*bytesBefore));
}
// The save's line and, for a file of packs among other chunks, what moved in it.
inline Text SavedAndMoved(const Text& saved, const Text& moved) {
  return Text(QUILLET_TEXT("Messages", "%1. %2"), saved, moved);
}
inline Text ExportingTexture(std::int64_t number, std::int64_t count) {
  return Text(QUILLET_TEXT("Messages", "Exporting texture %1 of %2..."), number, count);
}
inline Text CompressingTexture(std::int64_t number, std::int64_t count) {
  return Text(QUILLET_TEXT("Messages", "Compressing data for texture %1 of %2"), number, count);
}
inline Text CompressedDataExists(std::int64_t number, std::int64_t count) {
  return Text(QUILLET_TEXT("Messages", "Compressed data exists for texture %1 of %2"), number, count);
}

inline Text NoSuchTexture(std::string_view index, std::int64_t count) {
  return Text(QUILLET_TEXT_N("Messages", "There is no texture %1: the pack has %n textures, numbered from 0.",
                             "There is no texture %1: the pack has %n texture, numbered from 0."),
              count, index);
}

inline Text FolderUnusable(std::string_view path) {
  return Text(QUILLET_TEXT("Messages", "The folder %1 cannot be made or is not a folder."), path);
}
inline Text FolderNotMade(std::string_view path, const Text& reason) {
  return Text(QUILLET_TEXT("Messages", "Cannot make the folder %1: %2."), path, reason);
}

// Saving and writing files.
inline constexpr TextTemplate kNotEnoughMemory = QUILLET_TEXT("Messages", "Not enough memory.");
// Files that cannot be opened, read or written; `path` as the user wrote it.
inline Text CannotOpen(std::string_view path) {
  return Text(QUILLET_TEXT("Messages", "Cannot open %1."), path);
}
inline Text CannotRead(std::string_view path) {
  return Text(QUILLET_TEXT("Messages", "Cannot read %1."), path);
}
inline Text CannotWrite(std::string_view path) {
  return Text(QUILLET_TEXT("Messages", "Cannot write %1."), path);
}
inline Text CannotWrite(std::string_view path, const Text& reason) {
  return Text(QUILLET_TEXT("Messages", "Cannot write %1: %2."), path, reason);
}
// Why an output path cannot take a file, before anything is written.
inline Text FolderMissing(std::string_view folder) {
  return Text(QUILLET_TEXT("Messages", "the folder %1 does not exist"), folder);
}
inline constexpr TextTemplate kLinkLoop = QUILLET_TEXT("Messages", "its symbolic links go round in a loop");
inline Text SaveFailed(std::string_view path, const Text& reason) {
  return Text(QUILLET_TEXT("Messages", "The pack could not be saved to %1. The file is unchanged.\n%2"), path,
              reason);
}
// The same failure where no file of that name existed before.
inline Text SaveFailedNoFileWritten(std::string_view path, const Text& reason) {
  return Text(QUILLET_TEXT("Messages", "The pack could not be saved to %1. No file was written.\n%2"), path,
              reason);
}
inline Text ExportFailed(std::string_view path, const Text& reason) {
  return Text(QUILLET_TEXT("Messages", "The file %1 could not be written.\n%2"), path, reason);
}
inline Text ImportFailed(std::string_view path, const Text& reason) {
  return Text(QUILLET_TEXT("Messages", "The file %1 could not be read.\n%2"), path, reason);
}
inline Text PixelDataDoNotFit(std::int64_t index, std::string_view name, std::int64_t held,
                              std::int64_t room) {
  return Text(QUILLET_TEXT("Messages",
                           "Texture %1 (%2) holds %3 bytes of pixel data where its palette's place leaves "
                           "%4: its block would not give them back."),
              index, name, held, room);
}

// DDS export and import, in the order the import checks them.
inline constexpr TextTemplate kDdsExportUnknownFormat = QUILLET_TEXT(
    "Messages", "Dont know how to export this format! The exported file will end up being corrupted.");
inline constexpr TextTemplate kDdsNotValid = QUILLET_TEXT("Messages", "Not a valid DDS file!");
inline constexpr TextTemplate kDdsHeightMismatch = QUILLET_TEXT("Messages", "Texture height does not match!");
inline constexpr TextTemplate kDdsWidthMismatch = QUILLET_TEXT("Messages", "Texture width does not match!");
inline constexpr TextTemplate kDdsMipMismatch =
    QUILLET_TEXT("Messages", "Not enough MipMap levels in texture!");
inline constexpr TextTemplate kDdsWrongDxt =
    QUILLET_TEXT("Messages", "Texture is not in the proper DXT format!");
inline constexpr TextTemplate kDdsUnknownFormat =
    QUILLET_TEXT("Messages", "Dont know how to import this format!");
inline constexpr TextTemplate kDdsFormatError = QUILLET_TEXT("Messages", "Texture has a format error!");
// A DDS file shorter than what its header and the texture call for.
inline constexpr TextTemplate kDdsHeaderTruncated =
    QUILLET_TEXT("Messages", "The DDS file ends inside its header.");
inline constexpr TextTemplate kDdsDataTruncated =
    QUILLET_TEXT("Messages", "The DDS file ends before the end of its palette or pixel data.");

// The Xbox swizzle: pixels that cannot be put into or taken out of the
// swizzled order.
inline Text SwizzleNoLevelCount(std::int32_t width, std::int32_t height) {
  return Text(QUILLET_TEXT("Messages", "A texture of %1 x %2 pixels has no mipmap levels."), width, height);
}

// DDS and BMP conversions: textures that cannot be converted.
inline constexpr TextTemplate kTextureNoLevelCount =
    QUILLET_TEXT("Messages", "The texture's width and height are not positive, so it has no mipmap levels.");
inline constexpr TextTemplate kTextureNegativeSize =
    QUILLET_TEXT("Messages", "The texture's width, height or data length is negative.");
inline constexpr TextTemplate kConvertedFileTooLarge =
    QUILLET_TEXT("Messages", "The file to be written would be larger than 2 GiB.");
inline constexpr TextTemplate kTexturePaddingOverflow =
    QUILLET_TEXT("Messages", "The texture's pitch or linear size and data length are out of range.");
inline constexpr TextTemplate kBmpDataShort =
    QUILLET_TEXT("Messages", "The texture's pixel data are shorter than its top level.");

// Pictures (PNG, TGA, BMP, JPEG) and DDS files of any format taken into a
// texture, and textures written as PNG files.
inline constexpr TextTemplate kImageUnknownKind =
    QUILLET_TEXT("Messages", "The file is neither a DDS file nor a PNG, TGA, BMP or JPEG image.");
inline constexpr TextTemplate kImageDamaged = QUILLET_TEXT("Messages", "The image file is damaged: %1.");
inline Text ImageDamaged(const Text& reason) { return Text(kImageDamaged, reason); }
// Reasons for ImageDamaged: what the checks before decoding find, and the
// reason given when the decoder names none.
inline constexpr TextTemplate kImageHuffmanTableTooLarge =
    QUILLET_TEXT("Messages", "a Huffman table holds more than 256 codes");
inline constexpr TextTemplate kImageChunkPastEnd =
    QUILLET_TEXT("Messages", "a chunk runs past the end of the file");
inline constexpr TextTemplate kImageReasonUnknown = QUILLET_TEXT("Messages", "unknown");
inline constexpr TextTemplate kImageFileTooLarge =
    QUILLET_TEXT("Messages", "The image file is larger than 1 GiB.");
inline Text ImageTooLarge(std::int64_t width, std::int64_t height, std::int64_t maxSide) {
  return Text(QUILLET_TEXT("Messages",
                           "The image is %1 \xC3\x97 %2 pixels: images larger than %3 pixels on a side or "
                           "1 GiB of pixels are not taken in."),
              width, height, maxSide);
}
inline constexpr TextTemplate kImageEmpty = QUILLET_TEXT("Messages", "The image has no pixels.");
inline Text ImageSizeMismatch(std::int64_t imageWidth, std::int64_t imageHeight, std::int64_t textureWidth,
                              std::int64_t textureHeight) {
  return Text(QUILLET_TEXT("Messages",
                           "The image is %1 \xC3\x97 %2 pixels, but the texture is %3 \xC3\x97 %4. Scale the "
                           "image to fit or choose an image of that size."),
              imageWidth, imageHeight, textureWidth, textureHeight);
}
// "The image is 300 × 200 pixels and the texture DXT3 is 64 × 64. Scale the
// image to 64 × 64? Its proportions will change."
inline Text ScaleImageQuestion(std::int64_t imageWidth, std::int64_t imageHeight, std::string_view texture,
                               std::int64_t width, std::int64_t height) {
  const bool sameProportions = imageWidth * height == imageHeight * width;
  const TextTemplate question =
      sameProportions
          ? QUILLET_TEXT("Messages",
                         "The image is %1 \xC3\x97 %2 pixels and the texture %3 is %4 \xC3\x97 %5. "
                         "Scale the image to %4 \xC3\x97 %5? Its proportions stay as they are.")
          : QUILLET_TEXT("Messages",
                         "The image is %1 \xC3\x97 %2 pixels and the texture %3 is %4 \xC3\x97 %5. "
                         "Scale the image to %4 \xC3\x97 %5? Its proportions will change.");
  return Text(question, imageWidth, imageHeight, texture, width, height);
}
// A P8 texture whose palette is of another length than the 256 colours that
// a picture or DDS file brings: its length in bytes in %1.
inline Text PaletteLengthNotTaken(std::int64_t length) {
  return Text(QUILLET_TEXT("Messages",
                           "The texture's palette holds %1 bytes, not the 1024 (256 colours) of a picture "
                           "or DDS file: nothing can be taken into it without changing its length."),
              length);
}
inline constexpr TextTemplate kP8MadeOpaque = QUILLET_TEXT(
    "Messages",
    "The image has transparent pixels, but a P8 texture is opaque: they were taken in as opaque colours.");
inline constexpr TextTemplate kDdsSourceUnsupported = QUILLET_TEXT(
    "Messages",
    "The DDS file's pixel format cannot be converted: only DXT1 to DXT5, 8-bit palette and RGB or "
    "luminance files of 8 to 32 bits per pixel are read.");
inline constexpr TextTemplate kTextureFormatNotConvertible =
    QUILLET_TEXT("Messages", "Dont know how to import this format!");
inline constexpr TextTemplate kTextureNoPalette = QUILLET_TEXT(
    "Messages", "The P8 texture has no room for a palette, so no image can be converted into it.");
inline constexpr TextTemplate kConversionCancelled =
    QUILLET_TEXT("Messages", "The import was cancelled; the texture is unchanged.");
inline constexpr TextTemplate kConverting = QUILLET_TEXT("Messages", "Converting the image...");
inline constexpr TextTemplate kPngUnsupportedFormat =
    QUILLET_TEXT("Messages", "The texture's format is unknown, so it cannot be written as PNG.");
inline constexpr TextTemplate kPngDataShort =
    QUILLET_TEXT("Messages", "The texture's pixel data are shorter than its top level.");

// Two sentences in one message: a warning and what became of the texture, a
// refusal and the front end's hint ("(--resize scales it.)"), the notes of
// what moved in a file.
inline Text TwoSentences(const Text& first, const Text& second) {
  return Text(QUILLET_TEXT("Messages", "%1 %2"), first, second);
}

// Textures named on the command line and files matched to textures.
inline Text NoSuchTextureNumber(std::string_view number, std::int64_t count) {
  return Text(
      QUILLET_TEXT_N("Messages", "There is no texture %1: the pack has %n textures, numbered #1 to #%n.",
                     "There is no texture %1: the pack has %n texture, numbered #1 to #%n."),
      count, number);
}
// "There is no texture named 476DE8A5; texture 17 (P8_RINGS) has the hash
// 0x476DE8A5 (write 0x476DE8A5)."
inline Text NoTextureButHash(std::string_view written, std::int64_t index, std::string_view name,
                             std::uint32_t hash) {
  return Text(
      QUILLET_TEXT("Messages", "There is no texture named %1; texture %2 (%3) has the hash %4 (write %4)."),
      written, index, name, HashText(hash));
}
inline Text NoTextureNamed(std::string_view name) {
  return Text(QUILLET_TEXT("Messages", "There is no texture named %1."), name);
}
inline Text NoTextureWithHash(std::string_view hash) {
  return Text(QUILLET_TEXT("Messages", "There is no texture with the hash %1."), hash);
}
inline Text TextureNameShared(std::string_view name, std::string_view indexes) {
  return Text(
      QUILLET_TEXT("Messages",
                   "The name %1 is shared by the textures %2: name one of them by its index or hash."),
      name, indexes);
}
// What became of one file, as Import All lists it after the file's name.
inline constexpr TextTemplate kImportedLine = QUILLET_TEXT("Messages", "imported");
inline Text ImportedWith(const Text& warning) {
  return Text(QUILLET_TEXT("Messages", "imported: %1"), warning);
}
inline constexpr TextTemplate kSkippedNoTexture = QUILLET_TEXT("Messages", "skipped: no such texture");
inline Text RefusedLine(const Text& why) { return Text(QUILLET_TEXT("Messages", "refused: %1"), why); }
inline Text ImportAllLine(std::string_view file, const Text& result) {
  return Text(QUILLET_TEXT("Messages", "%1: %2"), file, result);
}
inline constexpr TextTemplate kUnchangedLine =
    QUILLET_TEXT("Messages", "unchanged: the texture shows these pixels already");
inline Text ImportAllSummary(std::int64_t imported, std::int64_t unchanged, std::int64_t skipped,
                             std::int64_t refused) {
  return Text(QUILLET_TEXT("Messages", "%1 imported, %2 unchanged, %3 skipped, %4 refused."), imported,
              unchanged, skipped, refused);
}
inline Text ImportAllCancelled(std::int64_t notTried) {
  return Text(
      QUILLET_TEXT_N("Messages", "Cancelled: %n files were not tried.", "Cancelled: %n file was not tried."),
      notTried);
}
inline Text ImportingFile(std::int64_t number, std::int64_t count) {
  return Text(QUILLET_TEXT("Messages", "Importing file %1 of %2..."), number, count);
}

}  // namespace quillet::msg
