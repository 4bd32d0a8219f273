#pragma once

#include "common/byte_array.h"
#include "pack/tpk_texture.h"

// The bytes of a texture's records as the file holds them: written by the
// pack writer and into the header copy that ends a block of some packs.
namespace quillet {

// The texture header record (124 bytes), its last 20 bytes, which the model
// does not keep, taken from `tail` (zeros where it is shorter).
ByteArray TextureHeaderRecordBytes(const CTpkTexture& texture, ByteSpan tail = {});

// The PC format record (32 bytes).
ByteArray PcFormatRecordBytes(const CTpkTexture& texture);

// The header copy that ends a block: header record and PC format record of
// the texture as the model holds it now, the header's unkept tail taken from
// `previousCopy` (the texture's present copy, or a template's).
ByteArray HeaderCopyOf(const CTpkTexture& texture, ByteSpan previousCopy);

}  // namespace quillet
