#pragma once

#include <cstdint>
#include <string>

#include "common/byte_array.h"
#include "pack/pack_output.h"
#include "pack/tpk_file.h"

namespace quillet {

// The walk of one save (see tpk_writer.h), private to the writer: it lives for
// one call of WritePackBytes or SavePackFile, takes the chunks of `file`'s
// list one by one from the first and writes them into `out`. Failures are
// thrown as WriteError.
class CTpkWriter {
 public:
  CTpkWriter(const CTpkFile& file, PackOutput& out, std::int64_t sizeLimit)
      : file_(file), out_(out), sizeLimit_(sizeLimit) {}

  // Writes the whole file.
  void Write() { WriteTopLevel(); }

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
  void PutI32(std::int32_t value);
  void PutI16(std::int16_t value);
  void PutBytesAt(ByteSpan bytes, std::int64_t offset);
  void PutFixedString(const std::string& text, std::int64_t width);
  void Seek(std::int64_t position);
  std::int64_t Position() const { return static_cast<std::int64_t>(out_.Position()); }
  void CheckEnd(std::int64_t end) const;

  // The walk, one writer per level.
  void WriteTopLevel();
  void WriteRootChunk();
  void WriteInfoContainer();
  void WriteDataContainer();
  void WritePaddingChunk();
  void WriteCompressedInfoSpace();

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

  const CTpkFile& file_;
  PackOutput& out_;
  std::int64_t sizeLimit_;
  std::int32_t cursor_ = 0;
  const CTpkChunk* current_ = nullptr;
  // Payload offset and length of the compressed-info chunk once written; 0
  // until then (no payload starts at offset 0).
  std::int64_t tablePosition_ = 0;
  std::int64_t tableLength_ = 0;
};

}  // namespace quillet
