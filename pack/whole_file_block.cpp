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

// The codec's reference encoder for now; the smaller encodings of its levels
// are to take its place here.
ByteArray EncodeWholeFile(ByteSpan contents, BlockKind kind) {
  return CompressData(contents, kind == BlockKind::Stored);
}

}  // namespace quillet
