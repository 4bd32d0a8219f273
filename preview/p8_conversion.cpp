#include "preview/p8_conversion.h"

#include <algorithm>

#include "pack/pack_codes.h"

namespace quillet::preview {

CTpkTexture ConvertP8Texture(const CTpkTexture& texture) {
  CTpkTexture converted;
  converted.TexWidth = texture.TexWidth;
  converted.TexHeight = texture.TexHeight;
  converted.FmtFormat = codes::kFormatA8R8G8B8;

  const ByteArray palette = texture.GetPalette();
  const ByteArray indexes = texture.GetData(false);
  const std::size_t entries = palette.size() / 4;
  const std::size_t pixels =
      static_cast<std::size_t>(std::max(0, int{texture.TexWidth})) * std::max(0, int{texture.TexHeight});
  ByteArray output(pixels * 4);
  for (std::size_t i = 0; i < pixels; ++i) {
    std::uint8_t* out = output.data() + 4 * i;
    if (i < indexes.size() && indexes[i] < entries) {
      std::copy_n(palette.data() + 4 * std::size_t{indexes[i]}, 3, out);
      out[3] = 255;
    } else {
      std::copy_n(kMissingEntryBgra, 4, out);
    }
  }
  converted.SetData(std::move(output), false);
  return converted;
}

}  // namespace quillet::preview
