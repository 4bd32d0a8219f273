#include "texture/texture_image.h"

#include <algorithm>

#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "texture/dxt_blocks.h"

namespace quillet {
namespace {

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

void CopyIndexed(ByteSpan data, ByteSpan palette, RgbaImage& image) {
  const std::size_t entries = std::min<std::size_t>(256, palette.size() / 4);
  for (std::size_t i = 0; i < image.PixelCount(); ++i) {
    std::uint8_t* out = image.rgba.data() + 4 * i;
    const std::size_t index = data[i];
    if (index < entries) {
      const std::uint8_t* entry = palette.data() + 4 * index;
      out[0] = entry[2];
      out[1] = entry[1];
      out[2] = entry[0];
    } else {
      out[0] = out[1] = out[2] = 0;
    }
    out[3] = 255;
  }
}

}  // namespace

std::optional<SurfaceLayout> LayoutOf(std::int32_t format) {
  DxtEncoding encoding;
  if (DxtEncodingOf(format, encoding)) return SurfaceLayout::kDxt;
  switch (format) {
    case codes::kFormatA8R8G8B8:
      return SurfaceLayout::kBgra;
    case codes::kFormatX8R8G8B8:
      return SurfaceLayout::kBgrx;
    case codes::kFormatP8:
      return SurfaceLayout::kIndexed;
    default:
      return std::nullopt;
  }
}

std::optional<RgbaImage> SurfaceToImage(std::int32_t format, ByteSpan data, ByteSpan palette, std::int32_t width,
                                        std::int32_t height) {
  const auto layout = LayoutOf(format);
  if (!layout || width <= 0 || height <= 0) return std::nullopt;
  const std::int64_t pixels = std::int64_t{width} * height;
  switch (*layout) {
    case SurfaceLayout::kDxt: {
      DxtEncoding encoding;
      DxtEncodingOf(format, encoding);
      if (static_cast<std::int64_t>(data.size()) < DxtLevelBytes(encoding.kind, width, height)) return std::nullopt;
      return DecompressDxt(data, encoding, width, height);
    }
    case SurfaceLayout::kBgra:
    case SurfaceLayout::kBgrx: {
      if (static_cast<std::int64_t>(data.size()) / 4 < pixels) return std::nullopt;
      RgbaImage image(width, height);
      CopyBgra(data, image, *layout == SurfaceLayout::kBgrx);
      return image;
    }
    case SurfaceLayout::kIndexed: {
      if (static_cast<std::int64_t>(data.size()) < pixels) return std::nullopt;
      RgbaImage image(width, height);
      CopyIndexed(data, palette, image);
      return image;
    }
  }
  return std::nullopt;
}

std::optional<RgbaImage> TextureToImage(const CTpkTexture& texture) {
  ByteArray converted;
  const ByteSpan data = texture.GetDataView(converted);
  return SurfaceToImage(texture.FmtFormat, data, texture.PaletteView(), texture.TexWidth, texture.TexHeight);
}

}  // namespace quillet
