#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

// New textures: which texture of the pack lends them the values whose
// meaning is not known, and the fields that follow from their own size and
// format.
namespace quillet {

// What a new texture is to be.
struct NewTextureShape {
  std::string name;  // UTF-8
  std::uint32_t hash = 0;
  std::int32_t format = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool usesAlpha = false;  // the picture has pixels that are not opaque
};

// Whether textures of the pack's platform may have this format: any format
// pictures convert into on PC, the formats of the Xbox format records there.
bool PlatformTakesFormat(std::int32_t platform, std::int32_t format);

// The texture a new one copies the values of unknown meaning from: one of
// the same format and size, else of the same format, else the first. Nothing
// for a pack without textures.
std::optional<std::int32_t> ChooseTemplate(const CTpkFile& pack, std::int32_t format, std::int32_t width,
                                           std::int32_t height);

// A new texture with the template's records and the shape's own fields:
// name, hash, size, format (with the Xbox code), alpha flag, data and
// palette lengths and pitch (by the template's conventions: with or without
// its lower levels, pitch or linear size), and a place in the data area
// after every other texture (PlaceAtEnd). It holds no arrays yet and counts
// as decoded. Nothing where the pack has no room left for it (PlaceAtEnd).
std::optional<CTpkTexture> TextureLike(const CTpkFile& pack, const CTpkTexture& templ,
                                       const NewTextureShape& shape);

// The pitch or linear size of a texture of `format` at `width` x `height` by
// the convention that `like` keeps: the bytes of one of its rows (of pixels,
// or of 4 x 4 blocks) where `like` holds its own row's and that is not its
// whole top level, the bytes of its top level where `like` holds its own
// top level's; nothing where `like` holds neither, or a format is unknown.
std::optional<std::int32_t> PitchOrLinearSizeLike(const CTpkTexture& like, std::int32_t format,
                                                  std::int32_t width, std::int32_t height);

// Gives the texture data and palette offsets after every texture of the pack,
// its data at the alignment that all their offsets keep (4 to 128 bytes), so
// that it shares the data area with none of them. The palette keeps its place
// after the pixel data: right after the pixel data the texture holds, or
// where it holds only its block, as far after them as the block's own
// layout says, so that the block still splits where it did. False, with the
// texture as it was, where they would pass the 31 bits that offsets hold.
[[nodiscard]] bool PlaceAtEnd(const CTpkFile& pack, CTpkTexture& texture);

}  // namespace quillet
