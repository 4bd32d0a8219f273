#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/byte_array.h"
#include "common/messages.h"
#include "pack/load_error.h"
#include "pack/pack_reader.h"
#include "pack/tpk_file.h"

namespace quillet {

// Reads a pack file into a new CTpkFile: walks the chunk tree, records every
// chunk and hands the chunks it knows to their readers. It shows nothing: a
// failed load leaves the text and icon of its message for the caller.
//
// The whole file is parsed from memory (a mapped view of it, or its bytes
// read whole where it cannot be mapped). Damaged files are refused, never
// followed outside the file: a chunk with a negative length, a leaf chunk that
// runs past the end of the file, containers nested more than kMaxNesting
// deep, copies larger than the file, a pack that would take far more memory
// than its file's size, and anything that goes wrong inside the texture data
// chunk.
class CTpkLoader {
 public:
  static constexpr int kMaxNesting = 64;

  // The pack being filled; replaced at every load. After a failure it may be
  // partly filled, and callers drop it.
  std::shared_ptr<CTpkFile> Data;

  // Reads the file at `filename`. True when the pack was read.
  bool LoadFile(const std::filesystem::path& filename);
  // Reads a pack from bytes in memory (the file's contents).
  bool LoadBytes(ByteSpan bytes);

  LoadFailure Failure() const { return failure_; }
  // The message for the last failure, and its icon; an empty text on success.
  const std::string& FailureText() const { return failureText_; }
  Icon FailureIcon() const { return failureIcon_; }

 private:
  void Start();
  bool Fail(LoadFailure failure, std::int64_t value = 0);
  void Parse(ByteSpan bytes);

  // The walk.
  void ReadContainer(const ChunkHeader& header, int depth);
  void ReadLeaf(const ChunkHeader& header);
  void RecordChunk(const ChunkHeader& header);

  // The chunk readers; each starts at the chunk's payload.
  void ReadPackInfo();
  void ReadHashList(const ChunkHeader& header);
  void ReadCompressedInfo();
  void ReadTextureHeaders();
  void ReadFormatRecords();
  void ReadLinkInfo();
  void ReadTextureData();
  void ReadPlainData();
  void ReadBlocks();
  void ReadAffixBlocks();

  PackReader* in_ = nullptr;  // the reader of the current load
  bool hasCompressedInfo_ = false;
  LoadFailure failure_ = LoadFailure::kNone;
  std::string failureText_;
  Icon failureIcon_ = Icon::Warning;
};

}  // namespace quillet
