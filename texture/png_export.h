#pragma once

#include "common/byte_array.h"

namespace quillet {

class CTpkTexture;

// The top level of a texture as a PNG file with alpha: DXT blocks decoded
// (DXT2 and DXT4 divided by alpha again), P8 through its palette (opaque, as
// the preview shows it), Xbox P8 unswizzled. Throws ImageError for an unknown
// format or pixel data shorter than the top level.
ByteArray MakePng(const CTpkTexture& texture);

}  // namespace quillet
