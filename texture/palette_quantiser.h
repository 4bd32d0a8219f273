#pragma once

#include <cstdint>
#include <vector>

#include "common/byte_array.h"
#include "texture/rgba_image.h"

namespace quillet {

// Chooses at most `maxColours` (1 to 256) colours for opaque pictures and
// maps pictures onto them. A picture with no more colours than that keeps its
// colours exactly; otherwise a quantiser chooses them and maps with
// dithering. Alpha is not looked at.
class PaletteQuantiser {
 public:
  // The palette is chosen from `top`, the largest picture.
  PaletteQuantiser(const RgbaImage& top, int maxColours);
  ~PaletteQuantiser();
  PaletteQuantiser(const PaletteQuantiser&) = delete;
  PaletteQuantiser& operator=(const PaletteQuantiser&) = delete;

  // One index per pixel of `image`: the top picture first (mapped with
  // dithering when the colours were chosen), then smaller levels (mapped to
  // the nearest colour).
  ByteArray Map(const RgbaImage& image);

  // The chosen colours as red, green, blue; complete after the first Map.
  const std::vector<std::uint8_t>& Colours() const { return colours_; }

 private:
  struct Quantiser;
  std::vector<std::uint8_t> colours_;
  Quantiser* quantiser_ = nullptr;  // null when the colours were taken exactly
};

}  // namespace quillet
