/*
 * Draws small test pictures and turns them into the pixel bytes of a texture. EncodePicture walks
 * the mipmap chain from the full size down: AppendLevel encodes the current level onto one growing
 * byte array, then Smaller averages it into the next. Palette indexes can't be averaged, so
 * EncodeIndexed samples level 0 afresh for each level. Both take their level count from
 * FullChainLevels, whose sides follow the same halving as Smaller.
 */
#include "pictures.h"

#include <squish.h>

#include <algorithm>

namespace quillet::test_support {
namespace {

// Holds for DXT formats only: anything but DXT1 gets 16, so callers test IsDxt first.
int DxtBlockBytes(PixelFormat format) { return format == PixelFormat::kDxt1 ? 8 : 16; }

// DXT2 shares the block layout of DXT3, and DXT4 that of DXT5. Their premultiplied colours are
// made in AppendLevel, before the library sees the pixels.
int SquishFlags(PixelFormat format) {
  switch (format) {
    case PixelFormat::kDxt1:
      return squish::kDxt1 | squish::kColourRangeFit;
    case PixelFormat::kDxt2:
    case PixelFormat::kDxt3:
      return squish::kDxt3 | squish::kColourRangeFit;
    default:
      return squish::kDxt5 | squish::kColourRangeFit;
  }
}

// Each pixel the average of the 2 x 2 (or fewer, at odd edges) pixels above it.
Picture Smaller(const Picture& picture) {
  Picture out;
  // Rounds down like the shift in LevelSide, so a side of 5 becomes 2 and its last column is not
  // sampled.
  out.width = std::max(1, picture.width / 2);
  out.height = std::max(1, picture.height / 2);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      int count = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          // The clamp matters where a side is already 1: that column or row is read twice, count
          // still reaches 4 and the average holds.
          const int sx = std::min(picture.width - 1, 2 * x + dx);
          const int sy = std::min(picture.height - 1, 2 * y + dy);
          const Rgba p = picture.At(sx, sy);
          sum[0] += p.r;
          sum[1] += p.g;
          sum[2] += p.b;
          sum[3] += p.a;
          ++count;
        }
      }
      out.pixels.push_back(
          Rgba{static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
               static_cast<std::uint8_t>(sum[2] / count), static_cast<std::uint8_t>(sum[3] / count)});
    }
  }
  return out;
}

void AppendLevel(const Picture& picture, PixelFormat format, ByteArray& out) {
  if (IsDxt(format)) {
    std::vector<std::uint8_t> rgba;
    const bool premultiply = format == PixelFormat::kDxt2 || format == PixelFormat::kDxt4;
    for (const Rgba& p : picture.pixels) {
      // Colour 200 at alpha 128 becomes 200 * 128 / 255 = 100. Alpha itself is stored unscaled.
      const auto scale = [&](std::uint8_t c) {
        return premultiply ? static_cast<std::uint8_t>(c * p.a / 255) : c;
      };
      rgba.insert(rgba.end(), {scale(p.r), scale(p.g), scale(p.b), p.a});
    }
    // Block by block: the library's whole-image call starts worker threads,
    // which cost more than they save on pictures this small.
    const int flags = SquishFlags(format);
    const auto blockBytes = static_cast<std::size_t>(DxtBlockBytes(format));
    for (int by = 0; by < picture.height; by += 4) {
      for (int bx = 0; bx < picture.width; bx += 4) {
        std::uint8_t pixels[16 * 4] = {};
        int mask = 0;
        for (int i = 0; i < 16; ++i) {
          const int x = bx + i % 4;
          const int y = by + i / 4;
          if (x >= picture.width || y >= picture.height) continue;
          // Bit i marks pixel i as real, so the library ignores the zeros left outside the
          // picture. A 2 x 2 level sets bits 0, 1, 4 and 5, a mask of 0x33.
          mask |= 1 << i;
          std::copy_n(&rgba[static_cast<std::size_t>(y * picture.width + x) * 4], 4, &pixels[i * 4]);
        }
        // Kept as an offset, because resize may move the buffer and leave an earlier pointer
        // dangling.
        const std::size_t start = out.size();
        out.resize(start + blockBytes);
        squish::CompressMasked(pixels, mask, out.data() + start, flags);
      }
    }
    return;
  }
  for (const Rgba& p : picture.pixels) {
    const std::uint8_t alpha = format == PixelFormat::kX8R8G8B8 ? 255 : p.a;
    out.insert(out.end(), {p.b, p.g, p.r, alpha});
  }
}

}  // namespace

