#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Arithmetic on pixels of 4 bytes held as one 32-bit value: blue in the
// lowest byte, then green, red and alpha (the bytes B, G, R, A in memory on
// a little-endian machine). Two channels are worked on at once, each in its
// own 16 bits, which never carry into each other.
namespace quillet::preview::pixel {

static_assert(std::endian::native == std::endian::little, "pixels are read from memory as 32-bit values");

// a × b / 255, rounded, for bytes.
constexpr std::uint8_t MulByte(unsigned a, unsigned b) {
  const unsigned product = a * b + 128;
  return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}
static_assert(MulByte(255, 255) == 255 && MulByte(255, 0) == 0 && MulByte(128, 255) == 128 &&
              MulByte(10, 128) == 5);

// MulByte of the bytes 0 and 2 of `value` (the others must be 0) by `factor`.
constexpr std::uint32_t MulLanes(std::uint32_t value, std::uint32_t factor) {
  const std::uint32_t product = value * factor + 0x00800080u;
  return ((product + ((product >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

constexpr std::uint32_t Pack(std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a) {
  return std::uint32_t{b} | (std::uint32_t{g} << 8) | (std::uint32_t{r} << 16) | (std::uint32_t{a} << 24);
}
constexpr std::uint8_t Alpha(std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); }

// Blue, green and red multiplied by the pixel's alpha.
constexpr std::uint32_t Premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  return MulLanes(pixel & 0x00FF00FFu, alpha) | (MulLanes((pixel >> 8) & 0x000000FFu, alpha) << 8) |
         (alpha << 24);
}

// Whether a colour of a premultiplied pixel is larger than its alpha, which
// premultiplied data may hold (it adds light) and over which Over would carry.
constexpr bool Overbright(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  return (pixel & 0xFFu) > alpha || ((pixel >> 8) & 0xFFu) > alpha || ((pixel >> 16) & 0xFFu) > alpha;
}

// `source`, premultiplied and not overbright, over `target`: source +
// target × (255 − source alpha) / 255 in every byte. An opaque target stays
// opaque; an opaque source gives itself, a transparent one the target.
constexpr std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
  const std::uint32_t rest = 255 - (source >> 24);
  return source + (MulLanes(target & 0x00FF00FFu, rest) | (MulLanes((target >> 8) & 0x00FF00FFu, rest) << 8));
}

// The same for any premultiplied source: colours that would pass 255 stop there.
constexpr std::uint32_t OverSaturating(std::uint32_t source, std::uint32_t target) {
  const unsigned rest = 255 - (source >> 24);
  std::uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const unsigned sum = ((source >> shift) & 0xFFu) + MulByte((target >> shift) & 0xFFu, rest);
    result |= std::uint32_t{sum > 255 ? 255u : sum} << shift;
  }
  return result;
}

static_assert(Premultiplied(Pack(0, 0, 200, 128)) == Pack(0, 0, 100, 128));
static_assert(Premultiplied(Pack(1, 2, 3, 255)) == Pack(1, 2, 3, 255));
static_assert(Over(Pack(1, 2, 3, 255), Pack(9, 9, 9, 255)) == Pack(1, 2, 3, 255));
static_assert(Over(0, Pack(9, 8, 7, 255)) == Pack(9, 8, 7, 255));
static_assert(Over(Pack(0, 0, 100, 128), Pack(0, 255, 0, 255)) == Pack(0, 127, 100, 255));
static_assert(OverSaturating(Pack(0, 0, 200, 0), Pack(0, 0, 100, 255)) == Pack(0, 0, 255, 255));

inline std::uint32_t Load(const std::uint8_t* bytes) {
  std::uint32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}
inline void Store(std::uint8_t* bytes, std::uint32_t value) { std::memcpy(bytes, &value, 4); }

}  // namespace quillet::preview::pixel
