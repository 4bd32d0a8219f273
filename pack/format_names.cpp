/*
 * Looks up format and platform codes in the tables of pack_codes.h to get display text and to flag
 * unknown formats.
 */
#include "pack/format_names.h"

#include "pack/pack_codes.h"

namespace quillet {

std::string_view FormatDisplayName(std::int32_t format, std::int32_t alphaChannel) {
  const codes::PixelFormatInfo* info = codes::FindPixelFormat(format);
  if (info == nullptr) return codes::kUnknownFormatName;
  // With alpha channel 1, DXT1 reads "DXT1 (A)", while DXT5 stays "DXT5".
  if (format == codes::kFormatDxt1 && alphaChannel == codes::kAlphaChannelUsed) return codes::kDxt1AlphaName;
  return info->name;
}

std::string_view PlatformLabel(std::int32_t platform) {
  const codes::PlatformInfo* info = codes::FindPlatform(platform);
  return info == nullptr ? std::string_view() : info->label;
}

void MarkUnknownFormats(CTpkFile& file) {
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    CTpkTexture& texture = file.GetTexture(i);
    // The loop sets the flag but does not clear it.
    if (codes::FindPixelFormat(texture.FmtFormat) == nullptr) texture.FmtFormatUnknown = true;
  }
}

}  // namespace quillet
