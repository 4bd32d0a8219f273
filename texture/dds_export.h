#pragma once

#include <filesystem>

#include "common/byte_array.h"

namespace quillet {

class CTpkTexture;

// A texture written as a DDS file.
struct DdsFile {
  ByteArray bytes;
  // The texture's format has no DDS form, so the file carries an empty pixel
  // format. The caller warns that the file will be damaged and still
  // writes the file.
  bool unknownFormat = false;
};

// The whole DDS file of a texture: magic and header (dwMipMapCount is the
// texture's level count), the palette as stored for P8 textures, the pixel
// data in row order (GetData without noSwizzle), then
// 2 x `TexPitchOrLinearSize` - `TexLength` zero bytes when that is positive.
// After that, zero bytes are added while the surface data are shorter than the
// full chain of levels that the header announces (not for a format with no
// DDS form; a P8 palette does not count as surface data).
//
// Throws ConversionError when the texture has no level count, when the
// padding does not fit in 32 bits, or when the file would exceed
// kMaxConvertedFileSize.
DdsFile MakeDds(const CTpkTexture& texture);

// Writes MakeDds(texture) as the new contents of `path`, replacing any file
// there whole. Returns DdsFile::unknownFormat. Throws ConversionError as
// MakeDds does (nothing is written then) and FileError when the file cannot
// be written (an existing file stays as it was).
bool ExportDDS(const std::filesystem::path& path, const CTpkTexture& texture);

}  // namespace quillet
