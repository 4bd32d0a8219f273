#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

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
inline constexpr std::string_view kUnsupportedPlatform = "Unsupported Platform: ";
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
inline std::string UnsupportedPlatform(std::int64_t code) {
  return std::string(kUnsupportedPlatform) + std::to_string(code);
}
// The status bar after a file was opened.
inline std::string PackStatus(std::int64_t textureCount, std::string_view platformLabel) {
  return "Textures: " + std::to_string(textureCount) + "   Platform: " + std::string(platformLabel);
}

// Saving a pack: what the writer refuses, before anything is written.
inline constexpr std::string_view kSaveRefused = "The pack cannot be saved: ";
inline constexpr std::string_view kSaveChunkListEnded =
    "its chunk list ends before the chunk that closes a level (root chunk, texture data chunk or format "
    "records).";
inline constexpr std::string_view kSaveCompressedInfoMissing =
    "its textures are compressed, but its info container holds no compressed-info chunk for their blocks.";
inline constexpr std::string_view kSaveTooLarge = "the file would be larger than 2 GiB.";
inline constexpr std::string_view kSaveUnsupportedPlatform = "its platform code is not 3, 4 or 5.";
inline std::string SaveTextureWithoutBlock(std::int64_t index) {
  return "texture " + std::to_string(index) + " of the compressed pack has no compressed data.";
}
inline std::string SaveDataBeforeArea(std::int64_t index) {
  return "texture " + std::to_string(index) + " has a negative data or palette offset.";
}
inline std::string SaveTextureNoLevels(std::int64_t index) {
  return "texture " + std::to_string(index) + " is an Xbox P8 texture whose size has no mipmap levels.";
}
inline std::string SaveTextureSwizzleChangesData(std::int64_t index) {
  return "texture " + std::to_string(index) +
         " is an Xbox P8 texture whose pixel data do not fill its width and height, so saving would change "
         "them.";
}
// Saving a pack: what reading the new file back finds different from the pack
// it was written from. The file is then not let out.
inline std::string SaveReadBackDiffers(std::string_view difference) {
  return "the new file would not open again with the same textures: " + std::string(difference) + ".";
}
inline std::string ReadBackUnreadable(std::string_view loadMessage) {
  return "it cannot be read back (" + std::string(loadMessage) + ")";
}
inline std::string ReadBackSize(std::int64_t size, std::int64_t announced) {
  return "it has " + std::to_string(size) + " bytes, but its chunks announce " + std::to_string(announced);
}
inline std::string ReadBackTextureCount(std::int64_t found, std::int64_t expected) {
  return "it holds " + std::to_string(found) + " textures instead of " + std::to_string(expected);
}
inline constexpr std::string_view kReadBackDiffers = "it differs from the pack";
inline constexpr std::string_view kReadBackPlatform = "its platform code differs";
inline constexpr std::string_view kReadBackKind =
    "it has a different kind of texture list (compressed or plain, with or without texture headers)";
inline constexpr std::string_view kReadBackHash = "hash";
inline constexpr std::string_view kReadBackName = "name";
inline constexpr std::string_view kReadBackDimensions = "width or height";
inline constexpr std::string_view kReadBackDataPlace = "data or palette offset or length";
inline constexpr std::string_view kReadBackFormat = "format";
inline constexpr std::string_view kReadBackBlock = "compressed block";
inline constexpr std::string_view kReadBackBlockBytes = "a block other than the one it had";
inline constexpr std::string_view kReadBackBlockUndecodable = "a block that cannot be decoded";
inline constexpr std::string_view kReadBackPixels = "other pixels or another palette";
inline std::string ReadBackTextureContents(std::int64_t index, std::string_view name, std::string_view what) {
  return "texture " + std::to_string(index) + " (" + std::string(name) + ") reads back with " +
         std::string(what);
}
inline std::string ReadBackTexture(std::int64_t index, std::string_view field) {
  return "texture " + std::to_string(index) + " reads back with a different " + std::string(field);
}

// The codec library.
inline constexpr std::string_view kCodecMissingHint =
    "(Did you extract ALL the files properly before running this program?)";
