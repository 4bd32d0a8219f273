#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "common/byte_array.h"
#include "texture/rgba_image.h"

namespace quillet {

class CTpkTexture;

// What a converted picture must become: the facts of the texture it goes into.
struct ConversionTarget {
  std::int32_t format = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t levels = 0;
  bool alphaFlag = false;           // DXT1 (A): pixels keep 1-bit alpha
  std::int64_t dataLength = 0;      // `TexLength`: the bytes the texture holds
  std::int32_t paletteEntries = 0;  // P8: how many colours the palette may use
};

// The target of a texture. Throws ConversionError when the texture has no
// level count or a negative data length; `format` is then still to be checked
// with CanConvertTo.
ConversionTarget TargetOf(const CTpkTexture& texture);

// Whether pictures can be converted into textures of this format.
bool CanConvertTo(std::int32_t format);

struct ConversionOptions {
  bool fast = false;     // DXT: the fast compressor instead of cluster fit
  unsigned threads = 0;  // the most threads the conversion uses; 0: the machine's cores
};

// The texture's new pixel data (and, for P8, its new palette of 1024 bytes:
// blue, green, red, 255 per entry).
struct ConvertedSurface {
  ByteArray data;
  ByteArray palette;
};

// Asked now and then with the work done of the total; returns false to stop.
using ConversionProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// The picture, which must have the target's size, converted into the
// target's format with all its mipmap levels. Each level below the top is
// scaled from the whole picture in linear light with colour weighted by
// alpha; level i is max(1, width >> i) x max(1, height >> i) pixels. The
// levels are laid out one after the other, cut or padded with zeros to the
// target's data length. Opaque formats (X8R8G8B8, P8, DXT1 without the alpha
// flag) take the colours with alpha 255. Nothing when `progress` stopped it.
std::optional<ConvertedSurface> ConvertImage(RgbaImage image, const ConversionTarget& target,
                                             const ConversionOptions& options,
                                             const ConversionProgress& progress = nullptr);

// The picture scaled to `width` x `height` in linear light, colour weighted by
// alpha.
RgbaImage ScaleImage(const RgbaImage& image, std::int32_t width, std::int32_t height);

}  // namespace quillet
