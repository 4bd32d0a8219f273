/*
 * Turns a texture level into premultiplied 32-bit pixels, choosing the path by the level's layout.
 * BGRA levels are converted pixel by pixel; DXT levels go block by block, in one pass when small
 * and otherwise in bands of block rows handed to ShareOut. The bands read the same level and write
 * into the same image, but to separate rows, so they need no lock. Each band reports overbright
 * colours in its own slot, and the slots are merged after ShareOut.
 */
#include "preview/sprite_image.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "preview/pixel_math.h"
#include "texture/dxt_blocks.h"
#include "texture/shared_work.h"

namespace quillet::preview {
namespace {

// A level this large is decoded in bands of block rows over the cores: the
// first preview of a large texture waits for it.
constexpr std::size_t kSharedFromBlocks = 128 * 128;
constexpr int kBands = 16;

// Decodes the block rows [firstRow, endRow); tells whether a colour came out
// larger than its alpha.
bool DecodeDxtRows(const Surface& level, const DxtEncoding& decoding, int firstRow, int endRow,
                   SpriteImage& image) {
  const std::size_t blockBytes = static_cast<std::size_t>(level.FormatInfo().blockBytes);
  const int across = (level.Width() + 3) / 4;
  const std::size_t stride = static_cast<std::size_t>(level.Width()) * 4;
  // Blocks lie one after another without padding, so `block` is placed once and then runs on from
  // row to row. A band starting at row 16 of a level 256 blocks wide begins 4096 blocks in.
  const std::uint8_t* block =
      level.Bytes().data() + static_cast<std::size_t>(firstRow) * static_cast<std::size_t>(across) * blockBytes;
  DxtBlockPixels rgba{};
  std::array<std::uint32_t, 16> pixels{};
  bool overbright = false;
  for (int by = firstRow; by < endRow; ++by) {
    // Blocks at the right and bottom edges may reach past the picture.
    const int rows = std::min(4, level.Height() - by * 4);
    std::uint8_t* const blockRow = image.bgra.Data() + static_cast<std::size_t>(by) * 4 * stride;
    for (int bx = 0; bx < across; ++bx, block += blockBytes) {
      DecodeDxtBlock(block, decoding.kind, rgba);
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t value =
            pixel::Pack(rgba[4 * i + 2], rgba[4 * i + 1], rgba[4 * i], rgba[4 * i + 3]);
        pixels[i] = decoding.premultiplied ? value : pixel::Premultiplied(value);
      }
      // Only colours stored already multiplied can exceed their alpha; the multiplication above
      // gives at most the alpha itself.
      if (decoding.premultiplied) {
        for (const std::uint32_t value : pixels) overbright = overbright || pixel::Overbright(value);
      }
      // At width 6 there are two blocks across: the second copies 2 columns, 8 bytes a row, and
      // its other columns are dropped.
      const std::size_t columns = static_cast<std::size_t>(std::min(4, level.Width() - bx * 4));
      for (int y = 0; y < rows; ++y) {
        std::memcpy(blockRow + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(bx) * 16,
                    pixels.data() + y * 4, columns * 4);
      }
    }
  }
  return overbright;
}

void DecodeDxt(const Surface& level, SpriteImage& image) {
  DxtEncoding decoding;
  DxtEncodingOf(level.FormatInfo().code, decoding);
  const int across = (level.Width() + 3) / 4;
  const int down = (level.Height() + 3) / 4;
  if (static_cast<std::size_t>(across) * static_cast<std::size_t>(down) < kSharedFromBlocks) {
    image.overbright = DecodeDxtRows(level, decoding, 0, down, image);
    return;
  }
  // No more bands than block rows, so no band is empty, and no more than the slots of
  // `overbright`.
  const int bands = std::min(kBands, down);
  std::array<bool, kBands> overbright{};
  ShareOut(static_cast<std::size_t>(bands), 0, [&](std::size_t band) {
    // Each band ends where the next begins, whatever the rounding: 130 rows in 16 bands give [0,
    // 8), [8, 16) and so on up to 130.
    const int first = down * static_cast<int>(band) / bands;
    const int end = down * static_cast<int>(band + 1) / bands;
    overbright[band] = DecodeDxtRows(level, decoding, first, end, image);
  });
  image.overbright = std::any_of(overbright.begin(), overbright.end(), [](bool value) { return value; });
}

void DecodeBgra(const Surface& level, SpriteImage& image, bool opaque) {
  const std::uint8_t* in = level.Bytes().data();
  std::uint8_t* out = image.bgra.Data();
  const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  // Setting the top byte makes the alpha 255, under which the multiplication leaves the colours
  // unchanged; 0 keeps the stored alpha.
  const std::uint32_t alpha = opaque ? 0xFF000000u : 0;
  for (std::size_t i = 0; i < pixels; ++i, in += 4, out += 4) {
    pixel::Store(out, pixel::Premultiplied(pixel::Load(in) | alpha));
  }
}

}  // namespace

SpriteImage DecodeForSprite(const Surface& level) {
  const std::size_t bytes =
      static_cast<std::size_t>(level.Width()) * static_cast<std::size_t>(level.Height()) * 4;
  // The bytes start unset and may be an earlier buffer's memory, so each case below must write
  // them all.
  SpriteImage image{level.Width(), level.Height(), PixelBuffer(bytes, PixelBuffer::Fill::kNone)};
  switch (level.FormatInfo().layout) {
    case TexelLayout::kBgra:
      DecodeBgra(level, image, false);
      break;
    case TexelLayout::kBgrx:
      DecodeBgra(level, image, true);
      break;
    case TexelLayout::kDxt1:
    case TexelLayout::kDxt3:
    case TexelLayout::kDxt5:
    case TexelLayout::kDxt3Premult:
    case TexelLayout::kDxt5Premult:
      DecodeDxt(level, image);
      break;
    case TexelLayout::kNone:
      // A depth surface has no colours: the image is transparent.
      std::fill_n(image.bgra.Data(), bytes, std::uint8_t{0});
      break;
  }
  return image;
}

}  // namespace quillet::preview
