#pragma once

#include "common/byte_array.h"
#include "pack/codec_glue.h"

// Files compressed whole: one codec block whose contents are a pack or a
// chunk file holding packs.
namespace quillet {

// The contents of a file that is one block. Throws BundleError
// (kBlockDamaged) for a block the codec refuses, and CodecUnavailable.
ByteArray DecodeWholeFile(ByteSpan file);

// The kind of block that a file compressed whole as `original` is saved as:
// a stored file stays stored, an LZ file is an LZ block again, and a Huffman
// file, which the codec cannot make, becomes an LZ block.
BlockKind SavedBlockKind(BlockKind original);

// The block of `kind` (stored, or LZ made as `compression` says) for a whole
// file's contents. Every whole file's encoding goes through here. Throws
// CodecUnavailable and CodecRefused.
ByteArray EncodeWholeFile(ByteSpan contents, BlockKind kind, Compression compression);

}  // namespace quillet
