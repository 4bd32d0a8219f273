/*
 * Routes one window's frames through the shared device. The root attaches the surfaces first; for
 * each frame Activate must precede Clear, because Clear acts on whatever target the device has at
 * that moment. Present copies no pixels: it counts the frame and schedules a repaint, for which
 * PresentedImage supplies the back buffer.
 */
#include "preview/d3d_swap_chain.h"

#include <bit>
#include <utility>

#include "preview/d3d_error.h"
#include "preview/d3d_root.h"

namespace quillet::preview {

void D3DSwapChain::AttachChain(std::shared_ptr<D3DRoot> root, const PresentParams& params,
                               std::shared_ptr<Surface> backBuffer, std::shared_ptr<Surface> zBuffer) {
  root_ = std::move(root);
  params_ = params;
  backBuffer_ = std::move(backBuffer);
  zBuffer_ = std::move(zBuffer);
}

// AttachChain sets root_ together with the surfaces, so a null root_ stands for a chain not yet
// attached.
void D3DSwapChain::CheckAttached() const {
  if (root_ == nullptr) throw D3DError(D3DFailure::kNotInitialised, "the swap chain has no back buffer");
}

const Surface& D3DSwapChain::BackBuffer() const {
  CheckAttached();
  return *backBuffer_;
}

const Surface* D3DSwapChain::ZBuffer() const {
  CheckAttached();
  return zBuffer_.get();
}

void D3DSwapChain::Clear(std::uint32_t colour) {
  CheckAttached();
  root_->Device().Clear(colour);
}

void D3DSwapChain::Activate() {
  CheckAttached();
  root_->Device().SetRenderTarget(backBuffer_, zBuffer_);
}

void D3DSwapChain::Present() {
  CheckAttached();
  ++presentedFrames_;
  if (params_.window != nullptr) params_.window->update();
}

QImage D3DSwapChain::PresentedImage() const {
  CheckAttached();
  // Back buffers are X8R8G8B8, the only format a device draws in: blue,
  // green, red and 255 in memory, which is Qt's RGB32 on little-endian
  // machines.
  static_assert(std::endian::native == std::endian::little);
  // The image wraps the back buffer without copying. Rows have no padding, so the stride is four
  // bytes a pixel, 20 for a width of 5.
  return QImage(backBuffer_->Bytes().data(), backBuffer_->Width(), backBuffer_->Height(),
                backBuffer_->Width() * 4, QImage::Format_RGB32);
}

}  // namespace quillet::preview
