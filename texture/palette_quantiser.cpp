#include "texture/palette_quantiser.h"

#include <libimagequant.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <unordered_map>

namespace quillet {

// libimagequant's objects for one palette: its settings and its result.
struct PaletteQuantiser::Quantiser {
  liq_attr* attr = nullptr;
  liq_result* result = nullptr;
  ~Quantiser() {
    if (result != nullptr) liq_result_destroy(result);
    if (attr != nullptr) liq_attr_destroy(attr);
  }
};

namespace {

std::uint32_t ColourKey(const std::uint8_t* pixel) {
  return std::uint32_t{pixel[0]} | (std::uint32_t{pixel[1]} << 8) | (std::uint32_t{pixel[2]} << 16);
}

// The distinct colours of `image` in the order they first appear, or false
// when there are more than `maxColours`.
bool DistinctColours(const RgbaImage& image, int maxColours, std::vector<std::uint8_t>& colours) {
  std::unordered_map<std::uint32_t, int> seen;
  for (std::size_t i = 0; i < image.PixelCount(); ++i) {
    const std::uint8_t* pixel = image.rgba.data() + 4 * i;
    if (seen.emplace(ColourKey(pixel), static_cast<int>(seen.size())).second) {
      if (static_cast<int>(seen.size()) > maxColours) return false;
      colours.insert(colours.end(), pixel, pixel + 3);
    }
  }
  return true;
}

// The picture with alpha 255, as the quantiser takes opaque pictures.
std::vector<std::uint8_t> OpaqueCopy(const RgbaImage& image) {
  std::vector<std::uint8_t> copy(image.rgba);
  for (std::size_t i = 3; i < copy.size(); i += 4) copy[i] = 255;
  return copy;
}

}  // namespace

PaletteQuantiser::PaletteQuantiser(const RgbaImage& top, int maxColours) {
  maxColours = std::clamp(maxColours, 1, 256);
  if (DistinctColours(top, maxColours, colours_)) return;
  colours_.clear();

  auto quantiser = std::make_unique<Quantiser>();
  quantiser->attr = liq_attr_create();
  if (quantiser->attr == nullptr) throw std::bad_alloc();
  // libimagequant takes at least 2 colours.
  liq_set_max_colors(quantiser->attr, std::max(2, maxColours));
  const std::vector<std::uint8_t> pixels = OpaqueCopy(top);
  liq_image* image = liq_image_create_rgba(quantiser->attr, pixels.data(), top.width, top.height, 0);
  if (image == nullptr) throw std::bad_alloc();
  const liq_error error = liq_image_quantize(image, quantiser->attr, &quantiser->result);
  liq_image_destroy(image);
  if (error != LIQ_OK || quantiser->result == nullptr) throw std::bad_alloc();
  liq_set_dithering_level(quantiser->result, 1.0f);
  quantiser_ = quantiser.release();
}

PaletteQuantiser::~PaletteQuantiser() { delete quantiser_; }

ByteArray PaletteQuantiser::Map(const RgbaImage& image) {
  ByteArray indexes(image.PixelCount());
  if (quantiser_ != nullptr && colours_.empty()) {
    const std::vector<std::uint8_t> pixels = OpaqueCopy(image);
    liq_image* input = liq_image_create_rgba(quantiser_->attr, pixels.data(), image.width, image.height, 0);
    if (input == nullptr) throw std::bad_alloc();
    const liq_error error =
        liq_write_remapped_image(quantiser_->result, input, indexes.data(), indexes.size());
    liq_image_destroy(input);
    if (error != LIQ_OK) throw std::bad_alloc();
    // The palette is read after the remapping, which may refine it; later
    // pictures are mapped onto it by the nearest colour.
    const liq_palette* palette = liq_get_palette(quantiser_->result);
    for (unsigned i = 0; i < palette->count; ++i) {
      colours_.insert(colours_.end(), {palette->entries[i].r, palette->entries[i].g, palette->entries[i].b});
    }
    return indexes;
  }
  // Each pixel takes the nearest entry (its own colour, on the
  // top level), the first of equally near ones.
  std::unordered_map<std::uint32_t, std::uint8_t> cache;
  const std::size_t entries = colours_.size() / 3;
  for (std::size_t i = 0; i < image.PixelCount(); ++i) {
    const std::uint8_t* pixel = image.rgba.data() + 4 * i;
    const auto [found, added] = cache.emplace(ColourKey(pixel), 0);
    if (added) {
      int best = std::numeric_limits<int>::max();
      for (std::size_t e = 0; e < entries; ++e) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) {
          const int d = int{pixel[c]} - int{colours_[3 * e + c]};
          distance += d * d;
        }
        if (distance < best) {
          best = distance;
          found->second = static_cast<std::uint8_t>(e);
        }
      }
    }
    indexes[i] = found->second;
  }
  return indexes;
}

}  // namespace quillet
