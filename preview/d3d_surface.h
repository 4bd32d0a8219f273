#pragma once

#include <cstdint>
#include <span>

#include "preview/d3d_formats.h"
#include "preview/pixel_buffer.h"

namespace quillet::preview {

// One surface of the device: a back buffer, a depth surface or one level of a
// texture. Its bytes are laid out as the format lays them out, row after row
// (rows of blocks for DXT), with no padding: LevelBytes of its size. A new
// surface holds zero bytes.
class Surface {
 public:
  // Throws D3DError (kOutOfMemory) when the bytes cannot be allocated. The
  // size and format are checked by the device before.
  Surface(int width, int height, const SurfaceFormatInfo& format);

  int Width() const { return width_; }
  int Height() const { return height_; }
  D3DFormat Format() const { return format_->code; }
  const SurfaceFormatInfo& FormatInfo() const { return *format_; }

  std::span<std::uint8_t> Bytes() { return bytes_.Bytes(); }
  std::span<const std::uint8_t> Bytes() const { return bytes_.Bytes(); }
  std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.Size()); }

 private:
  int width_;
  int height_;
  const SurfaceFormatInfo* format_;
  PixelBuffer bytes_;
};

}  // namespace quillet::preview