// The cell size must not be 0, as it divides. With cells of 4, pixel (5, 2) lies in cell (1, 0),
// an odd sum, and gets the second colour.
Picture Checkerboard(int width, int height, int cell, Rgba first, Rgba second) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.pixels.push_back(((x / cell + y / cell) % 2 == 0) ? first : second);
  }
  return picture;
}

Picture Gradient(int width, int height) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The last column reaches exactly 255; the max avoids a division by zero when the side is 1.
      const auto across = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
      const auto down = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
      const auto diagonal = static_cast<std::uint8_t>((across + down) / 2);
      // Alpha runs from 255 down to 255 - 127 = 128, so no pixel is fully transparent.
      picture.pixels.push_back(Rgba{across, down, diagonal, static_cast<std::uint8_t>(255 - diagonal / 2)});
    }
  }
  return picture;
}

IndexedPicture PaletteImage(int width, int height) {
  IndexedPicture picture{width, height, {}, {}};
  for (int i = 0; i < 256; ++i) {
    // A ramp from blue through green to red.
    const auto up = static_cast<std::uint8_t>(i < 128 ? i * 2 : 255);
    const auto down = static_cast<std::uint8_t>(i < 128 ? 255 - i * 2 : 0);
    const auto late = static_cast<std::uint8_t>(i < 128 ? 0 : (i - 128) * 2);
    // Entry 0 is stored as 255, 0, 0, entry 128 as 0, 255, 0 and entry 255 as 0, 255, 254, each
    // followed by alpha 255.
    picture.palette.insert(picture.palette.end(), {down, up, late, 255});
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Doubled distances keep the centre exact in integers for odd sides too.
      const int dx = 2 * x - width;
      const int dy = 2 * y - height;
      // The rings wrap round the palette: the top left corner of a 32 x 32 picture gives (1024 +
      // 1024) / 8 = 256, which is index 0 again.
      picture.indexes.push_back(static_cast<std::uint8_t>((dx * dx + dy * dy) / 8 % 256));
    }
  }
  return picture;
}

// Without the max, the short side of a 64 x 16 picture would be 0 at level 5.
int LevelSide(int side, int level) { return std::max(1, side >> level); }

// The longer side decides: 64 x 16 has 7 levels, the last three of them 1 pixel high.
int FullChainLevels(int width, int height) {
  int levels = 1;
  while (LevelSide(width, levels - 1) > 1 || LevelSide(height, levels - 1) > 1) ++levels;
  return levels;
}

bool IsDxt(PixelFormat format) {
  return format == PixelFormat::kDxt1 || format == PixelFormat::kDxt2 || format == PixelFormat::kDxt3 ||
         format == PixelFormat::kDxt4 || format == PixelFormat::kDxt5;
}

ByteArray EncodePicture(const Picture& picture, PixelFormat format, bool mipmaps) {
  ByteArray out;
  Picture level = picture;
  const int levels = mipmaps ? FullChainLevels(picture.width, picture.height) : 1;
  for (int i = 0; i < levels; ++i) {
    AppendLevel(level, format, out);
    // The copy keeps its colours unscaled, so premultiplying happens once per level and does not
    // build up down the chain.
    if (i + 1 < levels) level = Smaller(level);
  }
  return out;
}

ByteArray EncodeIndexed(const IndexedPicture& picture, bool mipmaps) {
  ByteArray out;
  const int levels = mipmaps ? FullChainLevels(picture.width, picture.height) : 1;
  for (int i = 0; i < levels; ++i) {
    const int width = LevelSide(picture.width, i);
    const int height = LevelSide(picture.height, i);
    // At level 2, pixel (1, 1) takes the index at (4, 4) of level 0.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Nearest sample of level 0.
        const int sx = std::min(picture.width - 1, x << i);
        const int sy = std::min(picture.height - 1, y << i);
        out.push_back(picture.indexes[static_cast<std::size_t>(sy * picture.width + sx)]);
      }
    }
  }
  return out;
}

// Sides round up to whole blocks: 64 x 32 in DXT1 is 16 * 8 blocks of 8 bytes, 1024 in all.
std::int32_t PitchOrLinearSize(PixelFormat format, int width, int height) {
  if (IsDxt(format))
    return std::max(1, (width + 3) / 4) * std::max(1, (height + 3) / 4) * DxtBlockBytes(format);
  if (format == PixelFormat::kP8) return width;
  return width * 4;
}

}  // namespace quillet::test_support
