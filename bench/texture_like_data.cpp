/*
 * Makes repeatable test bytes with the mix of repetition and randomness found in textures. The
 * outer function picks a kind, size and shape seed for each piece, then appends its levels from
 * largest to smallest. One random generator passes through every step, so an added, dropped or
 * reordered draw changes all the data after it for the same seed.
 */
#include "texture_like_data.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace quillet::bench {
namespace {

enum class Kind { Dxt1, Dxt5, Argb, P8, Noise, Zeros };

// A 16-bit 565 colour from a smooth field over the texture.
std::uint16_t FieldColour(double u, double v, double phase) {
  // The sine is scaled to 0..1 and then to the field's largest value, 31 for 5 bits or 63 for 6,
  // so no channel spills into its neighbour.
  const auto channel = [](double x, int bits) {
    const double s = 0.5 + 0.5 * std::sin(x);
    return static_cast<unsigned>(s * ((1 << bits) - 1));
  };
  return static_cast<std::uint16_t>(channel(u * 3 + phase, 5) << 11 | channel(v * 2 + phase, 6) << 5 |
                                    channel((u + v) * 2, 5));
}

// Whether a spot of the texture is flat (one colour) or noisy.
struct Regions {
  double flatBelow;
  double noisyAbove;
  // Stays within 0..1. As u and v are fractions of the level's size, the flat and noisy areas keep
  // their places in every mipmap.
  double Pick(double u, double v, double seed) const {
    return 0.5 + 0.5 * std::sin(u * 4.1 + seed) * std::cos(v * 3.3 - seed);
  }
};

void AppendLevel(Bytes& out, Kind kind, unsigned width, unsigned height, std::mt19937& random, double seed) {
  const Regions regions{0.35, 0.85};
  if (kind == Kind::Dxt1 || kind == Kind::Dxt5) {
    // Levels narrower than a block still take one whole block, so 2 x 2 pixels give one, not none.
    const unsigned bw = std::max(1u, width / 4);
    const unsigned bh = std::max(1u, height / 4);
    for (unsigned by = 0; by < bh; ++by) {
      for (unsigned bx = 0; bx < bw; ++bx) {
        const double u = static_cast<double>(bx) / bw;
        const double v = static_cast<double>(by) / bh;
        const double r = regions.Pick(u, v, seed);
        if (kind == Kind::Dxt5) {
          if (r < regions.noisyAbove) {
            out.insert(out.end(), {0xFF, 0xFF, 0, 0, 0, 0, 0, 0});  // opaque
          } else {
            out.push_back(static_cast<std::uint8_t>(random()));
            out.push_back(static_cast<std::uint8_t>(random()));
            for (int i = 0; i < 6; ++i) out.push_back(static_cast<std::uint8_t>(random()));
          }
        }
        std::uint16_t c0 = FieldColour(u, v, seed);
        std::uint16_t c1 = FieldColour(u + 0.05, v + 0.05, seed);
        std::uint32_t indexes = 0;
        if (r < regions.flatBelow) {
          // The colour ignores u and v, so all flat blocks of a texture have the same eight colour
          // bytes.
          c0 = c1 = FieldColour(0.3, 0.6, seed);
        } else if (r > regions.noisyAbove) {
          indexes = static_cast<std::uint32_t>(random());
        } else {
          // The mask leaves the high half of each byte fixed at 5 or A and varies the low half, so
          // these blocks repeat only in part.
          indexes = 0x55AA55AAu ^ static_cast<std::uint32_t>(random() & 0x0F0F0F0F);
        }
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(c0), static_cast<std::uint8_t>(c0 >> 8),
                    static_cast<std::uint8_t>(c1), static_cast<std::uint8_t>(c1 >> 8),
                    static_cast<std::uint8_t>(indexes), static_cast<std::uint8_t>(indexes >> 8),
                    static_cast<std::uint8_t>(indexes >> 16), static_cast<std::uint8_t>(indexes >> 24)});
      }
    }
    return;
  }
  for (unsigned y = 0; y < height; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      const double u = static_cast<double>(x) / width;
      const double v = static_cast<double>(y) / height;
      const double r = regions.Pick(u, v, seed);
      switch (kind) {
        case Kind::Argb:
          if (r < regions.flatBelow) {
            out.insert(out.end(), {0x00, 0x00, 0x00, 0xFF});
          } else {
            const int noise = r > regions.noisyAbove ? static_cast<int>(random() % 16) : 0;
            out.push_back(static_cast<std::uint8_t>(u * 255 + noise));
            out.push_back(static_cast<std::uint8_t>(v * 255));
            out.push_back(static_cast<std::uint8_t>((u + v) * 127));
            out.push_back(0xFF);
          }
          break;
        case Kind::P8:
          // Smooth areas use only indexes 0 to 15, since u stays below 1; noisy ones use the full
          // byte.
          out.push_back(r < regions.flatBelow    ? 0
                        : r > regions.noisyAbove ? static_cast<std::uint8_t>(random())
                                                 : static_cast<std::uint8_t>(u * 16));
          break;
        case Kind::Noise:
          out.push_back(static_cast<std::uint8_t>(random()));
          break;
        // Only Zeros gets here, as the DXT kinds have returned above.
        default:
          out.push_back(0);
          break;
      }
    }
  }
}

}  // namespace

std::vector<Bytes> MakeTextureLikePieces(std::size_t totalBytes, std::uint32_t seed) {
  std::mt19937 random(seed);
  // Weighted as texture packs are: mostly DXT, some 32-bit, a little else.
  const Kind kinds[] = {Kind::Dxt1, Kind::Dxt1, Kind::Dxt1, Kind::Dxt5,  Kind::Dxt5, Kind::Dxt5,
                        Kind::Argb, Kind::Argb, Kind::P8,   Kind::Noise, Kind::Zeros};
  std::vector<Bytes> pieces;
  std::size_t made = 0;
  while (made < totalBytes) {
    // The weights count pieces, not bytes: at equal size an Argb piece holds eight times the bytes
    // of a Dxt1 one.
    const Kind kind = kinds[random() % std::size(kinds)];
    const unsigned width = 32u << (random() % 6);
    const unsigned height = std::max(32u, width >> (random() % 2));
    const double shapeSeed = static_cast<double>(random() % 1000) / 100.0;
    Bytes piece;
    // Stops once either side is 1, so 64 x 32 ends at 2 x 1.
    for (unsigned w = width, h = height; w >= 1 && h >= 1; w /= 2, h /= 2) {
      AppendLevel(piece, kind, w, h, random, shapeSeed);
      if (w == 1 || h == 1) break;
    }
    // The last piece is cut to make the sum exactly totalBytes, so it may end inside a level or
    // block.
    if (piece.size() > totalBytes - made) piece.resize(totalBytes - made);
    made += piece.size();
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace quillet::bench
