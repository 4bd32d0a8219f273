#pragma once

#include <array>
#include <cstdint>

namespace quillet {

// The alpha half of a DXT5 block: two ends and a 3-bit index per pixel.
// `alpha` holds the block's 16 values row after row; a pixel whose bit in
// `mask` is clear lies outside the picture and does not count.
using DxtBlockAlpha = std::array<std::uint8_t, 16>;
using Dxt5AlphaHalf = std::array<std::uint8_t, 8>;

// The half with the least squared error that this encoder finds: both of
// the format's modes are tried (eight values from one end to the other; six
// values and 0 and 255), each with its ends fitted by least squares to the
// values its indices choose, a few times over, and the ends' neighbours
// tried at the last.
Dxt5AlphaHalf EncodeDxt5Alpha(const DxtBlockAlpha& alpha, int mask);

// The squared error of a half against the values, as decoders rebuild its
// eight values.
std::int64_t Dxt5AlphaError(const std::uint8_t* half, const DxtBlockAlpha& alpha, int mask);

}  // namespace quillet
