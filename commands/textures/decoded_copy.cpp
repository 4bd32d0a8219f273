/*
 * Builds a decoded texture beside the one given, which stays unchanged. The block is decoded and
 * split into pixels and palette, and WithPixels joins these to the texture's values; a failure at
 * either step, or an exception there, yields nothing.
 */
#include "commands/textures/decoded_copy.h"

#include <exception>
#include <utility>

#include "pack/block_contents.h"
#include "pack/codec_glue.h"

namespace quillet {

std::optional<CTpkTexture> DecodedCopy(const CTpkFile& file, const CTpkTexture& texture) {
  return DecodedCopy(texture, file.BlocksCarryHeaderCopy());
}

std::optional<CTpkTexture> DecodedCopy(const CTpkTexture& texture, bool withHeaderCopy) {
  std::optional<BlockContents> parts;
  try {
    std::optional<ByteArray> decoded = DecodeBlock(texture.CmpDataView());
    if (decoded) parts = SplitBlockContents(std::move(*decoded), texture, withHeaderCopy);
  } catch (const std::exception&) {
    return std::nullopt;  // the codec library cannot be reached, or memory ran out
  }
  if (!parts) return std::nullopt;
  // A texture whose palette length is 0 keeps the palette it has; otherwise the block's replaces
  // it.
  ByteArray palette = texture.TexPaletteLength > 0 ? std::move(parts->palette) : texture.GetPalette();
  return texture.WithPixels(std::move(parts->pixels), std::move(palette));
}

}  // namespace quillet
