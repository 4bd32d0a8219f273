#pragma once

#include "pack/load_error.h"
#include "pack/pack_reader.h"
#include "pack/tpk_file.h"

namespace quillet {

// The walk of one load (see tpk_loader.h), private to the loader: it lives for
// one call of LoadPackBytes and fills the CTpkFile it was made for. The chunk
// readers share the reader and what the earlier chunks said. Failures are
// thrown as LoadError; after one, the file may be partly filled and is
// dropped.
class CTpkLoader {
 public:
  CTpkLoader(PackReader& in, CTpkFile& file) : in_(in), file_(file) {}

  // Reads the whole tree from the reader's start.
  void Walk();

 private:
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

  PackReader& in_;
  CTpkFile& file_;
  bool hasCompressedInfo_ = false;
  // A texture data chunk was read: the records of later chunks are not (a
  // save writes nothing after the data chunk, and the data were read by the
  // records before it).
  bool dataRead_ = false;
};

}  // namespace quillet
