#pragma once

#include <cstdint>
#include <filesystem>

#include "common/byte_array.h"

namespace quillet {

class CTpkTexture;

// Whether textures of a format have a BMP form (P8 and A8R8G8B8 have).
bool HasBmpForm(std::int32_t format);

// The whole BMP file of the top mipmap level of a P8 or A8R8G8B8 texture:
// file header, BITMAPINFOHEADER (biSizeImage is the texture's
// `TexPitchOrLinearSize` as it stands), for P8 a colour table of 256 entries,
// then the rows bottom-up, each padded with zeros to a multiple of 4 bytes.
// Pixel bytes and palette entries are copied as the texture holds them
// (Xbox P8 pixels in row order). The colour table is always 1024 bytes: a
// palette of another length is cut or filled with zeros, so that the pixel
// rows lie where the header says.
//
// Throws ConversionError for another format, a negative width or height,
// pixel data shorter than the top level, a file larger than
// kMaxConvertedFileSize, or an Xbox P8 texture without level count (its
// pixels have no row order).
ByteArray MakeBmp(const CTpkTexture& texture);

// Writes MakeBmp(texture) as the new contents of `path`, replacing any file
// there whole. Throws ConversionError as MakeBmp does (nothing is written
// then) and FileError when the file cannot be written.
void ExportBMP(const std::filesystem::path& path, const CTpkTexture& texture);

}  // namespace quillet
