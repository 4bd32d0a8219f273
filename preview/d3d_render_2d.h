#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "preview/d3d_sprite.h"
#include "preview/d3d_swap_chain.h"
#include "preview/d3d_texture.h"

namespace quillet::preview {

class D3DRoot;

// Draws one texture as a flat picture into one window, over pure green.
class D3DRender2D {
 public:
  // The colour behind the texture: pure green (alpha 0, red 0, green 255,
  // blue 0), so that transparent parts of a texture show green.
  static constexpr std::uint32_t kBackgroundColour = 0x0000FF00u;
  // The colour the texture is drawn with: its own colours.
  static constexpr std::uint32_t kDrawColour = 0xFFFFFFFFu;

  // Makes a swap chain for `hostWnd` at the window's outer size, and the
  // sprite. Throws D3DError when the device refuses the chain.
  void Init(std::shared_ptr<D3DRoot> root, QWidget& hostWnd);

  // Both scaling factors; 1 when the renderer is made.
  void SetScaling(float value) { scaling_ = {value, value}; }
  // The texture to draw from now on, or none; its top level is decoded here
  // rather than for every frame.
  void SetTexture(std::shared_ptr<const D3DTexture> texture);
  // One frame: clear to green, draw the texture at the top-left corner,
  // present. Throws D3DError before Init.
  void Render();

  // Throw D3DError (kNotInitialised) before Init.
  D3DSwapChain& Chain();
  const D3DSwapChain& Chain() const;

 private:
  std::shared_ptr<D3DRoot> root_;
  std::shared_ptr<D3DSwapChain> chain_;
  std::shared_ptr<const D3DTexture> texture_;
  std::optional<D3DSprite> sprite_;
  Scaling scaling_;
};

}  // namespace quillet::preview
