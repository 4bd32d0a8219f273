#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "preview/d3d_device.h"
#include "preview/d3d_surface.h"

namespace quillet::preview {

class D3DRoot;

// A back buffer with its own depth surface for one window. Present hands the
// back buffer to the window, which paints it at its next paint event; the
// back buffer keeps what was drawn until it is drawn again.
class D3DSwapChain {
 public:
  // Throw D3DError (kNotInitialised) before the root attached the chain.
  const Surface& BackBuffer() const;
  // Null when the device has no depth format.
  const Surface* ZBuffer() const;

  // The back buffer and the depth surface: `colour` (0xAARRGGBB), depth 0,
  // stencil 0.
  void Clear(std::uint32_t colour);
  // The device draws into this chain's back buffer and depth surface.
  void Activate();
  // The window repaints itself from the back buffer.
  void Present();

  // How many frames were presented; the back buffer as a picture for the
  // window to paint (valid while the chain lives and is not drawn into).
  std::int64_t PresentedFrames() const { return presentedFrames_; }
  QImage PresentedImage() const;

 private:
  friend class D3DRoot;
  void AttachChain(std::shared_ptr<D3DRoot> root, const PresentParams& params,
                   std::shared_ptr<Surface> backBuffer, std::shared_ptr<Surface> zBuffer);
  void CheckAttached() const;

  std::shared_ptr<D3DRoot> root_;
  PresentParams params_;
  std::shared_ptr<Surface> backBuffer_;
  std::shared_ptr<Surface> zBuffer_;
  std::int64_t presentedFrames_ = 0;
};

}  // namespace quillet::preview