inline std::string CodecMissing(std::string_view libraryFileName) {
  return "Could not find supporting file " + std::string(libraryFileName) + ".\n" +
         std::string(kCodecMissingHint);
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

inline std::string FilesWritten(std::int64_t count, std::string_view folder) {
  return std::to_string(count) + " files written to " + std::string(folder);
}
inline std::string ExportAllCancelled(std::int64_t written, std::int64_t count, std::string_view folder) {
  return "Export All cancelled: " + std::to_string(written) + " of " + std::to_string(count) +
         " files written to " + std::string(folder);
}
// "148 KB": a file's size as the status bar gives it, in decimal units.
inline std::string FileSizeText(std::uint64_t bytes) {
  if (bytes < 1000) return std::to_string(bytes) + " bytes";
  if (bytes < 999500) return std::to_string((bytes + 500) / 1000) + " KB";
  const std::uint64_t tenths = (bytes + 50 * 1000) / (100 * 1000);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}
// "Saved demo.bin: 19 textures, 148 KB"
inline std::string Saved(std::string_view fileName, std::int64_t textures, std::uint64_t bytes) {
  return "Saved " + std::string(fileName) + ": " + std::to_string(textures) + " textures, " +
         FileSizeText(bytes);
}
inline std::string ExportingTexture(std::int64_t number, std::int64_t count) {
  return "Exporting texture " + std::to_string(number) + " of " + std::to_string(count) + "...";
}
inline std::string CompressingTexture(std::int64_t number, std::int64_t count) {
  return "Compressing data for texture " + std::to_string(number) + " of " + std::to_string(count);
}
inline std::string CompressedDataExists(std::int64_t number, std::int64_t count) {
  return "Compressed data exists for texture " + std::to_string(number) + " of " + std::to_string(count);
}

inline std::string NoSuchTexture(std::string_view index, std::int64_t count) {
  return "There is no texture " + std::string(index) + ": the pack has " + std::to_string(count) +
         " textures, numbered from 0.";
}

inline std::string FolderUnusable(std::string_view path) {
  return "The folder " + std::string(path) + " cannot be made or is not a folder.";
}
inline std::string FolderNotMade(std::string_view path, std::string_view reason) {
  return "Cannot make the folder " + std::string(path) + ": " + std::string(reason) + ".";
}

// Saving and writing files.
inline constexpr std::string_view kNotEnoughMemory = "Not enough memory.";
// Files that cannot be opened, read or written; `path` as the user wrote it.
inline std::string CannotOpen(std::string_view path) { return "Cannot open " + std::string(path) + "."; }
inline std::string CannotRead(std::string_view path) { return "Cannot read " + std::string(path) + "."; }
inline std::string CannotWrite(std::string_view path) { return "Cannot write " + std::string(path) + "."; }
inline std::string CannotWrite(std::string_view path, std::string_view reason) {
  return "Cannot write " + std::string(path) + ": " + std::string(reason) + ".";
}
// Why an output path cannot take a file, before anything is written.
inline std::string FolderMissing(std::string_view folder) {
  return "the folder " + std::string(folder) + " does not exist";
}
inline constexpr std::string_view kLinkLoop = "its symbolic links go round in a loop";
inline std::string SaveFailed(std::string_view path, std::string_view reason) {
  return "The pack could not be saved to " + std::string(path) + ". The file is unchanged.\n" +
         std::string(reason);
}
// The same failure where no file of that name existed before.
inline std::string SaveFailedNoFileWritten(std::string_view path, std::string_view reason) {
  return "The pack could not be saved to " + std::string(path) + ". No file was written.\n" +
         std::string(reason);
}
inline std::string ExportFailed(std::string_view path, std::string_view reason) {
  return "The file " + std::string(path) + " could not be written.\n" + std::string(reason);
}
inline std::string ImportFailed(std::string_view path, std::string_view reason) {
  return "The file " + std::string(path) + " could not be read.\n" + std::string(reason);
}
inline std::string PixelDataDoNotFit(std::int64_t index, std::string_view name, std::int64_t held,
                                     std::int64_t room) {
  return "Texture " + std::to_string(index) + " (" + std::string(name) + ") holds " + std::to_string(held) +
         " bytes of pixel data where its palette's place leaves " + std::to_string(room) +
         ": its block would not give them back.";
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
  return "A texture of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels has no mipmap levels.";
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
inline constexpr std::string_view kImageDamaged = "The image file is damaged: ";
inline std::string ImageDamaged(std::string_view reason) {
  return std::string(kImageDamaged) + std::string(reason) + ".";
}
// Reasons for ImageDamaged: what the checks before decoding find, and the
// reason given when the decoder names none.
inline constexpr std::string_view kImageHuffmanTableTooLarge = "a Huffman table holds more than 256 codes";
inline constexpr std::string_view kImageChunkPastEnd = "a chunk runs past the end of the file";
inline constexpr std::string_view kImageReasonUnknown = "unknown";
inline constexpr std::string_view kImageFileTooLarge = "The image file is larger than 1 GiB.";
inline std::string ImageTooLarge(std::int64_t width, std::int64_t height, std::int64_t maxSide) {
  return "The image is " + std::to_string(width) + " \xC3\x97 " + std::to_string(height) +
         " pixels: images larger than " + std::to_string(maxSide) +
         " pixels on a side or 1 GiB of pixels are not taken in.";
}
inline constexpr std::string_view kImageEmpty = "The image has no pixels.";
inline std::string ImageSizeMismatch(std::int64_t imageWidth, std::int64_t imageHeight,
                                     std::int64_t textureWidth, std::int64_t textureHeight) {
  return "The image is " + std::to_string(imageWidth) + " \xC3\x97 " + std::to_string(imageHeight) +
         " pixels, but the texture is " + std::to_string(textureWidth) + " \xC3\x97 " +
         std::to_string(textureHeight) + ". Scale the image to fit or choose an image of that size.";
}
// "The image is 300 × 200 pixels and the texture DXT3 is 64 × 64. Scale the
// image to 64 × 64? Its proportions will change."
inline std::string ScaleImageQuestion(std::int64_t imageWidth, std::int64_t imageHeight,
                                      std::string_view texture, std::int64_t width, std::int64_t height) {
  const bool sameProportions = imageWidth * height == imageHeight * width;
  return "The image is " + std::to_string(imageWidth) + " \xC3\x97 " + std::to_string(imageHeight) +
         " pixels and the texture " + std::string(texture) + " is " + std::to_string(width) + " \xC3\x97 " +
         std::to_string(height) + ". Scale the image to " + std::to_string(width) + " \xC3\x97 " +
         std::to_string(height) + "? " +
         (sameProportions ? "Its proportions stay as they are." : "Its proportions will change.");
}
inline constexpr std::string_view kP8MadeOpaque =
    "The image has transparent pixels, but a P8 texture is opaque: they were taken in as opaque colours.";
inline constexpr std::string_view kDdsSourceUnsupported =
    "The DDS file's pixel format cannot be converted: only DXT1 to DXT5, 8-bit palette and RGB or "
    "luminance files of 8 to 32 bits per pixel are read.";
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
  return "There is no texture " + std::string(number) + ": the pack has " + std::to_string(count) +
         " textures, numbered #1 to #" + std::to_string(count) + ".";
}
// "There is no texture named 476DE8A5; texture 17 (P8_RINGS) has the hash
// 0x476DE8A5 (write 0x476DE8A5)."
inline std::string NoTextureButHash(std::string_view written, std::int64_t index, std::string_view name,
                                    std::uint32_t hash) {
  char hex[11];
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(hash));
  return "There is no texture named " + std::string(written) + "; texture " + std::to_string(index) + " (" +
         std::string(name) + ") has the hash " + hex + " (write " + hex + ").";
}
inline std::string NoTextureNamed(std::string_view name) {
  return "There is no texture named " + std::string(name) + ".";
}
inline std::string NoTextureWithHash(std::string_view hash) {
  return "There is no texture with the hash " + std::string(hash) + ".";
}
inline std::string TextureNameShared(std::string_view name, std::string_view indexes) {
  return "The name " + std::string(name) + " is shared by the textures " + std::string(indexes) +
         ": name one of them by its index or hash.";
}
inline constexpr std::string_view kImportedLine = "imported";
inline std::string ImportedWith(std::string_view warning) {
  return std::string(kImportedLine) + ": " + std::string(warning);
}
inline constexpr std::string_view kSkippedNoTexture = "skipped: no such texture";
inline constexpr std::string_view kRefusedPrefix = "refused: ";
inline std::string ImportAllLine(std::string_view file, std::string_view result) {
  return std::string(file) + ": " + std::string(result);
}
inline constexpr std::string_view kUnchangedLine = "unchanged: the texture shows these pixels already";
inline std::string ImportAllSummary(std::int64_t imported, std::int64_t unchanged, std::int64_t skipped,
                                    std::int64_t refused) {
  return std::to_string(imported) + " imported, " + std::to_string(unchanged) + " unchanged, " +
         std::to_string(skipped) + " skipped, " + std::to_string(refused) + " refused.";
}
inline std::string ImportAllCancelled(std::int64_t notTried) {
  return "Cancelled: " + std::to_string(notTried) + (notTried == 1 ? " file was" : " files were") +
         " not tried.";
}
inline std::string ImportingFile(std::int64_t number, std::int64_t count) {
  return "Importing file " + std::to_string(number) + " of " + std::to_string(count) + "...";
}

}  // namespace quillet::msg
