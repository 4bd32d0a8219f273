#pragma once

#include <cstdint>
#include <vector>

#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

// A texture at another size: which sizes it may take, and the fields that
// follow from its new size (levels, data length, pitch, place in the data
// area). Its name, hash, format and the values of unknown meaning stay.
namespace quillet {

struct TextureSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const TextureSize&) const = default;
};

// The sides a texture may take: powers of two from 1 to 4096, for DXT
// formats (whole 4 x 4 blocks) from 4. A texture of unknown format takes no
// other size.
inline constexpr std::int32_t kLargestNewSide = 4096;
std::int32_t SmallestNewSide(std::int32_t format);
bool MayTakeSize(std::int32_t format, TextureSize size);

// The sizes a texture may take that lie nearest to `size`, which it may not:
// each side rounded down to the next side allowed, and each rounded up (where
// there is such a side), smaller first and without repeats.
std::vector<TextureSize> NearestAllowedSizes(std::int32_t format, TextureSize size);

// How many mipmap levels a texture's data hold whole, from the top level
// down, at most the full chain; 0 where they do not hold the top level or the
// format is unknown.
std::int32_t HeldLevels(const CTpkTexture& texture);

// The texture at `size`: its width and height, a full chain of levels where
// its data held more than one level (else the top level alone), its data
// length and its pitch or linear size (as it kept one or the other), and,
// where it has a palette, the palette's offset right after the new pixels.
// Every other field stays; PlaceResized then finds it room.
// A texture of unknown format stays as it is.
void TakeNewSize(CTpkTexture& texture, TextureSize size);

// Room in the data area for `resized`, which was `before` until it took a new
// size: it keeps its place where its new pixels and palette fit in the room
// it had, else it goes after every other texture of the pack (PlaceAtEnd),
// the palette offset of a texture without palette staying as it was. False,
// with the offsets as they were, where the data area would pass 31 bits.
[[nodiscard]] bool PlaceResized(const CTpkFile& pack, const CTpkTexture& before, CTpkTexture& resized);

}  // namespace quillet
