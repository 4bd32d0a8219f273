/*
 * Formats a pack's textures as rows of text, and its texture count and platform as a status text.
 * FillTextureList marks the unknown formats first and then makes one row per texture, so that the
 * row at position i belongs to the texture at index i.
 */
#include "commands/texts/texture_list_text.h"

#include <cstdio>

#include "commands/texts/messages.h"
#include "common/hash_text.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

constexpr std::size_t kNumberWidth = 3;
constexpr std::size_t kSizeWidth = 4;

// "H" and the index in uppercase hexadecimal, without leading zeros.
std::string RowKey(std::int32_t index) {
  // Holds "H", up to eight digits and the terminating zero; index 26 gives "H1A".
  char text[16];
  std::snprintf(text, sizeof text, "H%X", static_cast<unsigned>(index));
  return text;
}

}  // namespace

std::string RightAligned(std::int64_t value, std::size_t width) {
  std::string text = std::to_string(value);
  // Keeps the low digits: 1234 in three characters gives "234", while 7 is padded below to two
  // spaces and "7".
  if (text.size() > width) return text.substr(text.size() - width);
  text.insert(0, width - text.size(), ' ');
  return text;
}

TextureListRow MakeTextureListRow(const CTpkTexture& texture, std::int32_t index) {
  TextureListRow row;
  row.key = RowKey(index);
  // Widened before the addition, so that the largest 32-bit index cannot overflow.
  row.number = RightAligned(static_cast<std::int64_t>(index) + 1, kNumberWidth);
  row.name = texture.TexName;
  row.hash = HexDigits(static_cast<std::uint32_t>(texture.Hash));
  row.width = RightAligned(texture.TexWidth, kSizeWidth);
  row.height = RightAligned(texture.TexHeight, kSizeWidth);
  row.format = std::string(FormatDisplayName(texture.FmtFormat, texture.FmtAlphaChannel));
  return row;
}

std::vector<TextureListRow> FillTextureList(CTpkFile& file) {
  MarkUnknownFormats(file);
  std::vector<TextureListRow> rows;
  rows.reserve(static_cast<std::size_t>(file.TextureCount()));
  for (std::int32_t i = 0; i < file.TextureCount(); ++i)
    rows.push_back(MakeTextureListRow(file.GetTexture(i), i));
  return rows;
}

Text PackStatusText(const CTpkFile& file) {
  return msg::PackStatus(file.TextureCount(), PlatformLabel(file.FileInfo.Platform));
}

}  // namespace quillet
