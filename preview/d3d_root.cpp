/*
 * Owns the one device that the preview's chains, textures and sprites reach through a shared root.
 * InitDX settles the display and depth formats once, and CreateSwapChain later copies both from
 * the device, so it throws until InitDX has succeeded. A chain's surfaces come from the device,
 * while its size comes from the window. Reset feeds the device the parameters it already has.
 */
#include "preview/d3d_root.h"

#include <cmath>

#include <utility>

#include "preview/d3d_error.h"
#include "preview/d3d_render_2d.h"
#include "preview/d3d_swap_chain.h"

namespace quillet::preview {

// The constructor is private, which rules out std::make_shared. The root has to live in a
// shared_ptr because CreateSwapChain and CreateRender2D call shared_from_this.
std::shared_ptr<D3DRoot> D3DRoot::Create(std::shared_ptr<const D3DAdapter> adapter) {
  return std::shared_ptr<D3DRoot>(new D3DRoot(std::move(adapter)));
}

void D3DRoot::InitDX(QWidget& hostWnd, std::int32_t deviceType) {
  const D3DFormat displayFormat = adapter_->DisplayFormat();
  PresentParams params;
  params.windowed = true;
  params.swapEffect = kSwapEffectCopyVsync;
  params.backBufferCount = 1;
  params.backBufferFormat = displayFormat;
  params.autoDepthStencil = false;
  params.window = &hostWnd;
  params.depthFormat = ChooseDepthFormat(deviceType, displayFormat);
  // Assigned only once the constructor returns: if it throws, device_ stays as it was, null on a
  // first call.
  device_ = std::make_unique<D3DDevice>(adapter_, deviceType, params);
}

// The first accepted candidate wins, not the deepest: an adapter that refuses D16 but takes
// D16Lockable and D24S8 gets D16Lockable.
D3DFormat D3DRoot::ChooseDepthFormat(std::int32_t deviceType, D3DFormat displayFormat) const {
  for (const D3DFormat candidate : kDepthCandidates) {
    if (adapter_->CheckDeviceFormat(deviceType, displayFormat, kUsageDepthStencil, kResourceSurface,
                                    candidate)) {
      return candidate;
    }
  }
  return kFormatNone;
}

D3DDevice& D3DRoot::Device() {
  if (device_ == nullptr) throw D3DError(D3DFailure::kNotInitialised, "the preview device was not made");
  return *device_;
}

const PresentParams& D3DRoot::PresentParameters() { return Device().Params(); }

std::shared_ptr<D3DSwapChain> D3DRoot::CreateSwapChain(QWidget& hostWnd) {
  D3DDevice& device = Device();
  // The back buffer counts device pixels, so that what is drawn into it is
  // shown pixel for pixel at any display scaling.
  const qreal ratio = hostWnd.devicePixelRatioF();
  const QSize logical = hostWnd.frameGeometry().size();
  // Rounds up so that a partly covered pixel still has a place in the buffer: 801 x 1.25 = 1001.25
  // gives 1002. The 0.01 absorbs floating-point noise: 100 x 1.1 comes out slightly above 110 and
  // would otherwise give 111.
  const QSize outer(static_cast<int>(std::ceil(logical.width() * ratio - 0.01)),
                    static_cast<int>(std::ceil(logical.height() * ratio - 0.01)));
  PresentParams params;
  params.backBufferWidth = outer.width();
  params.backBufferHeight = outer.height();
  params.backBufferFormat = device.Params().backBufferFormat;
  params.depthFormat = device.Params().depthFormat;
  params.backBufferCount = 1;
  params.swapEffect = kSwapEffectCopyVsync;
  params.windowed = true;
  params.autoDepthStencil = false;
  params.window = &hostWnd;

  std::shared_ptr<Surface> backBuffer = device.CreateSurface(
      params.backBufferWidth, params.backBufferHeight, params.backBufferFormat, FormatUse::kRenderTarget);
  // Sprites never test depth, so a device without a depth format still
  // draws; its chains have no depth surface.
  std::shared_ptr<Surface> zBuffer;
  if (params.depthFormat != kFormatNone) {
    zBuffer = device.CreateSurface(params.backBufferWidth, params.backBufferHeight, params.depthFormat,
                                   FormatUse::kDepth);
  }
  auto chain = std::make_shared<D3DSwapChain>();
  // The chain shares ownership of the root, so the device outlives every chain. The root keeps no
  // pointer back, which avoids an ownership cycle.
  chain->AttachChain(shared_from_this(), params, std::move(backBuffer), std::move(zBuffer));
  return chain;
}

std::unique_ptr<D3DRender2D> D3DRoot::CreateRender2D(QWidget& hostWnd) {
  auto renderer = std::make_unique<D3DRender2D>();
  renderer->Init(shared_from_this(), hostWnd);
  return renderer;
}

void D3DRoot::Reset() {
  // A copy, so that the argument does not refer into the device being reset.
  const PresentParams params = Device().Params();
  Device().Reset(params);
}

}  // namespace quillet::preview
