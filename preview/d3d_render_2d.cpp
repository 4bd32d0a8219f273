/*
 * Ties one window's swap chain to one sprite, with Init needed before the first frame. Each Render
 * then draws the texture into this chain's back buffer and asks the window to repaint.
 */
#include "preview/d3d_render_2d.h"

#include <utility>

#include "preview/d3d_error.h"
#include "preview/d3d_root.h"

namespace quillet::preview {

void D3DRender2D::Init(std::shared_ptr<D3DRoot> root, QWidget& hostWnd) {
  chain_ = root->CreateSwapChain(hostWnd);
  sprite_.emplace(root);
  root_ = std::move(root);
}

D3DSwapChain& D3DRender2D::Chain() {
  if (chain_ == nullptr) throw D3DError(D3DFailure::kNotInitialised, "the renderer has no swap chain");
  return *chain_;
}

const D3DSwapChain& D3DRender2D::Chain() const {
  if (chain_ == nullptr) throw D3DError(D3DFailure::kNotInitialised, "the renderer has no swap chain");
  return *chain_;
}

void D3DRender2D::SetTexture(std::shared_ptr<const D3DTexture> texture) {
  // Before Init there is no sprite yet, so the decoding is left to the first Draw.
  if (texture != nullptr && sprite_) sprite_->Prepare(*texture);
  texture_ = std::move(texture);
}

void D3DRender2D::Render() {
  D3DSwapChain& chain = Chain();
  // Chains share one device, so without this the clear and the sprite would land in whichever
  // chain was activated last.
  chain.Activate();
  chain.Clear(kBackgroundColour);
  if (texture_ != nullptr) {
    sprite_->Begin();
    sprite_->Draw(*texture_, scaling_, kDrawColour);
    sprite_->End();
  }
  chain.Present();
}

}  // namespace quillet::preview
