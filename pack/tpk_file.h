#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pack/tpk_texture.h"

namespace quillet {

// Pack-level facts: from the pack info chunk and, on PC platforms, the link
// chunk. Texts are UTF-8 (Windows-1252 in the file).
struct CTpkFileInfo {
  std::int32_t Platform = 0;
  std::string Identifier;
  std::string FilePath;
  std::int32_t Hash = 0;
  std::int32_t HeadLinkNull1 = 0;
  std::int32_t HeadLinkNull2 = 0;
  std::int32_t HeadLinkUnk1 = 0;
  bool operator==(const CTpkFileInfo&) const = default;
};

// One chunk of the file as it was read: its identifier (container identifiers
// are negative), payload length, payload offset and the offset past it.
struct CTpkChunk {
  std::int32_t Id = 0;
  std::int32_t Length = 0;
  std::int32_t Offset = 0;
  std::int32_t EndOffset = 0;
};

// An opened pack: its pack-level facts, every chunk of the file in file order
// (each container before its children), and its textures in the order of the
// hash list. The chunk list only grows; textures may be inserted, taken out
// and moved, and each keeps its address while it is in the pack.
class CTpkFile {
 public:
  CTpkFile() = default;
  CTpkFile(const CTpkFile&) = delete;
  CTpkFile& operator=(const CTpkFile&) = delete;

  CTpkFileInfo FileInfo;
  bool NullEndChunk = false;
  bool CompressedData = false;
  std::filesystem::path OriginalFilename;
  // No texture header chunk: the textures' headers come from elsewhere (on
  // platform 5 from the header copies at the ends of the blocks).
  bool InnerMeta = false;

  // Whether each texture's decoded block ends with a copy of its header and
  // format record (kAffixLength bytes): in compressed packs of platform 5
  // without texture header chunk, and nowhere else. Reading, decoding,
  // re-encoding and checking blocks all go by this.
  bool BlocksCarryHeaderCopy() const;
  // Whether a save writes each texture's header and format record (name,
  // size, format, offsets): in a texture header chunk or a block's header
  // copy. A pack without either keeps only hashes and data.
  bool KeepsTextureHeaders() const { return !InnerMeta || BlocksCarryHeaderCopy(); }
  // Whether the texture's pixels are held by its block alone: in a
  // compressed pack, until it is decoded (DataIsDecompressed). A look at its
  // pixels decodes the block beside it; a save keeps the block as it is.
  bool HeldByBlock(const CTpkTexture& texture) const { return CompressedData && !texture.DataIsDecompressed; }

  CTpkChunk& AddChunk();
  // Throw std::out_of_range for an index outside 0 to count - 1.
  CTpkChunk& GetChunk(std::int32_t index);
  const CTpkChunk& GetChunk(std::int32_t index) const;
  std::int32_t ChunkCount() const { return static_cast<std::int32_t>(chunks_.size()); }

  CTpkTexture& AddTexture(std::int32_t hash);
  CTpkTexture& GetTexture(std::int32_t index);
  const CTpkTexture& GetTexture(std::int32_t index) const;
  // `index` from 0 to count (the end). Throw std::out_of_range otherwise.
  CTpkTexture& InsertTexture(std::int32_t index, std::unique_ptr<CTpkTexture> texture);
  std::unique_ptr<CTpkTexture> TakeTexture(std::int32_t index);
  // The texture at `from` goes to `to`; those between shift by one.
  void MoveTexture(std::int32_t from, std::int32_t to);
  std::int32_t TextureCount() const { return static_cast<std::int32_t>(textures_.size()); }

 private:
  std::vector<std::unique_ptr<CTpkChunk>> chunks_;
  std::vector<std::unique_ptr<CTpkTexture>> textures_;
};

}  // namespace quillet
