/*
 * Builds test files that hold texture packs among other top-level chunks, and files that are one
 * compressed block. Each builder call appends its bytes to the same output and returns the
 * builder, so the order of a call chain is the order in the file. RootChunkOf clears the trailing
 * bytes in its own copy of the layout.
 */
#include "bundle_builder.h"

#include <stdexcept>

#include "pack/codec_glue.h"

#if defined(QUILLET_FIXTURES_HAVE_HUFFMAN)
#include "huffman_test_encoder.h"
#endif

namespace quillet::test_support {

ByteArray RootChunkOf(PackLayout layout) {
  layout.trailingBytes = 0;
  return BuildPack(layout).bytes;
}

BundleBuilder& BundleBuilder::Pack(const PackLayout& layout) { return PackBytes(RootChunkOf(layout)); }

BundleBuilder& BundleBuilder::PackBytes(ByteSpan rootChunk) {
  chunks_.Bytes(rootChunk);
  return *this;
}

BundleBuilder& BundleBuilder::Leaf(std::uint32_t id, std::size_t length) {
  chunks_.Begin(id);
  // The first leaf (seed_ 1) starts 32, 39, 46 and the next starts 63.
  for (std::size_t i = 0; i < length; ++i) chunks_.Fill(static_cast<std::uint8_t>(seed_ * 31 + i * 7 + 1), 1);
  chunks_.End();
  ++seed_;
  return *this;
}

BundleBuilder& BundleBuilder::Container(std::uint32_t id, int leaves, std::size_t length) {
  chunks_.Begin(id);
  for (int i = 0; i < leaves; ++i) Leaf(0x00034000u + static_cast<std::uint32_t>(i), length);
  // For 0x80034100 this gives 0x8003FF00, still with the top bit of a container.
  chunks_.Begin(id | 0x0000FF00u);
  Leaf(0x00035000u, length);
  chunks_.End();
  chunks_.End();
  return *this;
}

BundleBuilder& BundleBuilder::Zeros(std::size_t length) {
  chunks_.Begin(0);
  chunks_.Fill(0, length);
  chunks_.End();
  return *this;
}

BundleBuilder& BundleBuilder::Raw(ByteSpan bytes) {
  chunks_.Bytes(bytes);
  return *this;
}

ByteArray WholeFileBlock(ByteSpan contents, BlockKind kind) {
  switch (kind) {
    case BlockKind::kStored:
      return CompressData(contents, true);
    case BlockKind::kLz:
      return CompressData(contents, false);
    case BlockKind::kHuffman:
#if defined(QUILLET_FIXTURES_HAVE_HUFFMAN)
      return EncodeHuffmanBlock(contents);
#else
      throw std::runtime_error("the Huffman test encoder is not part of this build");
#endif
  }
  // Reached only by a value outside the enumerators.
  return {};
}

}  // namespace quillet::test_support
