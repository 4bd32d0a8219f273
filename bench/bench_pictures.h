#pragma once

// The pictures the DXT comparison compresses: squares cut from photographs
// and pictures with alpha drawn here (soft shapes, text, cut-outs).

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

}  // namespace quillet::bench
