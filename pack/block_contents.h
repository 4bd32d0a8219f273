#pragma once

#include <optional>

#include "common/byte_array.h"
#include "pack/codec_glue.h"
#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

namespace quillet {

// What a texture's decoded block holds: its pixel data, its palette (where
// the texture has one) and, where the pack's blocks carry one
// (CTpkFile::BlocksCarryHeaderCopy), the copy of its header that ends it.
struct BlockContents {
  ByteArray pixels;
  ByteArray palette;
  ByteArray headerCopy;
};

// Splits a decoded block by the texture's fields: the header copy off its
// end, then the pixels up to the palette's offset and the palette after them
// (bytes past the palette belong to neither). Without a palette all the rest
// is pixels. Nothing when the block is too short for those parts.
std::optional<BlockContents> SplitBlockContents(ByteArray decoded, const CTpkTexture& texture,
                                                bool withHeaderCopy);

// The inverse: what the texture's new block must decode to, from the pixels,
// palette and header copy it holds. The pixels fill the room before the
// palette's offset, and the palette takes the room the texture's fields give
// it (a longer one keeps its first entries, a shorter one is followed by
// zeros). Nothing when the pixels do not fill the room before the palette
// exactly: decoding would give other pixel data.
std::optional<ByteArray> JoinBlockContents(const CTpkTexture& texture, bool withHeaderCopy);

// Whether `found`, split from a block read back, holds what the texture
// does: its very pixels and header copy, and its palette as
// JoinBlockContents puts it into its room.
bool SameBlockContents(const BlockContents& found, const CTpkTexture& texture, bool withHeaderCopy);
// The same for a block's decoded contents, split without copying them.
bool ContentsShowTexture(ByteSpan decoded, const CTpkTexture& texture, bool withHeaderCopy);

// The texture's block decoded and split as its pack's blocks are laid out;
// nothing when the block cannot be decoded or is too short for its parts.
// Throws CodecUnavailable when the codec library cannot be reached.
std::optional<BlockContents> DecodeTextureBlock(const CTpkFile& pack, const CTpkTexture& texture);

// A new block for the pixels and palette the texture holds. As the
// reference makes it: an LZ block (the codec library's) for a texture with a
// palette in a pack with texture headers, a stored block for all others.
// At a level of the LZ encoder: an LZ block of that level, except that a
// texture the reference stores keeps a stored block where that is smaller.
// Nothing when the pixels do not fill the room before the palette. Throws as
// CompressData does.
std::optional<ByteArray> MakeTextureBlock(const CTpkFile& pack, const CTpkTexture& texture,
                                          Compression compression = Compression::kReference);

// Where the pack's blocks end with a copy of the texture's header
// (CTpkFile::BlocksCarryHeaderCopy): the copy made anew of the texture's
// present fields, the header's tail that the model does not keep taken from
// `previousCopy` (the texture's own copy, or a template's). Nothing changes
// elsewhere.
void RenewHeaderCopy(const CTpkFile& pack, CTpkTexture& texture, ByteSpan previousCopy);
inline void RenewHeaderCopy(const CTpkFile& pack, CTpkTexture& texture) {
  RenewHeaderCopy(pack, texture, texture.AffixDataView());
}

// Where the pack's compressed entries carry the decoded length: the length
// of what the texture's new block will decode to, for a texture that holds
// its pixels. Nothing changes elsewhere.
void SetDecodedLength(const CTpkFile& pack, CTpkTexture& texture);

}  // namespace quillet
