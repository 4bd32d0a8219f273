#pragma once

#include <string_view>

#include "commands/texts/dialogs.h"
#include "commands/texts/text_template.h"

// The texts of comparing the open pack with another pack file.
namespace quillet::app::text {

inline constexpr TextTemplate kFileCompare = QUILLET_TEXT("Compare", "&Compare with...");
inline constexpr TextTemplate kFileEndComparison = QUILLET_TEXT("Compare", "&End Comparison");
inline constexpr TextTemplate kShowOnlyDifferences = QUILLET_TEXT("Compare", "Show only &differences");

// The other pack's file name, and why it did not load.
inline constexpr TextTemplate kCompareLoadFailed = QUILLET_TEXT("Compare", "%1 cannot be compared: %2");

// The bar above the list: the other pack's file name, and the counts.
inline constexpr TextTemplate kComparedWith = QUILLET_TEXT("Compare", "Compared with %1: %2");
inline constexpr TextTemplate kNoDifferences = QUILLET_TEXT("Compare", "no differences");
inline constexpr PluralTemplate kCountChanged = QUILLET_TEXT_N("Compare", "%n changed", "%n changed");
inline constexpr PluralTemplate kCountAdded = QUILLET_TEXT_N("Compare", "%n added", "%n added");
inline constexpr PluralTemplate kCountRemoved = QUILLET_TEXT_N("Compare", "%n removed", "%n removed");
inline constexpr PluralTemplate kCountMoved = QUILLET_TEXT_N("Compare", "%n moved", "%n moved");
inline constexpr TextTemplate kPackFieldsDiffer = QUILLET_TEXT("Compare", "pack fields differ: %1");

// A row's tooltip, and the panel's fact of it: the other pack's file name,
// and the texture's number there.
inline constexpr TextTemplate kDifferenceAdded = QUILLET_TEXT("Compare", "Added: not in %1");
inline constexpr TextTemplate kDifferenceRemoved = QUILLET_TEXT("Compare", "Removed: only in %1, as #%2");
inline constexpr TextTemplate kDifferenceMoved = QUILLET_TEXT("Compare", "Moved: #%2 in %1");
inline constexpr TextTemplate kDifferenceChanged = QUILLET_TEXT("Compare", "Differs from %1: %2");
inline constexpr TextTemplate kPixelsDiffer = QUILLET_TEXT("Compare", "pixels differ");
// The top level's PSNR with two decimals.
inline constexpr TextTemplate kPixelsDifferPsnr = QUILLET_TEXT("Compare", "pixels differ (PSNR %1 dB)");
inline constexpr TextTemplate kMovedFrom = QUILLET_TEXT("Compare", "moved, #%2 in %1");

}  // namespace quillet::app::text

namespace quillet::app {

inline FileDialogRequest ComparePackRequest() {
  return {QUILLET_TEXT("FileDialogs", "Compare with"),
          dialogs::kPackFilterName,
          dialogs::kPackFilterPattern,
          "bin",
          {},
          {{dialogs::kAllFilesFilterName, "*", ""}}};
}

}  // namespace quillet::app
