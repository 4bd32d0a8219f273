#include "texture/mip_levels.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "pack/pack_codes.h"
#include "texture/shared_work.h"

namespace quillet {
namespace {

// sRGB bytes in linear light, 0 to 1.
const std::array<float, 256>& SrgbToLinear() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> linear{};
    for (std::size_t i = 0; i < linear.size(); ++i) {
      const double c = static_cast<double>(i) / 255.0;
      linear[i] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return linear;
  }();
  return table;
}

// Linear light in 16 bits to the nearest sRGB byte. 16 bits tell even the
// darkest sRGB steps apart (about 20 units each).
const std::vector<std::uint8_t>& LinearToSrgb() {
  static const std::vector<std::uint8_t> table = [] {
    std::vector<std::uint8_t> srgb(65536);
    for (std::size_t i = 0; i < srgb.size(); ++i) {
      const double v = static_cast<double>(i) / 65535.0;
      const double s = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
      srgb[i] = static_cast<std::uint8_t>(std::clamp(std::lround(s * 255.0), 0L, 255L));
    }
    return srgb;
  }();
  return table;
}

std::uint16_t To16(float value) {
  return static_cast<std::uint16_t>(std::clamp(value, 0.0f, 1.0f) * 65535.0f + 0.5f);
}

// Mitchell and Netravali's cubic with B = C = 1/3: sharp without much ringing.
double Mitchell(double x) {
  x = std::abs(x);
  if (x < 1) return (7 * x * x * x - 12 * x * x + 16.0 / 3) / 6;
  if (x < 2) return (-7.0 / 3 * x * x * x + 12 * x * x - 20 * x + 32.0 / 3) / 6;
  return 0;
}

// Which source pixels make each pixel of one axis, and with what weights
// (together 1). Pixels beyond the edge count as the edge pixel.
struct Axis {
  std::vector<std::int32_t> first;
  std::vector<std::int32_t> count;
  std::vector<std::size_t> start;  // of each pixel's weights in `weights`
  std::vector<float> weights;
};

Axis MakeAxis(std::int32_t source, std::int32_t target) {
  Axis axis;
  axis.first.resize(static_cast<std::size_t>(target));
  axis.count.resize(static_cast<std::size_t>(target));
  axis.start.resize(static_cast<std::size_t>(target));
  const double scale = static_cast<double>(source) / target;
  std::vector<double> sums;
  for (std::int32_t out = 0; out < target; ++out) {
    const auto o = static_cast<std::size_t>(out);
    axis.start[o] = axis.weights.size();
    if (source == target) {  // the same size: the pixels as they are
      axis.first[o] = out;
      axis.count[o] = 1;
      axis.weights.push_back(1.0f);
      continue;
    }
    const double centre = (out + 0.5) * scale;
    const double radius = 2 * scale;
    const auto low = static_cast<std::int32_t>(std::floor(centre - radius));
    const auto high = static_cast<std::int32_t>(std::ceil(centre + radius));
    const std::int32_t first = std::clamp(low, 0, source - 1);
    const std::int32_t last = std::clamp(high, 0, source - 1);
    sums.assign(static_cast<std::size_t>(last - first + 1), 0.0);
    double total = 0;
    for (std::int32_t i = low; i <= high; ++i) {
      const double weight = Mitchell((i + 0.5 - centre) / scale);
      sums[static_cast<std::size_t>(std::clamp(i, 0, source - 1) - first)] += weight;
      total += weight;
    }
    axis.first[o] = first;
    axis.count[o] = last - first + 1;
    for (const double sum : sums) axis.weights.push_back(static_cast<float>(sum / total));
  }
  return axis;
}

// One output of the filter: its size and the axes that make it.
struct Level {
  RgbaImage image;
  Axis across;
  Axis down;
};

// A band of rows of one level: the unit of work of one core.
struct Band {
  std::size_t level;
  std::int32_t first;
  std::int32_t end;
};

std::vector<Band> BandsOf(const std::vector<Level>& levels) {
  std::vector<Band> bands;
  for (std::size_t l = 0; l < levels.size(); ++l) {
    const std::int32_t rows = levels[l].image.height;
    // Eight bands of a large level, so that the cores share it evenly;
    // never fewer than 16 rows, as each band filters the rows around it too.
    const std::int32_t step = std::max(16, (rows + 7) / 8);
    for (std::int32_t first = 0; first < rows; first += step)
      bands.push_back({l, first, std::min(rows, first + step)});
  }
  // Level by level: the largest bands come first, so that none is left alone
  // at the end.
  return bands;
}

}  // namespace

LevelMaker::LevelMaker(const RgbaImage& picture, unsigned threads)
    : width_(picture.width), height_(picture.height), threads_(threads) {
  const std::array<float, 256>& linear = SrgbToLinear();
  linear_.resize(picture.rgba.size());
  constexpr std::int32_t kRows = 64;
  ShareOut(static_cast<std::size_t>((height_ + kRows - 1) / kRows), threads_, [&](std::size_t band) {
    const auto row = static_cast<std::int32_t>(band) * kRows;
    const std::size_t begin = static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) * 4;
    const std::size_t end =
        static_cast<std::size_t>(std::min(height_, row + kRows)) * static_cast<std::size_t>(width_) * 4;
    for (std::size_t i = begin; i < end; i += 4) {
      const float alpha = picture.rgba[i + 3] / 255.0f;
      for (std::size_t c = 0; c < 3; ++c) linear_[i + c] = To16(linear[picture.rgba[i + c]] * alpha);
      linear_[i + 3] = static_cast<std::uint16_t>(picture.rgba[i + 3] * 257);
    }
  });
}

