#include "texture/dxt_blocks.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "pack/pack_codes.h"
#include "texture/dxt5_alpha.h"
#include "texture/shared_work.h"
#include "texture/stb_image_glue.h"

namespace quillet {
namespace {

int SquishFlags(DxtKind kind) {
  switch (kind) {
    case DxtKind::kDxt1:
      return squish::kDxt1;
    case DxtKind::kDxt3:
      return squish::kDxt3;
    case DxtKind::kDxt5:
      break;
  }
  return squish::kDxt5;
}

// The 4 x 4 pixels of the block at block column `bx`, row `by`, as the
// compressor takes them, and the mask of those that lie inside the image.
// Pixels beyond the image's edge repeat the edge pixel.
int GatherBlock(const RgbaImage& image, const DxtEncoding& encoding, std::int32_t bx, std::int32_t by,
                std::array<std::uint8_t, 64>& pixels) {
  int mask = 0;
  for (int y = 0; y < 4; ++y) {
    const std::int32_t row = std::min(by * 4 + y, image.height - 1);
    for (int x = 0; x < 4; ++x) {
      const std::int32_t column = std::min(bx * 4 + x, image.width - 1);
      const std::uint8_t* source = image.Pixel(column, row);
      std::uint8_t* target = pixels.data() + 4 * (4 * y + x);
      std::copy_n(source, 4, target);
      if (encoding.premultiplied) {
        for (int c = 0; c < 3; ++c)
          target[c] = static_cast<std::uint8_t>((source[c] * source[3] + 127) / 255);
      }
      // An opaque DXT1 texture must never get a transparent pixel.
      if (encoding.kind == DxtKind::kDxt1 && !encoding.oneBitAlpha) target[3] = 255;
      if (row == by * 4 + y && column == bx * 4 + x) mask |= 1 << (4 * y + x);
    }
  }
  return mask;
}

DxtBlockAlpha AlphaOf(const std::array<std::uint8_t, 64>& pixels) {
  DxtBlockAlpha alpha{};
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels[4 * i + 3];
  return alpha;
}

// A DXT5 block's alpha half from our own encoder where it comes closer to
// the pixels than libsquish's; the colour half stays.
void KeepBetterAlpha(const std::array<std::uint8_t, 64>& pixels, int mask, std::uint8_t* block) {
  const DxtBlockAlpha alpha = AlphaOf(pixels);
  const Dxt5AlphaHalf ours = EncodeDxt5Alpha(alpha, mask);
  if (Dxt5AlphaError(ours.data(), alpha, mask) < Dxt5AlphaError(block, alpha, mask)) {
    std::copy(ours.begin(), ours.end(), block);
  }
}

// A DXT3 block's alpha half: each pixel's alpha rounded to 4 bits; pixels
// outside the image get 0.
void PutDxt3Alpha(const std::array<std::uint8_t, 64>& pixels, int mask, std::uint8_t* block) {
  for (int i = 0; i < 8; ++i) {
    int pair = 0;
    for (int half = 0; half < 2; ++half) {
      const int p = 2 * i + half;
      const int alpha = pixels[static_cast<std::size_t>(4 * p + 3)];
      if ((mask >> p & 1) != 0) pair |= (30 * alpha + 255) / 510 << (4 * half);
    }
    block[i] = static_cast<std::uint8_t>(pair);
  }
}

void CompressBlock(const std::array<std::uint8_t, 64>& pixels, int mask, const DxtEncoding& encoding,
                   std::uint8_t* block) {
  // Fast mode makes the colour half with stb's DXT compressor, which is
  // faster than libsquish's range fit and comes closer to the pixels. It has
  // no DXT1 blocks with transparent pixels: those stay with libsquish.
  if (encoding.fast && !(encoding.kind == DxtKind::kDxt1 && encoding.oneBitAlpha)) {
    const bool alphaHalf = encoding.kind != DxtKind::kDxt1;
    stb::CompressDxtColour(block + (alphaHalf ? 8 : 0), pixels.data());
    if (encoding.kind == DxtKind::kDxt5) {
      const Dxt5AlphaHalf alpha = EncodeDxt5Alpha(AlphaOf(pixels), mask);
      std::copy(alpha.begin(), alpha.end(), block);
    } else if (encoding.kind == DxtKind::kDxt3) {
      PutDxt3Alpha(pixels, mask, block);
    }
    return;
  }
  const int flags =
      SquishFlags(encoding.kind) | (encoding.fast ? squish::kColourRangeFit : squish::kColourClusterFit);
  squish::CompressMasked(pixels.data(), mask, block, flags);
  if (encoding.kind == DxtKind::kDxt5) KeepBetterAlpha(pixels, mask, block);
}

void CompressRows(const RgbaImage& image, const DxtEncoding& encoding, std::uint8_t* out,
                  std::int32_t firstRow, std::int32_t endRow) {
  const std::int32_t across = (image.width + 3) / 4;
  const std::int64_t blockBytes = DxtBlockBytes(encoding.kind);
  std::array<std::uint8_t, 64> pixels{};
  for (std::int32_t by = firstRow; by < endRow; ++by) {
    for (std::int32_t bx = 0; bx < across; ++bx) {
      const int mask = GatherBlock(image, encoding, bx, by, pixels);
      CompressBlock(pixels, mask, encoding, out + (static_cast<std::int64_t>(by) * across + bx) * blockBytes);
    }
  }
}

// Block rows per band: small enough for even shares and frequent progress,
// large enough that starting threads costs nothing to speak of.
constexpr std::int32_t kBandRows = 8;

}  // namespace

// The pack format whose blocks are of `kind` as they stand (DXT2 and DXT4
// blocks are laid out as DXT3 and DXT5 blocks); its sizes are the kind's.
const codes::PixelFormatInfo& FormatOfKind(DxtKind kind) {
  switch (kind) {
    case DxtKind::kDxt1:
      return *codes::FindPixelFormat(codes::kFormatDxt1);
    case DxtKind::kDxt3:
      return *codes::FindPixelFormat(codes::kFormatDxt3);
    case DxtKind::kDxt5:
      break;
  }
  return *codes::FindPixelFormat(codes::kFormatDxt5);
}

std::int64_t DxtBlockBytes(DxtKind kind) { return FormatOfKind(kind).blockBytes; }

std::int64_t DxtLevelBytes(DxtKind kind, std::int64_t width, std::int64_t height) {
  return codes::LevelBytes(FormatOfKind(kind), width, height);
}

bool DxtEncodingOf(std::int32_t format, DxtEncoding& encoding) {
  const codes::PixelFormatInfo* info = codes::FindPixelFormat(format);
  if (info == nullptr) return false;
  switch (info->layout) {
    case codes::PixelLayout::kDxt1:
      encoding.kind = DxtKind::kDxt1;
      break;
    case codes::PixelLayout::kDxt3:
      encoding.kind = DxtKind::kDxt3;
      break;
    case codes::PixelLayout::kDxt5:
      encoding.kind = DxtKind::kDxt5;
      break;
    default:
      return false;
  }
  encoding.premultiplied = info->premultiplied;
  return true;
}

bool CompressDxt(const RgbaImage& image, const DxtEncoding& encoding, std::uint8_t* out,
                 const BlockProgress& progress) {
  const std::int32_t down = (image.height + 3) / 4;
  const std::int32_t across = (image.width + 3) / 4;
  // Each worker takes the next band until none is left; every band is written
  // to its own bytes, so the order in which they finish does not matter.
  std::atomic<std::int32_t> nextBand{0};
  std::atomic<std::int64_t> rowsDone{0};
  std::atomic<bool> stop{false};
  const std::int32_t bands = (down + kBandRows - 1) / kBandRows;
  const auto work = [&] {
    for (std::int32_t band = nextBand++; band < bands && !stop; band = nextBand++) {
      const std::int32_t first = band * kBandRows;
      const std::int32_t end = std::min(down, first + kBandRows);
      CompressRows(image, encoding, out, first, end);
      rowsDone += end - first;
    }
  };
  const unsigned helpers =
      std::min<unsigned>(ConversionThreads(encoding.threads), static_cast<unsigned>(std::max(1, bands))) - 1;
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
  // This thread works too, and reports progress between its bands.
  for (std::int32_t band = nextBand++; band < bands && !stop; band = nextBand++) {
    const std::int32_t first = band * kBandRows;
    const std::int32_t end = std::min(down, first + kBandRows);
    CompressRows(image, encoding, out, first, end);
    rowsDone += end - first;
    if (progress && !progress(rowsDone * across)) stop = true;
  }
  for (std::thread& thread : threads) thread.join();
  return !stop;
}

void DecodeDxtBlock(const std::uint8_t* block, DxtKind kind, DxtBlockPixels& pixels) {
  squish::Decompress(pixels.data(), block, SquishFlags(kind));
}

RgbaImage DecompressDxt(ByteSpan blocks, const DxtEncoding& encoding, std::int32_t width,
                        std::int32_t height) {
  RgbaImage image(width, height);
  const std::int32_t across = (width + 3) / 4;
  const std::int32_t down = (height + 3) / 4;
  const std::int64_t blockBytes = DxtBlockBytes(encoding.kind);
  DxtBlockPixels pixels{};
  for (std::int32_t by = 0; by < down; ++by) {
    for (std::int32_t bx = 0; bx < across; ++bx) {
      DecodeDxtBlock(blocks.data() + (static_cast<std::int64_t>(by) * across + bx) * blockBytes,
                     encoding.kind, pixels);
      for (int y = 0; y < 4 && by * 4 + y < height; ++y) {
        for (int x = 0; x < 4 && bx * 4 + x < width; ++x) {
          const std::uint8_t* source = pixels.data() + 4 * (4 * y + x);
          std::uint8_t* target = image.Pixel(bx * 4 + x, by * 4 + y);
          std::copy_n(source, 4, target);
          if (encoding.premultiplied && source[3] != 0) {
            for (int c = 0; c < 3; ++c) {
              target[c] =
                  static_cast<std::uint8_t>(std::min(255, (source[c] * 255 + source[3] / 2) / source[3]));
            }
          }
        }
      }
    }
  }
  return image;
}

}  // namespace quillet
