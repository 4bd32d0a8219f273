#include "texture/dxt5_alpha.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quillet {
namespace {

using Codes = std::array<int, 8>;

// The eight values of a half with these first two bytes, as decoders make
// them (integer division).
Codes CodesOf(int first, int second) {
  Codes codes{first, second, 0, 0, 0, 0, 0, 0};
  if (first <= second) {
    for (int i = 1; i < 5; ++i) codes[1 + i] = ((5 - i) * first + i * second) / 5;
    codes[6] = 0;
    codes[7] = 255;
  } else {
    for (int i = 1; i < 7; ++i) codes[1 + i] = ((7 - i) * first + i * second) / 7;
  }
  return codes;
}

bool Counts(int mask, int pixel) { return (mask >> pixel & 1) != 0; }

struct Fit {
  std::array<int, 16> indices{};
  std::int64_t error = 0;
};

// The nearest value for each pixel (the first of equals), all sixteen
// pixels at once in SSE2 vectors (every x86-64 processor has SSE2).
Fit Nearest(const Codes& codes, const DxtBlockAlpha& alpha, int mask) {
  const __m128i values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(alpha.data()));
  __m128i bestDistance = _mm_set1_epi8(static_cast<char>(0xFF));
  __m128i bestIndex = _mm_setzero_si128();
  for (int c = 0; c < 8; ++c) {
    const __m128i code = _mm_set1_epi8(static_cast<char>(codes[static_cast<std::size_t>(c)]));
    const __m128i distance = _mm_or_si128(_mm_subs_epu8(values, code), _mm_subs_epu8(code, values));
    // Strictly nearer: the smaller of the two is the new one, and they differ.
    const __m128i nearer = _mm_andnot_si128(_mm_cmpeq_epi8(distance, bestDistance),
                                            _mm_cmpeq_epi8(_mm_min_epu8(distance, bestDistance), distance));
    bestIndex = _mm_or_si128(_mm_andnot_si128(nearer, bestIndex),
                             _mm_and_si128(nearer, _mm_set1_epi8(static_cast<char>(c))));
    bestDistance = _mm_min_epu8(distance, bestDistance);
  }
  // Pixels outside the picture: index 0 and no error.
  alignas(16) std::uint8_t counted[16];
  for (int p = 0; p < 16; ++p) counted[p] = Counts(mask, p) ? 0xFF : 0;
  const __m128i inside = _mm_load_si128(reinterpret_cast<const __m128i*>(counted));
  bestIndex = _mm_and_si128(bestIndex, inside);
  bestDistance = _mm_and_si128(bestDistance, inside);
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_unpacklo_epi8(bestDistance, zero);
  const __m128i high = _mm_unpackhi_epi8(bestDistance, zero);
  alignas(16) std::int32_t squares[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(squares),
                  _mm_add_epi32(_mm_madd_epi16(low, low), _mm_madd_epi16(high, high)));
  alignas(16) std::uint8_t indices[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(indices), bestIndex);
  Fit fit;
  std::copy(std::begin(indices), std::end(indices), fit.indices.begin());
  fit.error = std::int64_t{squares[0]} + squares[1] + squares[2] + squares[3];
  return fit;
}

// Where each index lies between the first end (0) and the second (1); the
// fixed 0 and 255 of the six-value mode lie nowhere (-1).
double Position(int index, bool sixValues) {
  if (index == 0) return 0.0;
  if (index == 1) return 1.0;
  if (sixValues) return index >= 6 ? -1.0 : (index - 1) / 5.0;
  return (index - 1) / 7.0;
}

// The ends that put the indices' values nearest to the pixels' in the least
// squares sense; the given ends where the indices do not tell.
std::pair<int, int> LeastSquares(const Fit& fit, const DxtBlockAlpha& alpha, int mask, bool sixValues,
                                 std::pair<int, int> ends) {
  double a = 0, b = 0, c = 0, d = 0, e = 0;
  for (int p = 0; p < 16; ++p) {
    if (!Counts(mask, p)) continue;
    const double t = Position(fit.indices[static_cast<std::size_t>(p)], sixValues);
    if (t < 0) continue;
    const double x = alpha[static_cast<std::size_t>(p)];
    a += (1 - t) * (1 - t);
    b += (1 - t) * t;
    c += t * t;
    d += (1 - t) * x;
    e += t * x;
  }
  const double determinant = a * c - b * b;
  if (std::abs(determinant) < 1e-9) return ends;
  const auto clamp = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  return {clamp((d * c - b * e) / determinant), clamp((a * e - b * d) / determinant)};
}

