#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quillet {

// Why a pack could not be loaded.
enum class LoadFailure {
  kNone,
  kFileNotFound,
  kFileUnreadable,
  kFileTooLarge,
  kNotTextureFile,
  kUnsupportedPlatform,
  kDamagedChunk,
  kNestedTooDeep,
  kDamagedOversized,  // asks for more data than the file could hold
  kTextureDataError,  // anything that goes wrong inside the texture data chunk
  kCodecUnavailable,
  kNotEnoughMemory,
};

// Raised inside the reader; the loader turns it into its failure.
class LoadError : public std::runtime_error {
 public:
  explicit LoadError(LoadFailure failure, std::int64_t value = 0)
      : std::runtime_error("pack load failure"), failure_(failure), value_(value) {}
  LoadFailure Failure() const { return failure_; }
  std::int64_t Value() const { return value_; }  // the platform code, where one belongs

 private:
  LoadFailure failure_;
  std::int64_t value_;
};

}  // namespace quillet
