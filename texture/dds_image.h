#pragma once

#include "common/byte_array.h"
#include "texture/rgba_image.h"

namespace quillet {

// The top level of a DDS file of any format that the conversions read: DXT1
// to DXT5 (DXT2 and DXT4 divided by alpha again), 8-bit palette files as the
// DDS export writes them (a 1024-byte palette of blue, green, red, unused),
// and RGB, luminance or alpha files of 8, 16, 24 or 32 bits per pixel
// described by their masks. Throws ImageError for a damaged or unsupported
// file and for one larger than the picture limits of ReadImage.
RgbaImage ReadDdsImage(ByteSpan file);

}  // namespace quillet
