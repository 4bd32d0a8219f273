/*
 * Describes a large benchmark pack by cycling through four texture kinds and giving every texture
 * its own name and hash.
 */
#include "bench_packs.h"

#include <cstdio>
#include <utility>

namespace quillet::bench {

test_support::PackLayout LargePackSpec(test_support::Storage storage, test_support::BlockKind block) {
  using test_support::PixelFormat;
  // Each kind comes to 65536 bytes at full size: 128 * 128 * 4, 256 * 256, 512 * 256 / 2 and 256 *
  // 256.
  const test_support::TextureLayout kinds[] = {
      test_support::MakeTexture("", 0, PixelFormat::kA8R8G8B8, 128, 128, false,
                                test_support::Pattern::kGradient),
      test_support::MakeTexture("", 0, PixelFormat::kDxt5, 256, 256, false),
      test_support::MakeTexture("", 0, PixelFormat::kDxt1, 512, 256, false),
      test_support::MakeTexture("", 0, PixelFormat::kP8, 256, 256, false),
  };
  test_support::PackLayout layout;
  layout.platform = 5;
  layout.storage = storage;
  for (int i = 0; i < kLargePackTextures; ++i) {
    test_support::TextureLayout texture = kinds[i % 4];
    char name[32];
    std::snprintf(name, sizeof name, "BENCH_%04d", i);
    texture.name = name;
    // The factor is odd, so multiplying modulo 2^32 gives different indexes different hashes.
    texture.hash = static_cast<std::uint32_t>(i) * 2654435761u;
    texture.block = block;
    layout.textures.push_back(std::move(texture));
  }
  return layout;
}

}  // namespace quillet::bench
