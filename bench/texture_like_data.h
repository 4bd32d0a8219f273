#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillet::bench {

using Bytes = std::vector<std::uint8_t>;

// Data shaped like the pixel data of a texture pack, made from a fixed seed:
// DXT1 and DXT5 blocks (smooth colours, flat areas, noisy areas), 32-bit
// pixels with gradients and flat areas, 8-bit palette indexes, noise and
// zero-filled stretches. Each piece is one texture with its mipmaps, from
// 32 x 32 to 1024 x 1024 pixels; together they hold about `totalBytes`.
std::vector<Bytes> MakeTextureLikePieces(std::size_t totalBytes, std::uint32_t seed = 1);

}  // namespace quillet::bench
