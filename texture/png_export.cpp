/*
 * Converts a texture to an RGBA picture and that to PNG bytes, turning each step's empty result
 * into an exception.
 */
#include "texture/png_export.h"

#include <new>
#include <string>

#include "pack/tpk_texture.h"
#include "texture/image_file.h"
#include "texture/stb_image_glue.h"
#include "texture/texture_image.h"

namespace quillet {

ByteArray MakePng(const CTpkTexture& texture) {
  // Ruled out first, as a missing picture below is reported as short data.
  if (!LayoutOf(texture.FmtFormat)) throw ImageError(ImageFailure::kUnknownTextureFormat);
  const auto image = TextureToImage(texture);
  if (!image) throw ImageError(ImageFailure::kTextureDataShort);
  ByteArray png = stb::WritePng(image->rgba.data(), image->width, image->height);
  if (png.empty()) throw std::bad_alloc();
  return png;
}

}  // namespace quillet
