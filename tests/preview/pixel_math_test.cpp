// Pixel arithmetic on two channels at once gives what each byte alone gives.
#include "preview/pixel_math.h"

#include <gtest/gtest.h>

namespace quillet::preview::pixel {
namespace {

// Index 0 is the lowest byte, blue, and index 3 the alpha; the cast drops the bytes above.
// Byte(0x80102030, 2) is 0x10.
std::uint8_t Byte(std::uint32_t value, int index) { return static_cast<std::uint8_t>(value >> (8 * index)); }

TEST(PixelMath, PremultipliedMultipliesEveryColourByTheAlpha) {
  for (unsigned alpha = 0; alpha < 256; ++alpha) {
    for (unsigned colour = 0; colour < 256; ++colour) {
      const auto b = static_cast<std::uint8_t>(colour);
      const auto g = static_cast<std::uint8_t>(255 - colour);
      // The product wraps at 256, for example 100 * 7 = 700 becomes 188. The three channels thus
      // hold different values, and a carry from one into its neighbour would show.
      const auto r = static_cast<std::uint8_t>(colour * 7);
      const std::uint32_t result = Premultiplied(Pack(b, g, r, static_cast<std::uint8_t>(alpha)));
      ASSERT_EQ(Byte(result, 0), MulByte(b, alpha));
      ASSERT_EQ(Byte(result, 1), MulByte(g, alpha));
      ASSERT_EQ(Byte(result, 2), MulByte(r, alpha));
      ASSERT_EQ(Byte(result, 3), alpha);
    }
  }
}

TEST(PixelMath, OverAddsWhatTheSourceAlphaLeavesOfTheTarget) {
  for (unsigned alpha = 0; alpha < 256; ++alpha) {
    for (unsigned below = 0; below < 256; ++below) {
      // Premultiplied colours up to the alpha, over an opaque target.
      const auto b = static_cast<std::uint8_t>(alpha);
      // Both colours stay at or below the alpha, so adding the target's share, scaled by 255 -
      // alpha, does not pass 255. That is why Over and OverSaturating must agree here.
      const auto g = static_cast<std::uint8_t>(alpha / 2);
      const std::uint32_t source = Pack(b, g, 0, static_cast<std::uint8_t>(alpha));
      const auto t = static_cast<std::uint8_t>(below);
      const auto u = static_cast<std::uint8_t>(255 - below);
      const std::uint32_t result = Over(source, Pack(t, u, t, 255));
      const unsigned rest = 255 - alpha;
      ASSERT_EQ(Byte(result, 0), b + MulByte(t, rest));
      ASSERT_EQ(Byte(result, 1), g + MulByte(u, rest));
      ASSERT_EQ(Byte(result, 2), MulByte(t, rest));
      ASSERT_EQ(Byte(result, 3), 255);
      ASSERT_EQ(OverSaturating(source, Pack(t, u, t, 255)), result);
    }
  }
}

TEST(PixelMath, OverbrightColoursStopAt255) {
  // Alpha 0 leaves the target whole: blue 200 + 100 stops at 255, green gives 10 + 100 = 110 and
  // red stays 100.
  const std::uint32_t source = Pack(200, 10, 0, 0);  // light added to what is below
  ASSERT_TRUE(Overbright(source));
  EXPECT_EQ(OverSaturating(source, Pack(100, 100, 100, 255)), Pack(255, 110, 100, 255));
  // A colour equal to its alpha is the limit and does not count as overbright.
  EXPECT_FALSE(Overbright(Pack(5, 5, 5, 5)));
}

}  // namespace
}  // namespace quillet::preview::pixel
