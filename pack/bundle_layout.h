#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/byte_array.h"

// The top level of a file that holds texture packs among other chunks: the
// chunks (8-byte header: identifier, length; then the payload) that follow one
// another from the start of the file to its end. Only this level is read.
// Packs are the top-level chunks with the root identifier; every other chunk,
// leaf or container of any identifier, is kept as bytes and never looked into.
namespace quillet {

// One top-level chunk, header included.
struct TopChunk {
  std::int64_t offset = 0;
  std::uint32_t id = 0;
  std::int64_t size = 0;  // 8 + its length
  std::int64_t End() const { return offset + size; }
};

// Where a pack lies, and its room: its chunk and the zero chunks (identifier
// 0, nothing but zero bytes) directly after it. A pack rewritten within its
// room moves nothing else.
struct PackPlace {
  std::size_t chunk = 0;  // its index among the top-level chunks
  std::int64_t offset = 0;
  std::int64_t size = 0;
  std::int64_t roomEnd = 0;
  std::int64_t End() const { return offset + size; }
};

struct BundleLayout {
  std::vector<TopChunk> chunks;
  std::vector<PackPlace> packs;  // in file order
  // Zero bytes after the last chunk, too few to be one, are kept as they are.
  std::int64_t size = 0;
};

// What a file's bytes are, told by their content.
enum class FileShape {
  // One pack alone: its root chunk, and after it nothing, zeros only, or
  // bytes that do not begin a chunk (which the pack's own save replaces with
  // its closing chunk, as ever).
  kPack,
  // Top-level chunks: a pack followed by more chunks that hold anything but
  // zeros, or chunks among which packs are.
  kChunks,
  // One codec block (LZ, stored or Huffman), whose contents are a pack or
  // chunks.
  kBlock,
};
FileShape ShapeOfFile(ByteSpan bytes);

// The top-level chunk at `offset`, when its header and payload lie inside
// `bytes`; nothing where they do not.
std::optional<TopChunk> ReadTopChunk(ByteSpan bytes, std::int64_t offset);

// The top level of `bytes`, which must be chunks that fill them (bar fewer
// than 8 zero bytes at the end) and hold at least one pack. Throws
// BundleError: kNotTextureFile where the damage comes before any pack (a
// file that is not made of chunks at all), kChunkCutShort or kPackCutShort
// after one, kNoPack.
BundleLayout ReadBundleLayout(ByteSpan bytes);

}  // namespace quillet
