#pragma once

#include <cstdint>
#include <vector>

#include "texture/rgba_image.h"

namespace quillet {

// The smaller levels of a texture, each scaled from the whole picture (not
// from the level above) in linear light with colour weighted by alpha.
//
// The picture is brought into linear light once, as 16 bits a channel with
// colour multiplied by alpha, and every level is filtered from that copy
// (Mitchell's filter, edges repeated). The work is shared out over the
// machine's cores by bands of rows of every level, so that one large level
// uses them all as well. Throws std::bad_alloc when memory runs out.
class LevelMaker {
 public:
  // `threads`: the most threads it uses (0: the machine's cores).
  explicit LevelMaker(const RgbaImage& picture, unsigned threads = 0);

  // Levels 1 to count (halving the sides each time, down to 1).
  std::vector<RgbaImage> LowerLevels(std::int32_t count) const;

 private:
  std::int32_t width_;
  std::int32_t height_;
  unsigned threads_;
  // Red, green, blue (linear, times alpha) and alpha, each 0 to 65535.
  std::vector<std::uint16_t> linear_;
};

}  // namespace quillet