namespace {

// The source row `row` filtered across into `out`. A pixel's four channels
// are one SSE2 vector (every x86-64 processor has SSE2): the sums are the
// same, in the same order, as four scalar ones.
void FilterAcross(const std::uint16_t* linear, std::int32_t width, const Axis& across, std::int32_t row,
                  float* source, float* out) {
  const std::uint16_t* in = linear + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4;
  const __m128 unit = _mm_set1_ps(1.0f / 65535.0f);
  const __m128i zero = _mm_setzero_si128();
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * 4; i += 4) {
    const __m128i pixel = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
    _mm_storeu_ps(source + i, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(pixel, zero)), unit));
  }
  for (std::size_t o = 0; o < across.first.size(); ++o) {
    const float* weights = across.weights.data() + across.start[o];
    const float* pixel = source + static_cast<std::size_t>(across.first[o]) * 4;
    __m128 sum = _mm_setzero_ps();
    for (std::int32_t k = 0; k < across.count[o]; ++k, pixel += 4) {
      sum = _mm_add_ps(sum, _mm_mul_ps(_mm_set1_ps(weights[k]), _mm_loadu_ps(pixel)));
    }
    _mm_storeu_ps(out + 4 * o, sum);
  }
}

// Filters the rows [first, end) of one level from the linear copy. Each
// source row is filtered across once, into a ring that holds the rows that
// the output row at hand needs (the rows needed only ever move down), and
// the ring's rows are then filtered down.
void FilterBand(const std::vector<std::uint16_t>& linear, std::int32_t width, Level& level,
                std::int32_t first, std::int32_t end) {
  const Axis& down = level.down;
  const auto outRow = static_cast<std::size_t>(level.image.width) * 4;
  std::int32_t ringRows = 1;
  for (std::int32_t y = first; y < end; ++y)
    ringRows = std::max(ringRows, down.count[static_cast<std::size_t>(y)]);
  // Left unset: every row of the ring is written before it is read.
  const std::unique_ptr<float[]> ring(new float[static_cast<std::size_t>(ringRows) * outRow]);
  const std::unique_ptr<float[]> source(new float[static_cast<std::size_t>(width) * 4]);
  const auto ringRow = [&](std::int32_t row) {
    return ring.get() + static_cast<std::size_t>(row % ringRows) * outRow;
  };

  const std::vector<std::uint8_t>& srgb = LinearToSrgb();
  std::vector<float> sums(outRow);
  std::int32_t filtered = -1;  // the last source row in the ring
  for (std::int32_t y = first; y < end; ++y) {
    const auto r = static_cast<std::size_t>(y);
    const std::int32_t top = down.first[r];
    const std::int32_t bottom = top + down.count[r] - 1;
    for (std::int32_t row = std::max(filtered + 1, top); row <= bottom; ++row) {
      FilterAcross(linear.data(), width, level.across, row, source.get(), ringRow(row));
    }
    filtered = std::max(filtered, bottom);

    const float* weights = down.weights.data() + down.start[r];
    std::fill(sums.begin(), sums.end(), 0.0f);
    for (std::int32_t k = 0; k < down.count[r]; ++k) {
      const float* in = ringRow(top + k);
      for (std::size_t i = 0; i < outRow; ++i) sums[i] += weights[k] * in[i];
    }
    std::uint8_t* out = level.image.Pixel(0, y);
    for (std::size_t i = 0; i < outRow; i += 4) {
      const float alpha = std::clamp(sums[i + 3], 0.0f, 1.0f);
      out[i + 3] = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
      // A pixel that shows nothing keeps no colour: the filter's faint
      // ringing beside a cut-out would make any colour of it.
      for (std::size_t c = 0; c < 3; ++c) out[i + c] = out[i + 3] > 0 ? srgb[To16(sums[i + c] / alpha)] : 0;
    }
  }
}

std::vector<RgbaImage> Filter(const std::vector<std::uint16_t>& linear, std::int32_t width,
                              std::int32_t height,
                              const std::vector<std::pair<std::int32_t, std::int32_t>>& sizes,
                              unsigned threads) {
  std::vector<Level> levels;
  levels.reserve(sizes.size());
  for (const auto& [w, h] : sizes)
    levels.push_back({RgbaImage(w, h), MakeAxis(width, w), MakeAxis(height, h)});
  const std::vector<Band> bands = BandsOf(levels);

  ShareOut(bands.size(), threads, [&](std::size_t i) {
    FilterBand(linear, width, levels[bands[i].level], bands[i].first, bands[i].end);
  });

  std::vector<RgbaImage> images;
  images.reserve(levels.size());
  for (Level& level : levels) images.push_back(std::move(level.image));
  return images;
}

}  // namespace

std::vector<RgbaImage> LevelMaker::LowerLevels(std::int32_t count) const {
  std::vector<std::pair<std::int32_t, std::int32_t>> sizes;
  for (std::int32_t level = 1; level <= count; ++level) {
    sizes.emplace_back(static_cast<std::int32_t>(codes::LevelSide(width_, level)),
                       static_cast<std::int32_t>(codes::LevelSide(height_, level)));
  }
  return Filter(linear_, width_, height_, sizes, threads_);
}

}  // namespace quillet
