#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/text_template.h"

// The preview's own texts.
namespace quillet::msg {

// The preview: textures it cannot show, and a device it cannot make.
inline constexpr std::string_view kPreviewBadSize =
    "The texture cannot be previewed: its width or height is not positive.";
inline std::string PreviewTooLarge(std::int64_t maxSide) {
  return FillText(
      QUILLET_TEXT("PreviewMessages", "The texture cannot be previewed: it is larger than %1 x %1 pixels."),
      maxSide);
}
inline constexpr std::string_view kPreviewNoMemory = "There is not enough memory to preview the texture.";
inline constexpr std::string_view kPreviewRefused =
    "The texture cannot be previewed: the preview device refused it.";
inline constexpr std::string_view kPreviewUnavailable =
    "The texture preview is not available: its drawing device could not be made.";
}  // namespace quillet::msg
