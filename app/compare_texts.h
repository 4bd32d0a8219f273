#pragma once

#include <string_view>

#include "commands/dialogs.h"

// The texts of comparing the open pack with another pack file. "OTHER"
// becomes the other pack's file name, "N" a number.
namespace quillet::app::text {

inline constexpr std::string_view kFileCompare = "&Compare with...";
inline constexpr std::string_view kFileEndComparison = "&End Comparison";
inline constexpr std::string_view kShowOnlyDifferences = "Show only &differences";

// "OTHER cannot be compared: " and why the pack did not load.
inline constexpr std::string_view kCompareLoadFailed = "OTHER cannot be compared: ";

// The bar above the list: "Compared with OTHER: " and the counts.
inline constexpr std::string_view kComparedWith = "Compared with OTHER: ";
inline constexpr std::string_view kNoDifferences = "no differences";
inline constexpr std::string_view kCountChanged = "N changed";
inline constexpr std::string_view kCountAdded = "N added";
inline constexpr std::string_view kCountRemoved = "N removed";
inline constexpr std::string_view kCountMoved = "N moved";
inline constexpr std::string_view kPackFieldsDiffer = "pack fields differ: ";

// A row's tooltip, and the panel's fact of it. "#N" is the texture's number
// in the other pack.
inline constexpr std::string_view kDifferenceAdded = "Added: not in OTHER";
inline constexpr std::string_view kDifferenceRemoved = "Removed: only in OTHER, as #N";
inline constexpr std::string_view kDifferenceMoved = "Moved: #N in OTHER";
inline constexpr std::string_view kDifferenceChanged = "Differs from OTHER: ";
inline constexpr std::string_view kPixelsDiffer = "pixels differ";
// "X" becomes the top level's PSNR with two decimals.
inline constexpr std::string_view kPixelsDifferPsnr = "pixels differ (PSNR X dB)";
inline constexpr std::string_view kMovedFrom = "moved, #N in OTHER";

}  // namespace quillet::app::text

namespace quillet::app {

inline FileDialogRequest ComparePackRequest() {
  return {"Compare with",
          dialogs::kPackFilterName,
          dialogs::kPackFilterPattern,
          "bin",
          {},
          {{dialogs::kAllFilesFilterName, "*", ""}}};
}

}  // namespace quillet::app
