#pragma once

#include <cstdint>
#include <string_view>

#include "pack/tpk_file.h"

namespace quillet {

// "DXT1 (A)" for a DXT1 texture that uses alpha, the format's name for the
// other known formats, "Unknown" for any other code.
std::string_view FormatDisplayName(std::int32_t format, std::int32_t alphaChannel);

// The label of a platform code ("PC (NFSU)"), or an empty text for a code
// that no pack may carry.
std::string_view PlatformLabel(std::int32_t platform);

// Marks each texture of an unknown format (FmtFormatUnknown).
void MarkUnknownFormats(CTpkFile& file);

}  // namespace quillet
