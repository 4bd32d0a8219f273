#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/byte_array.h"
#include "common/seekable_output.h"
#include "pack/pack_output.h"
#include "pack/tpk_file.h"

namespace quillet {

// Why a pack cannot be written. A refused save leaves the target file as it
// was.
enum class WriteFailure {
  kUnsupportedPlatform,
  kChunkListEnded,          // the list runs out before a level meets its ending chunk
  kCompressedInfoTooShort,  // the entries would not fit in the compressed-info chunk
  kCompressedInfoMissing,   // a compressed pack whose info container holds no compressed-info chunk
  kTextureWithoutBlock,     // a texture of a compressed pack has no block
  kDataBeforeArea,          // a negative data or palette offset
  kNoLevelCount,            // an Xbox P8 texture whose size has no level count
  kSwizzleChangesData,      // an Xbox P8 texture whose pixels would not come back as they are
  kTooLarge,                // an offset or length would not fit in 31 bits
  kReadBackBroken,          // the written file is cut short, runs on or cannot be read back
  kReadBackDiffers,         // the written file reads back with other textures
};

struct WrittenPackDifference;

class WriteError : public std::runtime_error {
 public:
  WriteError(WriteFailure failure, std::int64_t textureIndex = -1);
  // kReadBackBroken or kReadBackDiffers, with what differs.
  explicit WriteError(const WrittenPackDifference& difference);
  WriteFailure Failure() const { return failure_; }

 private:
  WriteFailure failure_;
};

// Writes a pack anew from its model, following the chunk list that the
// loader recorded: containers and padding chunks in list order with lengths
// recomputed, the pack's own chunks regenerated from the model's fields and
// arrays, other chunks dropped. The source file is never read.
//
// Every byte that the file's chunks announce is written. Before the bytes or
// the file are handed out, their structure is read back and compared with the
// model (see written_pack_check.h): a pack that the writer cannot keep whole,
// such as one whose textures lie in a container it does not know, is refused
// rather than written without them.
//
// A writer serves one save: its place in the chunk list is never reset.
class CTpkWriter {
 public:
  // The pack being written.
  const CTpkFile* Data = nullptr;

  // The bytes of the file for `fileData`, read back and checked. Throws
  // WriteError.
  ByteArray WriteBytes(const CTpkFile& fileData);
  // Writes the file, reads it back and checks it, and only then puts it in
  // place of `filename` in one step; on any failure the old file stays as it
  // was. Throws WriteError or FileError.
  void SaveFile(const std::filesystem::path& filename, const CTpkFile& fileData);

  // The largest file the writer makes (at most, and by default, 2 GiB - 1).
  void SetSizeLimit(std::int64_t bytes) { sizeLimit_ = bytes; }

 private:
  struct OpenChunk {
    std::uint32_t id = 0;
    std::int64_t offset = 0;  // of the payload
  };

  // Framing primitives.
  OpenChunk WriteChunkHeader(std::uint32_t id);
  void FinishChunk(const OpenChunk& chunk);
  const CTpkChunk& NextChunk();
  std::uint32_t CurrentId() const { return static_cast<std::uint32_t>(current_->Id); }
  void WriteZeros(std::int64_t count);
  void PutLong(std::int32_t value);
  void PutInteger(std::int16_t value);
  void PutBytesAt(ByteSpan bytes, std::int64_t offset);
  void PutFixedString(const std::string& text, std::int64_t width);
  void Seek(std::int64_t position);
  std::int64_t Position() const { return static_cast<std::int64_t>(out_->Position()); }
  void CheckEnd(std::int64_t end) const;

  // The walk, one writer per level.
  void WriteTopLevel();
  void WriteRootChunk();
  void WriteInfoContainer();
  void WriteDataContainer();
  void WritePaddingChunk();

  // The pack's own chunks.
  void WritePackInfo();
  void WriteHashList();
  void WriteTextureHeaders();
  void WriteFormatRecords();
  void WriteLinkInfo();
  void WriteDataChunk();
  void WriteBlocks(std::int64_t& farEnd);
  void WritePlainData(std::int64_t origin, std::int64_t& farEnd);
  void WriteCompressedEntry(std::int32_t index, std::int64_t blockOffset, std::int64_t blockLength);

  // Writes the whole file into `output`.
  void Write(const CTpkFile& fileData, SeekableOutput& output);

  PackOutput* out_ = nullptr;
  std::int64_t sizeLimit_ = std::numeric_limits<std::int32_t>::max();
  std::int32_t cursor_ = 0;
  const CTpkChunk* current_ = nullptr;
  // Payload offset and length of the compressed-info chunk once written; 0
  // until then (no payload starts at offset 0).
  std::int64_t tablePosition_ = 0;
  std::int64_t tableLength_ = 0;
};

}  // namespace quillet
