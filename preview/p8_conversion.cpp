/*
 * Turns a palette texture into an A8R8G8B8 one of the same size, because the device has no indexed
 * format. The source texture is left unchanged.
 */
#include "preview/p8_conversion.h"

#include <algorithm>

#include "pack/pack_codes.h"
#include "texture/texture_image.h"

namespace quillet::preview {

CTpkTexture ConvertP8Texture(const CTpkTexture& texture) {
  CTpkTexture converted;
  converted.TexWidth = texture.TexWidth;
  converted.TexHeight = texture.TexHeight;
  converted.FmtFormat = codes::kFormatA8R8G8B8;

  const ByteArray indexes = texture.GetData(false);
  // Negative sizes are raised to 0 before the lookup.
  const RgbaImage colours = IndexedToImage(indexes, texture.PaletteView(), std::max(0, int{texture.TexWidth}),
                                           std::max(0, int{texture.TexHeight}));
  ByteArray output(colours.rgba.size());
  for (std::size_t i = 0; i < output.size(); i += 4) {
    // Swaps red and blue, since A8R8G8B8 stores blue first: opaque red 255, 0, 0, 255 becomes 0,
    // 0, 255, 255.
    output[i] = colours.rgba[i + 2];
    output[i + 1] = colours.rgba[i + 1];
    output[i + 2] = colours.rgba[i];
    output[i + 3] = colours.rgba[i + 3];
  }
  converted.SetData(std::move(output), false);
  return converted;
}

}  // namespace quillet::preview
