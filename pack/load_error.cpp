/*
 * Gives each load failure its message text and its icon through two separate switches, so a new
 * failure has to be considered in both.
 */
#include "pack/load_error.h"

#include "pack/codec_glue.h"

namespace quillet {

// Only an unsupported platform puts `value` into its text; the other failures ignore it.
std::string LoadFailureText(LoadFailure failure, std::int64_t value) {
  switch (failure) {
    case LoadFailure::kNone:
      return {};
    case LoadFailure::kFileNotFound:
      return std::string(msg::kFileNotFound);
    case LoadFailure::kFileUnreadable:
      return std::string(msg::kFileUnreadable);
    case LoadFailure::kFileTooLarge:
      return std::string(msg::kFileTooLarge);
    case LoadFailure::kNotTextureFile:
      return std::string(msg::kNotTextureFile);
    case LoadFailure::kUnsupportedPlatform:
      return msg::UnsupportedPlatform(value);
    case LoadFailure::kDamagedChunk:
      return std::string(msg::kDamagedChunk);
    case LoadFailure::kNestedTooDeep:
      return std::string(msg::kNestedTooDeep);
    case LoadFailure::kDamagedOversized:
      return std::string(msg::kDamagedOversized);
    case LoadFailure::kTextureDataError:
      return std::string(msg::kTextureDataError);
    case LoadFailure::kCodecUnavailable:
      return msg::CodecMissing(CodecLibraryFileName());
    case LoadFailure::kNotEnoughMemory:
      return std::string(msg::kNotEnoughMemoryToLoad);
  }
  // Reached only by a value outside the enumeration. Without a default case, compilers can warn
  // when an enumerator is not handled.
  return {};
}

Icon LoadFailureIcon(LoadFailure failure) {
  switch (failure) {
    case LoadFailure::kUnsupportedPlatform:
    case LoadFailure::kTextureDataError:
    case LoadFailure::kCodecUnavailable:
    case LoadFailure::kNotEnoughMemory:
      return Icon::Error;
    // kNone lands here too, so the icon alone does not tell whether a load failed.
    default:
      return Icon::Warning;
  }
}

}  // namespace quillet
