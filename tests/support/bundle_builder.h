#pragma once

#include <cstdint>
#include <vector>

#include "common/byte_array.h"
#include "pack_builder.h"

// Files that hold packs among other chunks, and files compressed whole, made
// for tests, fuzz seeds and benchmarks from packs the pack builder makes.
namespace quillet::test_support {

// Top-level chunks, one after another.
class BundleBuilder {
 public:
  // A pack's root chunk (its closing chunk, if the layout has one, left out).
  BundleBuilder& Pack(const PackLayout& layout);
  BundleBuilder& PackBytes(ByteSpan rootChunk);
  // A leaf of `id` whose `length` bytes differ from chunk to chunk.
  BundleBuilder& Leaf(std::uint32_t id, std::size_t length);
  // A container of `id` (top bit set) holding `leaves` leaves of `length` bytes
  // and one nested container of one more.
  BundleBuilder& Container(std::uint32_t id, int leaves, std::size_t length);
  // A chunk of id 0 with `length` zero bytes.
  BundleBuilder& Zeros(std::size_t length);
  // Raw bytes, not a chunk.
  BundleBuilder& Raw(ByteSpan bytes);

  std::size_t Size() const { return chunks_.Position(); }
  ByteArray Take() { return chunks_.Take(); }

 private:
  ChunkBuilder chunks_;
  std::uint8_t seed_ = 1;
};

// A file that is one block of `kind` holding `contents`: LZ and stored blocks
// from the codec glue, Huffman blocks from the test-only encoder.
ByteArray WholeFileBlock(ByteSpan contents, BlockKind kind);

// A pack's root chunk alone, as BuildPack makes it without a closing chunk.
ByteArray RootChunkOf(PackLayout layout);

}  // namespace quillet::test_support
