/*
 * Holds the texts the preview refuses with: constants where the wording is fixed, a function where
 * a number goes in.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/texts/text_template.h"

// The preview's own texts.
namespace quillet::msg {

// The preview: textures it cannot show, and a device it cannot make.
inline constexpr TextTemplate kPreviewBadSize =
    QUILLET_TEXT("PreviewMessages", "The texture cannot be previewed: its width or height is not positive.");
// One argument serves both sides, as both marks are %1.
inline Text PreviewTooLarge(std::int64_t maxSide) {
  return Text(
      QUILLET_TEXT("PreviewMessages", "The texture cannot be previewed: it is larger than %1 x %1 pixels."),
      maxSide);
}
// PreviewWindow::Show gives this for std::bad_alloc, after SetTexture fails.
inline constexpr TextTemplate kPreviewNoMemory =
    QUILLET_TEXT("PreviewMessages", "There is not enough memory to preview the texture.");
inline constexpr TextTemplate kPreviewRefused =
    QUILLET_TEXT("PreviewMessages", "The texture cannot be previewed: the preview device refused it.");
// MakePreviewPort gives this before a preview window exists, so it goes straight to the sink.
inline constexpr TextTemplate kPreviewUnavailable = QUILLET_TEXT(
    "PreviewMessages", "The texture preview is not available: its drawing device could not be made.");
}  // namespace quillet::msg
