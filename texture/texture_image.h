#pragma once

#include <cstdint>
#include <optional>

#include "common/byte_array.h"
#include "texture/rgba_image.h"

namespace quillet {

class CTpkTexture;

// What a surface's bytes hold, for the formats whose pixels the conversions
// read and write.
enum class SurfaceLayout { kDxt, kBgra, kBgrx, kIndexed };

// The colours of P8 pixels: for each of the width x height indexes its
// palette entry (4 bytes: blue, green, red and a byte that is not used) as
// an opaque pixel; an index without an entry, or past the end of `indexes`,
// opaque black.
RgbaImage IndexedToImage(ByteSpan indexes, ByteSpan palette, std::int32_t width, std::int32_t height);

// The layout of a texture format code, or nothing for an unknown format.
std::optional<SurfaceLayout> LayoutOf(std::int32_t format);

// The top level of a surface of `format` as a picture. `data` starts with the
// top level and must hold all of it; `palette` (P8 only) holds 4-byte entries
// blue, green, red and a fourth byte that is not used: pixels are opaque, as
// the preview shows them. An index without an entry is opaque black.
// Returns nothing for an unknown format or data shorter than the level.
std::optional<RgbaImage> SurfaceToImage(std::int32_t format, ByteSpan data, ByteSpan palette,
                                        std::int32_t width, std::int32_t height);

// The same for a texture's decoded pixel data (in row order for Xbox P8),
// except that P8 data may end inside a top level whose sides a texture may
// take (up to kLargestNewSide): the pixels they do not hold are opaque
// black, as the panel shows them.
std::optional<RgbaImage> TextureToImage(const CTpkTexture& texture);

}  // namespace quillet
