#pragma once

#include <cstdint>
#include <memory>

#include "preview/d3d_texture.h"
#include "preview/sprite_image.h"

namespace quillet::preview {

class D3DRoot;

// How much larger a sprite is drawn than its texture, across and down.
struct Scaling {
  float x = 1.0f;
  float y = 1.0f;
};

// Draws textures as flat pictures into the device's render target, at the
// top-left corner. A texture's top level is decoded once and drawn from that
// until the texture's contents change.
class D3DSprite {
 public:
  explicit D3DSprite(std::shared_ptr<D3DRoot> root) : root_(std::move(root)) {}

  // Decodes `texture`'s top level now, unless it is decoded already.
  void Prepare(const D3DTexture& texture);

  void Begin();
  // Draws the top level of `texture`, each pixel `scaling` pixels large
  // (nearest pixel; a scaling that is not positive draws nothing), its
  // colours multiplied by `colour` (0xAARRGGBB), over what the target holds:
  // source alpha over the background, colours that are already multiplied by
  // their alpha. Throws D3DError outside Begin and End.
  void Draw(const D3DTexture& texture, Scaling scaling, std::uint32_t colour);
  void End();

 private:
  std::shared_ptr<D3DRoot> root_;
  bool drawing_ = false;
  std::uint64_t decodedStamp_ = 0;
  SpriteImage decoded_;
};

}  // namespace quillet::preview
