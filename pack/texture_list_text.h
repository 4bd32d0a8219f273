#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pack/tpk_file.h"

namespace quillet {

// The texts of one row of the texture list, as the main window shows them.
struct TextureListRow {
  std::string key;     // "H" and the 0-based index in uppercase hexadecimal
  std::string number;  // the 1-based number, right-aligned in three characters
  std::string name;
  std::string hash;   // eight uppercase hexadecimal digits
  std::string width;  // right-aligned in four characters
  std::string height;
  std::string format;  // the display name of the pixel format
};

// "DXT1 (A)" for a DXT1 texture that uses alpha, the format's name for the
// other known formats, "Unknown" for any other code.
std::string_view FormatDisplayName(std::int32_t format, std::int32_t alphaChannel);

// The label of a platform code ("PC (NFSU)"), or an empty text for a code
// that no pack may carry.
std::string_view PlatformLabel(std::int32_t platform);

// The row of the texture at `index` (0-based).
TextureListRow MakeTextureListRow(const CTpkTexture& texture, std::int32_t index);

// Marks each texture of an unknown format (FmtFormatUnknown), as the list
// fill of the main window does.
void MarkUnknownFormats(CTpkFile& file);

// The rows of every texture, in index order, after MarkUnknownFormats.
std::vector<TextureListRow> FillTextureList(CTpkFile& file);

// "Textures: 12   Platform: PC (NFSU)", as the status bar shows it after a
// file was opened.
std::string PackStatusText(const CTpkFile& file);

// Decimal text right-aligned in `width` characters, of which a longer text
// keeps only the last `width`.
std::string RightAligned(std::int64_t value, std::size_t width);

}  // namespace quillet
