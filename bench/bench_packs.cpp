#include "bench_packs.h"

#include <cstdio>
#include <utility>

namespace quillet::bench {

fixtures::PackLayout LargePackSpec(fixtures::Storage storage, fixtures::BlockKind block) {
  using fixtures::PixelFormat;
  const fixtures::TextureLayout kinds[] = {
      fixtures::MakeTexture("", 0, PixelFormat::kA8R8G8B8, 128, 128, false, fixtures::Pattern::kGradient),
      fixtures::MakeTexture("", 0, PixelFormat::kDxt5, 256, 256, false),
      fixtures::MakeTexture("", 0, PixelFormat::kDxt1, 512, 256, false),
      fixtures::MakeTexture("", 0, PixelFormat::kP8, 256, 256, false),
  };
  fixtures::PackLayout layout;
  layout.platform = 5;
  layout.storage = storage;
  for (int i = 0; i < kLargePackTextures; ++i) {
    fixtures::TextureLayout texture = kinds[i % 4];
    char name[32];
    std::snprintf(name, sizeof name, "BENCH_%04d", i);
    texture.name = name;
    texture.hash = static_cast<std::uint32_t>(i) * 2654435761u;
    texture.block = block;
    layout.textures.push_back(std::move(texture));
  }
  return layout;
}

}  // namespace quillet::bench
