#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "common/byte_array.h"
#include "texture/rgba_image.h"

namespace quillet {

// The kinds of DXT block, named by what they hold.
enum class DxtKind {
  kDxt1,  // 8 bytes: colour; opaque, or with 1-bit alpha
  kDxt3,  // 16 bytes: 4-bit alpha, then colour
  kDxt5,  // 16 bytes: interpolated alpha, then colour
};

struct DxtEncoding {
  DxtKind kind = DxtKind::kDxt5;
  bool premultiplied = false;  // DXT2 and DXT4: colour multiplied by alpha
  bool oneBitAlpha = false;    // DXT1 only: pixels below alpha 128 transparent
  bool fast = false;           // stb's compressor (DXT1 with alpha: range fit), not cluster fit
  unsigned threads = 0;        // the most threads CompressDxt uses; 0: the machine's cores
};

// Bytes of one block, and of a level of `width` x `height` pixels.
std::int64_t DxtBlockBytes(DxtKind kind);
std::int64_t DxtLevelBytes(DxtKind kind, std::int64_t width, std::int64_t height);

// The DXT encoding of a texture format code, or false for a format that is
// no DXT format.
bool DxtEncodingOf(std::int32_t format, DxtEncoding& encoding);

// Asked between bands of blocks with the blocks done so far; returns false to
// stop the work.
using BlockProgress = std::function<bool(std::int64_t blocksDone)>;

// Compresses `image` into `out`, which must hold DxtLevelBytes of its size.
// The blocks are shared out in bands of whole block rows over the machine's
// cores; every block depends only on its own pixels, so the bytes are the
// same whatever the number of cores. Returns false when `progress` stopped
// it (`out` is then incomplete).
bool CompressDxt(const RgbaImage& image, const DxtEncoding& encoding, std::uint8_t* out,
                 const BlockProgress& progress = nullptr);

// The 16 pixels of one block, row after row, each red, green, blue and
// alpha. The colours of DXT2 and DXT4 blocks come as they are stored,
// multiplied by their alpha.
using DxtBlockPixels = std::array<std::uint8_t, 64>;
void DecodeDxtBlock(const std::uint8_t* block, DxtKind kind, DxtBlockPixels& pixels);

// The pixels of a level held in `blocks` (which must hold DxtLevelBytes of
// the size; the caller checks). Premultiplied colour is divided by alpha
// again.
RgbaImage DecompressDxt(ByteSpan blocks, const DxtEncoding& encoding, std::int32_t width,
                        std::int32_t height);

}  // namespace quillet