// Ends that the mode allows: the eight-value mode needs the first above the
// second, the six-value mode the first at or below it.
std::pair<int, int> Allowed(std::pair<int, int> ends, bool sixValues) {
  auto [first, second] = ends;
  if (sixValues) return {std::min(first, second), std::max(first, second)};
  if (first < second) std::swap(first, second);
  if (first == second) {
    if (first < 255) {
      ++first;
    } else {
      --second;
    }
  }
  return {first, second};
}

struct Candidate {
  std::pair<int, int> ends;
  Fit fit;
};

Candidate Refined(const DxtBlockAlpha& alpha, int mask, bool sixValues) {
  // Start from the extremes of the values the mode interpolates.
  int low = 255;
  int high = 0;
  for (int p = 0; p < 16; ++p) {
    const int v = alpha[static_cast<std::size_t>(p)];
    if (!Counts(mask, p) || (sixValues && (v == 0 || v == 255))) continue;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  if (low > high) low = high = 0;
  std::pair<int, int> ends = Allowed(sixValues ? std::pair{low, high} : std::pair{high, low}, sixValues);
  Candidate best{ends, Nearest(CodesOf(ends.first, ends.second), alpha, mask)};
  for (int round = 0; round < 6 && best.fit.error > 0; ++round) {
    ends = Allowed(LeastSquares(best.fit, alpha, mask, sixValues, best.ends), sixValues);
    const Fit fit = Nearest(CodesOf(ends.first, ends.second), alpha, mask);
    if (fit.error >= best.fit.error) break;
    best = {ends, fit};
  }
  if (best.fit.error == 0) return best;
  // Rounding the ends may have missed a better pair close by.
  const std::pair<int, int> centre = best.ends;
  for (int df = -1; df <= 1; ++df) {
    for (int ds = -1; ds <= 1; ++ds) {
      const int first = centre.first + df;
      const int second = centre.second + ds;
      if (first < 0 || first > 255 || second < 0 || second > 255) continue;
      if (Allowed({first, second}, sixValues) != std::pair{first, second}) continue;
      const Fit fit = Nearest(CodesOf(first, second), alpha, mask);
      if (fit.error < best.fit.error) best = {{first, second}, fit};
    }
  }
  return best;
}

Dxt5AlphaHalf Pack(const Candidate& candidate) {
  Dxt5AlphaHalf half{};
  half[0] = static_cast<std::uint8_t>(candidate.ends.first);
  half[1] = static_cast<std::uint8_t>(candidate.ends.second);
  for (int group = 0; group < 2; ++group) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 8; ++i) {
      bits |= static_cast<std::uint32_t>(candidate.fit.indices[static_cast<std::size_t>(group * 8 + i)])
              << (3 * i);
    }
    for (int b = 0; b < 3; ++b)
      half[static_cast<std::size_t>(2 + 3 * group + b)] = static_cast<std::uint8_t>(bits >> (8 * b));
  }
  return half;
}

}  // namespace

Dxt5AlphaHalf EncodeDxt5Alpha(const DxtBlockAlpha& alpha, int mask) {
  const Candidate eight = Refined(alpha, mask, false);
  if (eight.fit.error == 0) return Pack(eight);
  const Candidate six = Refined(alpha, mask, true);
  return Pack(six.fit.error < eight.fit.error ? six : eight);
}

std::int64_t Dxt5AlphaError(const std::uint8_t* half, const DxtBlockAlpha& alpha, int mask) {
  const Codes codes = CodesOf(half[0], half[1]);
  std::int64_t error = 0;
  for (int group = 0; group < 2; ++group) {
    const std::uint32_t bits = static_cast<std::uint32_t>(half[2 + 3 * group]) |
                               static_cast<std::uint32_t>(half[3 + 3 * group]) << 8 |
                               static_cast<std::uint32_t>(half[4 + 3 * group]) << 16;
    for (int i = 0; i < 8; ++i) {
      const int p = group * 8 + i;
      if (!Counts(mask, p)) continue;
      const int d = codes[bits >> (3 * i) & 7] - alpha[static_cast<std::size_t>(p)];
      error += d * d;
    }
  }
  return error;
}

}  // namespace quillet
