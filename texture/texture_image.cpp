/*
 * Turns texture bytes into RGBA pictures, swapping the blue-first order of stored pixels and
 * palette entries to red-first. A format code is first reduced to a layout, which then picks DXT
 * decompression, a direct copy or a palette lookup. The length of the data is checked before the
 * picture is allocated, except for P8 textures of accepted size, which go straight to the lookup
 * and may be short.
 */
#include "texture/texture_image.h"

#include <algorithm>

#include "pack/pack_codes.h"
#include "pack/texture_resize.h"
#include "pack/tpk_texture.h"
#include "texture/dxt_blocks.h"

namespace quillet {
namespace {

// Reads four bytes for each pixel of `image` without checking `data`, so the caller must have
// compared the sizes first.
void CopyBgra(ByteSpan data, RgbaImage& image, bool opaque) {
  for (std::size_t i = 0; i < image.PixelCount(); ++i) {
    const std::uint8_t* in = data.data() + 4 * i;
    std::uint8_t* out = image.rgba.data() + 4 * i;
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
    out[3] = opaque ? 255 : in[3];
  }
}

}  // namespace

RgbaImage IndexedToImage(ByteSpan indexes, ByteSpan palette, std::int32_t width, std::int32_t height) {
  RgbaImage image(width, height);
  const std::size_t entries = palette.size() / 4;
  for (std::size_t i = 0; i < image.PixelCount(); ++i) {
    std::uint8_t* out = image.rgba.data() + 4 * i;
    // Both bounds matter: a 64-byte palette has 16 entries, so index 15 is looked up and index 16
    // turns black.
    if (i < indexes.size() && indexes[i] < entries) {
      const std::uint8_t* entry = palette.data() + 4 * std::size_t{indexes[i]};
      out[0] = entry[2];
      out[1] = entry[1];
      out[2] = entry[0];
    } else {
      out[0] = out[1] = out[2] = 0;
    }
    out[3] = 255;
  }
  return image;
}

std::optional<SurfaceLayout> LayoutOf(std::int32_t format) {
  const codes::PixelFormatInfo* info = codes::FindPixelFormat(format);
  if (info == nullptr) return std::nullopt;
  switch (info->layout) {
    case codes::PixelLayout::kBgra:
      return SurfaceLayout::kBgra;
    case codes::PixelLayout::kBgrx:
      return SurfaceLayout::kBgrx;
    case codes::PixelLayout::kIndexed:
      return SurfaceLayout::kIndexed;
    case codes::PixelLayout::kDxt1:
    case codes::PixelLayout::kDxt3:
    case codes::PixelLayout::kDxt5:
      return SurfaceLayout::kDxt;
  }
  return std::nullopt;
}

std::optional<RgbaImage> SurfaceToImage(std::int32_t format, ByteSpan data, ByteSpan palette,
                                        std::int32_t width, std::int32_t height) {
  const auto layout = LayoutOf(format);
  if (!layout || width <= 0 || height <= 0) return std::nullopt;
  // Widened before multiplying: 65536 x 65536 is 2^32, which would overflow 32 bits.
  const std::int64_t pixels = std::int64_t{width} * height;
  switch (*layout) {
    case SurfaceLayout::kDxt: {
      DxtEncoding encoding;
      DxtEncodingOf(format, encoding);
      if (static_cast<std::int64_t>(data.size()) < DxtLevelBytes(encoding.kind, width, height))
        return std::nullopt;
      return DecompressDxt(data, encoding, width, height);
    }
    case SurfaceLayout::kBgra:
    case SurfaceLayout::kBgrx: {
      // Divides the size instead of multiplying `pixels` by 4, which could overflow for huge
      // sides.
      if (static_cast<std::int64_t>(data.size()) / 4 < pixels) return std::nullopt;
      RgbaImage image(width, height);
      CopyBgra(data, image, *layout == SurfaceLayout::kBgrx);
      return image;
    }
    case SurfaceLayout::kIndexed:
      if (static_cast<std::int64_t>(data.size()) < pixels) return std::nullopt;
      return IndexedToImage(data, palette, width, height);
  }
  return std::nullopt;
}

std::optional<RgbaImage> TextureToImage(const CTpkTexture& texture) {
  // Declared outside the call because the view may point into it until the conversion is done.
  ByteArray converted;
  const ByteSpan data = texture.GetDataView(converted);
  // Short data do not vouch for the size as a whole top level does: shown
  // only at the sizes textures take.
  const auto side = [](std::int32_t value) { return value > 0 && value <= kLargestNewSide; };
  // Skips the length check in SurfaceToImage: a 64 x 64 texture with 1000 bytes gets 1000
  // looked-up pixels and 3096 black ones.
  if (LayoutOf(texture.FmtFormat) == SurfaceLayout::kIndexed && side(texture.TexWidth) && side(texture.TexHeight))
    return IndexedToImage(data, texture.PaletteView(), texture.TexWidth, texture.TexHeight);
  return SurfaceToImage(texture.FmtFormat, data, texture.PaletteView(), texture.TexWidth, texture.TexHeight);
}

}  // namespace quillet
