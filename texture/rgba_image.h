#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillet {

// A picture in memory: rows from the top, each pixel four bytes red, green,
// blue, alpha (straight, not multiplied by alpha). The conversions between
// files, textures and pictures all meet in this one form.
struct RgbaImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> rgba;

  RgbaImage() = default;
  RgbaImage(std::int32_t w, std::int32_t h)
      : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

  std::size_t PixelCount() const {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  }
  // Every pixel has alpha 255.
  bool IsOpaque() const {
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
      if (rgba[i] != 255) return false;
    }
    return true;
  }
  std::uint8_t* Pixel(std::int32_t x, std::int32_t y) {
    return rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
  const std::uint8_t* Pixel(std::int32_t x, std::int32_t y) const {
    return rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
};

}  // namespace quillet
