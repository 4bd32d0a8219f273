/*
 * Converts between a whole file and the single codec block that holds it, raising a failed decode
 * as BundleError.
 */
#include "pack/whole_file_block.h"

#include "pack/bundle_error.h"

namespace quillet {

ByteArray DecodeWholeFile(ByteSpan file) {
  std::optional<ByteArray> contents = DecodeBlock(file);
  if (!contents) throw BundleError(BundleFailure::kBlockDamaged);
  return std::move(*contents);
}

BlockKind SavedBlockKind(BlockKind original) {
  return original == BlockKind::Stored ? BlockKind::Stored : BlockKind::Lz;
}

ByteArray EncodeWholeFile(ByteSpan contents, BlockKind kind, Compression compression) {
  // `compression` is ignored here; any other kind, Huffman included, is left to it.
  if (kind == BlockKind::Stored) return CompressData(contents, true);
  return CompressData(contents, compression);
}

}  // namespace quillet
