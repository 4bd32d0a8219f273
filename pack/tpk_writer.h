#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/byte_array.h"
#include "pack/pack_codes.h"
#include "pack/tpk_file.h"
#include "pack/written_pack_check.h"

namespace quillet {

// Why a pack cannot be written. A refused save leaves the target file as it
// was.
enum class WriteFailure {
  kUnsupportedPlatform,
  kChunkListEnded,          // the list runs out before a level meets its ending chunk
  kCompressedInfoMissing,   // a compressed pack whose info container holds no compressed-info chunk
  kTextureWithoutBlock,     // a texture of a compressed pack has no block
  kDataBeforeArea,          // a negative data or palette offset
  kNoLevelCount,            // an Xbox P8 texture whose size has no level count
  kSwizzleChangesData,      // an Xbox P8 texture whose swizzled bytes row order does not hold whole
  kSwizzleDropsPixels,      // an Xbox P8 texture whose rows a block's swizzled order does not hold whole
  kTooLarge,                // an offset or length would not fit in 31 bits
  kReadBackBroken,          // the written file is cut short, runs on or cannot be read back
  kReadBackDiffers,         // the written file reads back with other textures
};

class WriteError : public std::runtime_error {
 public:
  WriteError(WriteFailure failure, std::int64_t textureIndex = -1, std::string textureName = {});
  // kReadBackBroken or kReadBackDiffers, with what differs.
  explicit WriteError(const WrittenPackDifference& difference);
  WriteFailure Failure() const { return failure_; }
  std::int64_t TextureIndex() const { return textureIndex_; }  // -1 where no texture is at fault
  const std::string& TextureName() const { return textureName_; }  // where the failure names it
  const std::optional<WrittenPackDifference>& Difference() const { return difference_; }

 private:
  WriteFailure failure_;
  std::int64_t textureIndex_ = -1;
  std::string textureName_;
  std::optional<WrittenPackDifference> difference_;
};

// Writing a pack anew from its model follows the chunk list that the loader
// recorded: containers and padding chunks in list order with lengths
// recomputed, the pack's own chunks regenerated from the model's fields and
// arrays, other chunks dropped. The source file is never read.
//
// Every byte that the file's chunks announce is written. Before the bytes or
// the file are handed out, their structure is read back and compared with the
// model (see written_pack_check.h): a pack that the writer cannot keep whole,
// such as one whose textures lie in a container it does not know, is refused
// rather than written without them.

// The bytes of the file for `file`, read back and checked; at most
// `sizeLimit` of them. Throws WriteError.
ByteArray WritePackBytes(const CTpkFile& file, std::int64_t sizeLimit = codes::kLargestPackFile);

// Writes the file, reads it back and checks it, and only then puts it in
// place of `filename` in one step; on any failure the old file stays as it
// was. Throws WriteError or FileError.
// `depth` is for measuring what the check of the blocks' contents costs.
void SavePackFile(const std::filesystem::path& filename, const CTpkFile& file,
                  ReadBackDepth depth = ReadBackDepth::kContents);

}  // namespace quillet
