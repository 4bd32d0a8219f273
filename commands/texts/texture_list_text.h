#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/texts/text_template.h"
#include "pack/format_names.h"
#include "pack/tpk_file.h"

namespace quillet {

// The texts of one row of the texture list, as the main window shows them
// (padded so that they sort as numbers) and `info` prints them.
struct TextureListRow {
  std::string key;     // "H" and the 0-based index in uppercase hexadecimal
  std::string number;  // the 1-based number, right-aligned in three characters
  std::string name;
  std::string hash;   // eight uppercase hexadecimal digits
  std::string width;  // right-aligned in four characters
  std::string height;
  std::string format;  // the display name of the pixel format
};

// The row of the texture at `index` (0-based).
TextureListRow MakeTextureListRow(const CTpkTexture& texture, std::int32_t index);

// The rows of every texture, in index order, after MarkUnknownFormats.
std::vector<TextureListRow> FillTextureList(CTpkFile& file);

// "Textures: 12   Platform: PC (NFSU)", as the status bar shows it after a
// file was opened.
Text PackStatusText(const CTpkFile& file);

// Decimal text right-aligned in `width` characters, of which a longer text
// keeps only the last `width`.
std::string RightAligned(std::int64_t value, std::size_t width);

}  // namespace quillet
