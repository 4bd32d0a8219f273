/*
 * Decides which sides a texture may take, rewrites the fields that depend on its size, and finds
 * the result room in the pack's data area. A caller first settles on a size with MayTakeSize or
 * NearestAllowedSizes, then runs TakeNewSize on the texture, then PlaceResized. TakeNewSize
 * changes fields alone and may leave offsets that collide with other textures, which is why
 * PlaceResized has to follow. Regions are compared as 64-bit half-open ranges, so sums of 32-bit
 * fields cannot wrap.
 */
#include "pack/texture_resize.h"

#include <algorithm>
#include <limits>

#include "pack/pack_codes.h"
#include "pack/texture_template.h"

namespace quillet {
namespace {


// Clearing the lowest set bit leaves nothing of a power of two: 16 & 15 is 0, but 12 & 11 is 8.
// Zero would pass that test, so it is ruled out first.
bool IsPowerOfTwo(std::int64_t side) { return side > 0 && (side & (side - 1)) == 0; }

// The largest allowed side not above `side`, and the smallest not below it;
// 0 where there is none.
std::int32_t AllowedBelow(std::int32_t format, std::int32_t side) {
  std::int32_t below = 0;
  // For a smallest side of 4, a side of 100 gives 64, 5000 gives 4096, and 3 never enters the loop
  // and gives 0.
  for (std::int32_t allowed = SmallestNewSide(format); allowed <= std::min(side, kLargestNewSide); allowed *= 2) {
    below = allowed;
  }
  return below;
}
std::int32_t AllowedAbove(std::int32_t format, std::int32_t side) {
  for (std::int32_t allowed = SmallestNewSide(format); allowed <= kLargestNewSide; allowed *= 2) {
    // The first hit is the smallest: 100 gives 128, and a side already allowed gives itself.
    if (allowed >= side) return allowed;
  }
  return 0;
}

// The longer side decides, halved with rounding down until it is 1: 256 x 64 has 9 levels, 100 x
// 20 has 7.
std::int32_t FullChain(std::int64_t width, std::int64_t height) {
  std::int32_t levels = 1;
  for (std::int64_t side = std::max(width, height); side > 1; side >>= 1) ++levels;
  return levels;
}

// A stretch of the data area, from `start` up to `end`.
struct Region {
  std::int64_t start = 0;
  std::int64_t end = 0;
  bool Overlaps(const Region& other) const {
    // An empty region overlaps nothing, and regions that only touch, such as 0 to 100 and 100 to
    // 200, do not overlap.
    return start < end && other.start < other.end && start < other.end && other.start < end;
  }
};

Region PixelRegion(const CTpkTexture& texture) {
  return {texture.TexMemStart, std::int64_t{texture.TexMemStart} + std::max(texture.TexLength, 0)};
}
Region PaletteRegion(const CTpkTexture& texture) {
  // Without a palette the offset may hold a leftover value, so it must not count as taken space.
  if (texture.TexPaletteLength <= 0) return {};
  return {texture.TexPaletteOffset, std::int64_t{texture.TexPaletteOffset} + texture.TexPaletteLength};
}

// Whether the resized texture's data, where they lie now, share no byte of
// the data area with another texture of the pack than `before`.
bool HasRoomWhereItIs(const CTpkFile& pack, const CTpkTexture& before, const CTpkTexture& resized) {
  const Region pixels = PixelRegion(resized);
  const Region palette = PaletteRegion(resized);
  // A palette offset that TakeNewSize capped at the 32-bit limit is caught here, because its end
  // then lies past that limit.
  if (pixels.start < 0 || palette.start < 0 || std::max(pixels.end, palette.end) > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& other = pack.GetTexture(i);
    // Textures are told apart by address, so `before` must be the pack's own object; a copy would
    // make the resized texture collide with its own old place.
    if (&other == &before) continue;
    for (const Region& taken : {PixelRegion(other), PaletteRegion(other)}) {
      if (taken.Overlaps(pixels) || taken.Overlaps(palette)) return false;
    }
  }
  return true;
}

}  // namespace

std::int32_t SmallestNewSide(std::int32_t format) {
  const codes::PixelFormatInfo* info = codes::FindPixelFormat(format);
  return info != nullptr ? info->blockSide : 1;
}

bool MayTakeSize(std::int32_t format, TextureSize size) {
  // SmallestNewSide answers 1 for an unknown format, so such a format has to be refused here.
  if (codes::FindPixelFormat(format) == nullptr) return false;
  const auto allowed = [format](std::int32_t side) {
    return IsPowerOfTwo(side) && side >= SmallestNewSide(format) && side <= kLargestNewSide;
  };
  return allowed(size.width) && allowed(size.height);
}

std::vector<TextureSize> NearestAllowedSizes(std::int32_t format, TextureSize size) {
  const auto down = [format](std::int32_t side) {
    const std::int32_t below = AllowedBelow(format, side);
    // A side below the smallest one has nothing beneath it and goes up instead; `up` does the
    // reverse for sides over 4096.
    return below != 0 ? below : AllowedAbove(format, side);
  };
  const auto up = [format](std::int32_t side) {
    const std::int32_t above = AllowedAbove(format, side);
    return above != 0 ? above : AllowedBelow(format, side);
  };
  std::vector<TextureSize> sizes{{down(size.width), down(size.height)}};
  // 5000 x 300 gives 4096 x 256 and 4096 x 512, while 5000 x 5000 gives 4096 x 4096 both ways and
  // is listed once.
  if (const TextureSize larger{up(size.width), up(size.height)}; larger != sizes.front()) sizes.push_back(larger);
  return sizes;
}

std::int32_t HeldLevels(const CTpkTexture& texture) {
  const codes::PixelFormatInfo* format = codes::FindPixelFormat(texture.FmtFormat);
  if (format == nullptr || texture.TexWidth <= 0 || texture.TexHeight <= 0) return 0;
  const std::int32_t full = FullChain(texture.TexWidth, texture.TexHeight);
  std::int32_t held = 0;
  // Counts the longest chain that fits in TexLength. A 4 x 4 texture of 4 bytes a pixel needs 64,
  // 80 and 84 bytes for one, two and three levels, so a length of 80 holds two.
  while (held < full && codes::ChainBytes(*format, texture.TexWidth, texture.TexHeight, held + 1) <= texture.TexLength) {
    ++held;
  }
  return held;
}

void TakeNewSize(CTpkTexture& texture, TextureSize size) {
  const codes::PixelFormatInfo* format = codes::FindPixelFormat(texture.FmtFormat);
  if (format == nullptr) return;
  // The old level count and, below, the old pitch convention are read from the current size and
  // length, so both must come before those fields are overwritten.
  const std::int32_t levels = HeldLevels(texture) > 1 ? FullChain(size.width, size.height) : 1;
  if (const auto pitch = PitchOrLinearSizeLike(texture, texture.FmtFormat, size.width, size.height)) {
    texture.TexPitchOrLinearSize = *pitch;
  }
  // Sides that MayTakeSize accepts end at 4096 and so fit in 16 bits.
  texture.TexWidth = static_cast<std::int16_t>(size.width);
  texture.TexHeight = static_cast<std::int16_t>(size.height);
  texture.TexLength = static_cast<std::int32_t>(codes::ChainBytes(*format, size.width, size.height, levels));
  // The palette follows the new levels at once: a block holds the pixel
  // data and the palette one after the other, with nothing between them.
  if (texture.TexPaletteLength > 0) {
    const std::int64_t end = std::int64_t{texture.TexMemStart} + texture.TexLength;
    // The cap keeps the cast from turning a far offset negative.
    texture.TexPaletteOffset =
        static_cast<std::int32_t>(std::min<std::int64_t>(end, std::numeric_limits<std::int32_t>::max()));
  }
}

bool PlaceResized(const CTpkFile& pack, const CTpkTexture& before, CTpkTexture& resized) {
  if (HasRoomWhereItIs(pack, before, resized)) return true;
  const std::int32_t paletteOffset = resized.TexPaletteOffset;
  // Where `resized` is a separate object, `before` still counts as a neighbour, so the new place
  // also lies past the old one.
  if (!PlaceAtEnd(pack, resized)) return false;
  // PlaceAtEnd writes 0 as the palette offset of a texture without a palette, so the earlier value
  // is put back.
  if (resized.TexPaletteLength <= 0) resized.TexPaletteOffset = paletteOffset;
  return true;
}

}  // namespace quillet
