#pragma once

#include "pack/tpk_texture.h"

namespace quillet::preview {

// The colour of a pixel whose index has no entry in the palette (or that has
// no index, or whose texture has no palette): opaque black, as blue, green,
// red, alpha.
inline constexpr std::uint8_t kMissingEntryBgra[4] = {0, 0, 0, 255};

// A new texture of `texture`'s size and format A8R8G8B8 holding its top level
// as colours: for each pixel the blue, green and red of its palette entry
// (4 bytes each) and alpha 255; the entry's own fourth byte is not used.
// Indexes are read in row order (an Xbox texture is unswizzled first). Reads
// only whole entries inside the palette. The texture's width and height must
// be positive.
CTpkTexture ConvertP8Texture(const CTpkTexture& texture);

}  // namespace quillet::preview
