#pragma once

namespace quillet {

// Window layouts are given in twips; the programs lay out at 15 twips per
// pixel (96 dots per inch), rounding a fraction of a pixel down up to 7/15.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

static_assert(TwipsToPixels(6930) == 462 && TwipsToPixels(4965) == 331);
static_assert(TwipsToPixels(500) == 33 && TwipsToPixels(2300) == 153 && TwipsToPixels(1000) == 67);

}  // namespace quillet
