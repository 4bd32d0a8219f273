/*
 * Turns the errors of loading, saving, file access, pictures and conversions into texts for the
 * user. FailureText takes a caught exception, finds its type by dynamic_cast and hands it to the
 * function for that type, which in turn switches on the failure code. The functions also nest:
 * when a saved pack is read back and does not load, the loader's reason is put into the
 * read-back's sentence, and that into the one about the save. Failures that arrive as plain
 * values, such as LoadFailure and DdsRefusal, have functions of their own that can be called
 * directly. No state is kept between calls.
 */
#include "commands/texts/failure_text.h"

#include "commands/texts/bundle_messages.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "pack/bundle_save.h"
#include "pack/codec_glue.h"
#include "pack/swizzle.h"
#include "pack/tpk_writer.h"
#include "texture/conversion_error.h"
#include "texture/image_file.h"

namespace quillet {
namespace {

// Gives only the part of the sentence that names the field; WrittenPackDifferenceText sets it
// beside the texture's index.
TextTemplate FieldText(WrittenPackDifference::Field field) {
  using Field = WrittenPackDifference::Field;
  // Has no default, like the other switches here except the one in LoadFailureIcon: compilers that
  // warn about unhandled enumerators then point to the places where a new one still needs its
  // wording.
  switch (field) {
    case Field::kHash:
      return msg::kReadBackHash;
    case Field::kName:
      return msg::kReadBackName;
    case Field::kDimensions:
      return msg::kReadBackDimensions;
    case Field::kDataPlace:
      return msg::kReadBackDataPlace;
    case Field::kFormat:
      return msg::kReadBackFormat;
    case Field::kBlock:
      return msg::kReadBackBlock;
  }
  // Reached only by a value that is none of the enumerators above.
  return {};
}

TextTemplate ContentsText(WrittenPackDifference::Contents contents) {
  using Contents = WrittenPackDifference::Contents;
  switch (contents) {
    case Contents::kOtherBlock:
      return msg::kReadBackBlockBytes;
    case Contents::kUndecodableBlock:
      return msg::kReadBackBlockUndecodable;
    case Contents::kOtherPixels:
      return msg::kReadBackPixels;
  }
  return {};
}

// Gives the bare reason, without saying that a save failed. FailureText adds that around it, in
// one way for a WriteError and in another, with the pack's number, for a PackWriteError; adding it
// here too would say it twice.
Text WriteFailureText(const WriteError& error) {
  // Used only by the cases that name a texture; the others leave it alone.
  const std::int64_t index = error.TextureIndex();
  switch (error.Failure()) {
    case WriteFailure::kUnsupportedPlatform:
      return msg::kSaveUnsupportedPlatform;
    case WriteFailure::kChunkListEnded:
      return msg::kSaveChunkListEnded;
    case WriteFailure::kCompressedInfoMissing:
      return msg::kSaveCompressedInfoMissing;
    case WriteFailure::kTextureWithoutBlock:
      return msg::SaveTextureWithoutBlock(index);
    case WriteFailure::kDataBeforeArea:
      return msg::SaveDataBeforeArea(index);
    case WriteFailure::kNoLevelCount:
      return msg::SaveTextureNoLevels(index);
    case WriteFailure::kSwizzleChangesData:
      return msg::SaveTextureSwizzleChangesData(index, error.TextureName());
    case WriteFailure::kSwizzleDropsPixels:
      return msg::SaveTextureSwizzleDropsPixels(index, error.TextureName());
    case WriteFailure::kTooLarge:
      return msg::kSaveTooLarge;
    case WriteFailure::kReadBackBroken:
    case WriteFailure::kReadBackDiffers:
      // The difference may be absent, so it is tested before it is dereferenced, and a general
      // wording stands in for it.
      return msg::SaveReadBackDiffers(error.Difference() ? WrittenPackDifferenceText(*error.Difference())
                                                         : msg::kReadBackDiffers);
  }
  return {};
}

// Works in two steps: opening, reading and making a folder are settled by the failure code, while
// a failed write goes on to the second switch, which words it by its cause.
Text FileErrorText(const FileError& error) {
  switch (error.Failure()) {
    case FileFailure::kOpen:
      return msg::CannotOpen(error.Path());
    case FileFailure::kRead:
      return msg::CannotRead(error.Path());
    case FileFailure::kMakeFolder:
      // What Detail holds depends on the cause: with kFolderMissing it is used as the missing
      // folder, with kSystem, below, as a ready message. It must therefore not be used before the
      // cause is known.
      if (error.Cause() == FileCause::kFolderMissing) {
        return msg::FolderNotMade(error.Path(), msg::FolderMissing(error.Detail()));
      }
      return msg::FolderUnusable(error.Path());
    case FileFailure::kWrite:
      // Leaves the first switch only, to reach the one over the causes.
      break;
  }
  switch (error.Cause()) {
    case FileCause::kUnknown:
      return msg::CannotWrite(error.Path());
    case FileCause::kSystem:
      return msg::CannotWrite(error.Path(), Text::Verbatim(error.Detail()));
    case FileCause::kFolderMissing:
      return msg::CannotWrite(error.Path(), msg::FolderMissing(error.Detail()));
    case FileCause::kLinkLoop:
      return msg::CannotWrite(error.Path(), msg::kLinkLoop);
  }
  return {};
}

// The two kinds of damage with a wording of their own return at once; kDecoder breaks out to the
// last return, which uses the decoder's own message.
Text ImageDamageText(const ImageError& error) {
  switch (error.Damage()) {
    case ImageDamage::kHuffmanTableTooLarge:
      return msg::ImageDamaged(msg::kImageHuffmanTableTooLarge);
    case ImageDamage::kChunkPastEnd:
      return msg::ImageDamaged(msg::kImageChunkPastEnd);
    case ImageDamage::kDecoder:
      break;
  }
  // An empty detail would leave the sentence without a reason, so a stock one is used. It is
  // wrapped in Text to give both branches of the conditional the same type.
  return msg::ImageDamaged(error.Detail().empty() ? Text(msg::kImageReasonUnknown)
                                                  : Text::Verbatim(error.Detail()));
}

Text ImageErrorText(const ImageError& error) {
  switch (error.Failure()) {
    case ImageFailure::kUnknownKind:
      return msg::kImageUnknownKind;
    case ImageFailure::kDamaged:
      return ImageDamageText(error);
    case ImageFailure::kFileTooLarge:
      return msg::kImageFileTooLarge;
    case ImageFailure::kTooLarge:
      // The limit is passed in from its constant, so the message follows when kMaxImageSide
      // changes.
      return msg::ImageTooLarge(error.Width(), error.Height(), kMaxImageSide);
    case ImageFailure::kEmpty:
      return msg::kImageEmpty;
    case ImageFailure::kDdsNotValid:
      return msg::kDdsNotValid;
    case ImageFailure::kDdsHeaderTruncated:
      return msg::kDdsHeaderTruncated;
    case ImageFailure::kDdsDataTruncated:
      return msg::kDdsDataTruncated;
    case ImageFailure::kDdsUnsupported:
      return msg::kDdsSourceUnsupported;
    case ImageFailure::kUnknownTextureFormat:
      return msg::kPngUnsupportedFormat;
    case ImageFailure::kTextureDataShort:
      return msg::kPngDataShort;
  }
  return {};
}

// Returns a template, not a Text, as none of these sentences takes a value; the failure code is
// therefore all that it needs from the error.
TextTemplate ConversionFailureText(ConversionFailure failure) {
  switch (failure) {
    case ConversionFailure::kNoLevelCount:
      return msg::kTextureNoLevelCount;
    case ConversionFailure::kNegativeSize:
      return msg::kTextureNegativeSize;
    case ConversionFailure::kPaddingOverflow:
      return msg::kTexturePaddingOverflow;
    case ConversionFailure::kFileTooLarge:
      return msg::kConvertedFileTooLarge;
    case ConversionFailure::kBmpWrongFormat:
      return msg::kBmpWrongFormat;
    case ConversionFailure::kBmpDataShort:
      return msg::kBmpDataShort;
  }
  return {};
}

}  // namespace

// The value is used only for kUnsupportedPlatform, where it tells which platform was found; for
// the other failures it can be left at its default. kNone gives an empty text, so a caller need
// not ask first whether loading failed.
Text LoadFailureText(LoadFailure failure, std::int64_t value) {
  switch (failure) {
    case LoadFailure::kNone:
      return {};
    case LoadFailure::kFileNotFound:
      return msg::kFileNotFound;
    case LoadFailure::kFileUnreadable:
      return msg::kFileUnreadable;
    case LoadFailure::kFileTooLarge:
      return msg::kFileTooLarge;
    case LoadFailure::kNotTextureFile:
      return msg::kNotTextureFile;
    case LoadFailure::kUnsupportedPlatform:
      return msg::UnsupportedPlatform(value);
    case LoadFailure::kDamagedChunk:
      return msg::kDamagedChunk;
    case LoadFailure::kNestedTooDeep:
      return msg::kNestedTooDeep;
    case LoadFailure::kDamagedOversized:
      return msg::kDamagedOversized;
    case LoadFailure::kTextureDataError:
      return msg::kTextureDataError;
    case LoadFailure::kCodecUnavailable:
      return msg::CodecMissing(CodecLibraryFileName());
    case LoadFailure::kNotEnoughMemory:
      return msg::kNotEnoughMemoryToLoad;
  }
  return {};
}

// Passes failureValue along with the code; with the code alone, an unsupported platform would be
// reported as 0.
Text LoadFailureText(const LoadResult& result) {
  return LoadFailureText(result.failure, result.failureValue);
}

// Chooses by exception: the four failures listed get the error icon, and all others, kNone and
// later additions included, get the warning.
Icon LoadFailureIcon(LoadFailure failure) {
  switch (failure) {
    case LoadFailure::kUnsupportedPlatform:
    case LoadFailure::kTextureDataError:
    case LoadFailure::kCodecUnavailable:
    case LoadFailure::kNotEnoughMemory:
      return Icon::Error;
    default:
      return Icon::Warning;
  }
}

// The member `what` decides which other members are read: `unreadable` for a pack that does not
// load, `found` and `expected` for sizes and counts, `texture` with `field` or `contents` for a
// single texture. The found value goes first: 2 found and 3 expected is worded as 2 instead of 3.
Text WrittenPackDifferenceText(const WrittenPackDifference& difference) {
  using What = WrittenPackDifference::What;
  switch (difference.what) {
    case What::kUnreadable:
      return msg::ReadBackUnreadable(LoadFailureText(difference.unreadable));
    case What::kSize:
      return msg::ReadBackSize(difference.found, difference.expected);
    case What::kTextureCount:
      return msg::ReadBackTextureCount(difference.found, difference.expected);
    case What::kPlatform:
      return msg::kReadBackPlatform;
    case What::kListKind:
      return msg::kReadBackKind;
    case What::kTextureField:
      return msg::ReadBackTexture(difference.texture, FieldText(difference.field));
    case What::kTextureContents:
      return msg::ReadBackTextureContents(difference.texture, difference.name,
                                          ContentsText(difference.contents));
  }
  return {};
}

// Shares its texts for an invalid file, a cut header and cut data with ImageErrorText, so
// rewording one of them changes both places.
TextTemplate DdsRefusalText(DdsRefusal refusal) {
  switch (refusal) {
    case DdsRefusal::kNotDds:
      return msg::kDdsNotValid;
    case DdsRefusal::kHeaderTruncated:
      return msg::kDdsHeaderTruncated;
    case DdsRefusal::kHeightMismatch:
      return msg::kDdsHeightMismatch;
    case DdsRefusal::kWidthMismatch:
      return msg::kDdsWidthMismatch;
    case DdsRefusal::kMipCountMismatch:
      return msg::kDdsMipMismatch;
    case DdsRefusal::kWrongDxtFormat:
      return msg::kDdsWrongDxt;
    case DdsRefusal::kUnknownFormat:
      return msg::kDdsUnknownFormat;
    case DdsRefusal::kFormatError:
      return msg::kDdsFormatError;
    case DdsRefusal::kDataTruncated:
      return msg::kDdsDataTruncated;
  }
  return {};
}

// Covers opening and saving. The file is named only in messages about opening; those about saving,
// at the end, do not use it.
Text BundleFailureText(const BundleError& error, std::string_view file) {
  switch (error.Failure()) {
    case BundleFailure::kNotTextureFile:
      return msg::kNotTextureFile;
    case BundleFailure::kChunkCutShort:
      return msg::BundleChunkCutShort(file, error.Offset());
    case BundleFailure::kPackCutShort:
      return msg::BundlePackCutShort(file, error.Offset());
    case BundleFailure::kNoPack:
      return msg::BundleHoldsNoPack(file);
    case BundleFailure::kBlockDamaged:
      return msg::BundleBlockDamaged(file);
    case BundleFailure::kBlockHoldsNoPack:
      return msg::BundleBlockHoldsNoPack(file);
    case BundleFailure::kPackDamaged:
      // Nests the loader's reason in the sentence about the pack, and passes LoadValue on so that
      // an unsupported platform keeps its number.
      return msg::BundlePackDamaged(file, error.Pack(), error.Offset(),
                                    LoadFailureText(error.Load(), error.LoadValue()));
    case BundleFailure::kBlocksOutsidePack:
      return msg::BundleBlocksOutsidePack(file, error.Pack(), error.Offset());
    case BundleFailure::kTooLarge:
      // The two save failures are put into SaveRefused here already, so FailureText returns them
      // without adding it again.
      return msg::SaveRefused(msg::kBundleTooLarge);
    case BundleFailure::kReadBackDiffers:
      return msg::SaveRefused(msg::BundleReadBackDiffers(error.Offset()));
  }
  return {};
}

// The first cast that succeeds decides, so a more special type has to be tried before the type it
// derives from. The pointer form of dynamic_cast gives null for another type instead of throwing,
// which lets the tests follow one another.
Text FailureText(const std::exception& error) {
  if (const auto* file = dynamic_cast<const FileError*>(&error)) return FileErrorText(*file);
  // The exception brings no file name to use here, so an empty one is passed; a caller that knows
  // the file can call BundleFailureText itself to have it named.
  if (const auto* bundle = dynamic_cast<const BundleError*>(&error)) return BundleFailureText(*bundle, {});
  // Has to stay ahead of the WriteError test: a PackWriteError is accepted as a WriteError too, as
  // the call to WriteFailureText shows, and would lose the number of its pack there.
  if (const auto* pack = dynamic_cast<const PackWriteError*>(&error)) {
    return msg::BundlePackNotSaved(pack->Pack(), WriteFailureText(*pack));
  }
  if (const auto* write = dynamic_cast<const WriteError*>(&error)) {
    return msg::SaveRefused(WriteFailureText(*write));
  }
  if (const auto* image = dynamic_cast<const ImageError*>(&error)) return ImageErrorText(*image);
  if (const auto* conversion = dynamic_cast<const ConversionError*>(&error)) {
    return ConversionFailureText(conversion->Failure());
  }
  if (const auto* swizzle = dynamic_cast<const SwizzleError*>(&error)) {
    return msg::SwizzleNoLevelCount(swizzle->Width(), swizzle->Height());
  }
  if (dynamic_cast<const CodecRefused*>(&error) != nullptr) return msg::kCodecCouldNotCompress;
  if (dynamic_cast<const CodecUnavailable*>(&error) != nullptr)
    return msg::CodecMissing(CodecLibraryFileName());
  // A TextError carries its wording already, so it is returned as it is and not reduced to what().
  if (const auto* text = dynamic_cast<const TextError*>(&error)) return text->GetText();
  // The fallback for all other exceptions, those of the standard library among them: what() is
  // shown word for word.
  return Text::Verbatim(error.what());
}

}  // namespace quillet
