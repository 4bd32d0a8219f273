#pragma once

#include "pack/tpk_texture.h"

namespace quillet::preview {

// A new texture of `texture`'s size and format A8R8G8B8 holding its top level
// as colours, as IndexedToImage gives them (an index without an entry is
// opaque black).
// Indexes are read in row order (an Xbox texture is unswizzled first). Reads
// only whole entries inside the palette. The texture's width and height must
// be positive.
CTpkTexture ConvertP8Texture(const CTpkTexture& texture);

}  // namespace quillet::preview
