#pragma once

// The pictures the DXT comparison compresses: squares cut from photographs,
// pictures with alpha drawn here (soft shapes, text, cut-outs) and icons.

#include <filesystem>
#include <string>
#include <vector>

#include "texture/rgba_image.h"

namespace quillet::bench {

struct NamedPicture {
  std::string name;
  RgbaImage image;
  bool hasAlpha = false;
};

// Squares of 256, 512 and 1024 pixels cut from the middle of each PNG or
// JPEG photograph in `folder` (at most `photos` of them, by file name).
std::vector<NamedPicture> PhotoCuts(const std::filesystem::path& folder, int photos);

// Pictures with alpha: soft round shapes, text on a clear ground and a
// photograph cut out along a hard edge (`photo` may be empty: a drawn ground
// stands in).
std::vector<NamedPicture> AlphaPictures(const RgbaImage& photo);

// Icons with soft shadows and smooth edges in their alpha: the 512-pixel PNG
// files of Debian's adwaita-icon-theme named below, those that `folder` (its
// 512x512 folder) holds.
std::vector<NamedPicture> IconPictures(const std::filesystem::path& folder);

}  // namespace quillet::bench
