// The DXT5 alpha encoder: exact where the format can be, never further from
// the pixels than libsquish's alpha, and closer on the whole.
#include "texture/dxt5_alpha.h"

#include <gtest/gtest.h>
#include <squish.h>

#include <random>

namespace quillet {
namespace {

// One bit for each pixel of a 4 x 4 block, pixel 0 in the lowest bit; a set bit means that the
// pixel counts.
constexpr int kAll = 0xFFFF;

// Fills the 16 pixels by going round the list, so {0, 255, 96} gives 0, 255, 96, 0 and so on. The
// list needs at least one value, as its size is the divisor.
DxtBlockAlpha Repeated(std::initializer_list<std::uint8_t> values) {
  DxtBlockAlpha alpha{};
  std::size_t i = 0;
  for (std::uint8_t& a : alpha) a = *(values.begin() + static_cast<std::ptrdiff_t>(i++ % values.size()));
  return alpha;
}

// A block holds two end values and steps between them, eight values at most. The last row is the
// full ramp from 0 to 255 in sevenths, rounded down: 255 x 3 / 7 gives 109.
TEST(Dxt5Alpha, ExactWhereTheFormatCanBe) {
  const struct {
    const char* name;
    DxtBlockAlpha alpha;
  } cases[] = {
      {"transparent", Repeated({0})},
      {"opaque", Repeated({255})},
      {"one value", Repeated({131})},
      {"two values", Repeated({17, 200})},
      {"cut-out edge", Repeated({0, 255, 96})},
      {"eight steps", Repeated({0, 36, 72, 109, 145, 182, 218, 255})},
  };
  for (const auto& c : cases) {
    const Dxt5AlphaHalf half = EncodeDxt5Alpha(c.alpha, kAll);
    EXPECT_EQ(Dxt5AlphaError(half.data(), c.alpha, kAll), 0) << c.name;
  }
}

TEST(Dxt5Alpha, PixelsOutsideThePictureDoNotCount) {
  DxtBlockAlpha alpha = Repeated({40, 41});
  // The upper eight pixels get 128 to 240. With 40 and 41 that makes ten values, more than a block
  // can hold, so zero error needs the mask to be respected.
  for (std::size_t i = 8; i < 16; ++i) alpha[i] = static_cast<std::uint8_t>(i * 16);
  const Dxt5AlphaHalf half = EncodeDxt5Alpha(alpha, 0x00FF);
  EXPECT_EQ(Dxt5AlphaError(half.data(), alpha, 0x00FF), 0);
}

// Soft edges, noise and gradients: the error the encoder finds is what a
// decoder shows, and in total well below libsquish's.
TEST(Dxt5Alpha, CloserThanLibsquishOnTheWhole) {
  // A fixed seed and plain remainders give the same blocks with every standard library, which the
  // library's distributions would not promise.
  std::mt19937 random(7);
  std::int64_t ours = 0;
  std::int64_t theirs = 0;
  for (int n = 0; n < 3000; ++n) {
    DxtBlockAlpha alpha{};
    const int kind = n % 3;
    const int base = static_cast<int>(random() % 256);
    const int spread = static_cast<int>(random() % 256);
    for (std::size_t i = 0; i < 16; ++i) {
      int v = 0;
      if (kind == 0) v = base + static_cast<int>(random() % (spread + 1)) - spread / 2;  // noise
      if (kind == 1) v = base + static_cast<int>(i % 4) * spread / 6 - spread / 4;       // gradient
      if (kind == 2) v = (i % 5 == 0) ? 0 : base + static_cast<int>(random() % 9) - 4;   // cut-out
      alpha[i] = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
    }
    std::array<std::uint8_t, 64> rgba{};
    for (std::size_t i = 0; i < 16; ++i) rgba[4 * i + 3] = alpha[i];
    std::array<std::uint8_t, 16> block{};
    squish::Compress(rgba.data(), block.data(), squish::kDxt5);
    const Dxt5AlphaHalf half = EncodeDxt5Alpha(alpha, kAll);
    const std::int64_t mine = Dxt5AlphaError(half.data(), alpha, kAll);

    // The error as libsquish's decoder shows the block.
    std::array<std::uint8_t, 16> decodedBlock = block;
    // Alpha is the first 8 bytes of a DXT5 block, so the encoder's half can replace libsquish's
    // and the colour half stays valid.
    std::copy(half.begin(), half.end(), decodedBlock.begin());
    std::array<std::uint8_t, 64> decoded{};
    squish::Decompress(decoded.data(), decodedBlock.data(), squish::kDxt5);
    std::int64_t shown = 0;
    for (std::size_t i = 0; i < 16; ++i) {
      const int d = decoded[4 * i + 3] - alpha[i];
      shown += d * d;
    }
    ASSERT_EQ(shown, mine) << n;
    ours += mine;
    theirs += Dxt5AlphaError(block.data(), alpha, kAll);
  }
  RecordProperty("squared_error_ours", std::to_string(ours));
  RecordProperty("squared_error_libsquish", std::to_string(theirs));
  // Requires the summed error to stay under nine tenths of libsquish's; single blocks may be
  // worse.
  EXPECT_LT(ours, theirs * 9 / 10) << ours << " against " << theirs;
}

}  // namespace
}  // namespace quillet
