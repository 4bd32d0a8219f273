#pragma once

#include <cstdint>
#include <stdexcept>

#include "pack/load_error.h"

namespace quillet {

// Why a file that holds texture packs among other chunks, or compressed
// whole, cannot be opened or saved. The front ends word it (with the file's
// name).
enum class BundleFailure {
  kNotTextureFile,     // neither a pack, nor chunks holding one, nor a block
  kChunkCutShort,      // the top-level chunk at `offset` runs past the end of the file
  kPackCutShort,       // the pack at `offset` runs past the end of the file
  kNoPack,             // whole chunks, none of them a texture pack
  kBlockDamaged,       // a file that is one block the codec refuses
  kBlockHoldsNoPack,   // a file that is one block, whose contents hold no pack
  kPackDamaged,        // pack `pack` at `offset` cannot be loaded: `load`
  kBlocksOutsidePack,  // pack `pack`: its compressed-info entries point outside it
  kTooLarge,           // the saved file would be larger than 2 GiB
  kReadBackDiffers,    // the saved file would not hold what was kept at `offset`
};

class BundleError : public std::runtime_error {
 public:
  explicit BundleError(BundleFailure failure, std::int64_t offset = 0, std::int32_t pack = -1,
                       LoadFailure load = LoadFailure::kNone, std::int64_t loadValue = 0)
      : std::runtime_error("bundle failure"),
        failure_(failure),
        offset_(offset),
        pack_(pack),
        load_(load),
        loadValue_(loadValue) {}

  BundleFailure Failure() const { return failure_; }
  std::int64_t Offset() const { return offset_; }
  std::int32_t Pack() const { return pack_; }  // -1 where no pack is at fault
  // kPackDamaged: the loader's failure and its value (a platform code).
  LoadFailure Load() const { return load_; }
  std::int64_t LoadValue() const { return loadValue_; }

 private:
  BundleFailure failure_;
  std::int64_t offset_;
  std::int32_t pack_;
  LoadFailure load_;
  std::int64_t loadValue_;
};

}  // namespace quillet
