#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "common/byte_array.h"

namespace quillet {

class CTpkTexture;

// Why a DDS file was not taken into a texture, in the order of the checks.
enum class DdsRefusal {
  kNotDds,           // no "DDS " magic
  kHeaderTruncated,  // the file ends inside its 128-byte header
  kHeightMismatch,
  kWidthMismatch,
  kMipCountMismatch,  // dwMipMapCount is not the texture's level count
  kWrongDxtFormat,    // DXT texture: another four-character code
  kUnknownFormat,     // the texture's format has no DDS form
  kFormatError,       // RGB or P8 texture: another bit count or masks
  kDataTruncated,     // the file ends before its palette or pixel data do
};

// The first header check that a DDS file fails for the texture, or nothing
// when its size, level count and format are exactly the texture's, so that
// ImportDDS takes its bytes as they are. Throws as ImportDDS does.
[[nodiscard]] std::optional<DdsRefusal> CheckDdsHeader(ByteSpan file, const CTpkTexture& texture);

// Takes the pixel data (and, for P8, the 1024-byte palette) of a DDS file into
// a texture whose size, level count and format it matches. Returns the first
// check that fails, or nothing when the data were taken in. Only
// `TexLength` bytes after the header (and palette) are used; more are
// ignored. The texture changes only when every check passed, and then only
// its pixel data (stored with SetData without noSwizzle, so Xbox P8 pixels
// are swizzled) and palette. Throws ConversionError when the texture has no
// level count or a negative `TexLength`.
[[nodiscard]] std::optional<DdsRefusal> ImportDDS(ByteSpan file, CTpkTexture& texture);

// How much of a DDS file ImportDDS takes in for the texture: the header, the
// palette of a P8 texture and `TexLength` bytes of pixel data.
std::uint64_t DdsBytesImported(const CTpkTexture& texture);

// The same for the file at `path`, which is only read, and only as far as
// the import uses it (a huge file is not taken into memory). Throws FileError
// when it cannot be read.
[[nodiscard]] std::optional<DdsRefusal> ImportDDS(const std::filesystem::path& path, CTpkTexture& texture);

}  // namespace quillet
