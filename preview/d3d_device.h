#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "preview/d3d_adapter.h"
#include "preview/d3d_formats.h"
#include "preview/d3d_surface.h"

namespace quillet::preview {

inline constexpr std::int32_t kSwapEffectCopyVsync = 4;

// How a device or a swap chain presents: the size and format of its back
// buffer, its depth format and the window it shows in.
struct PresentParams {
  int backBufferWidth = 0;  // 0: the window's size
  int backBufferHeight = 0;
  D3DFormat backBufferFormat = kFormatNone;
  int backBufferCount = 0;
  std::int32_t swapEffect = 0;
  bool windowed = false;
  bool autoDepthStencil = false;
  D3DFormat depthFormat = kFormatNone;
  QPointer<QWidget> window;
};

// The software device: it makes surfaces and texture levels within what its
// adapter allows, keeps the surfaces it draws into and clears them. Sprites
// draw into its render target.
class D3DDevice {
 public:
  // Throws D3DError when the adapter has no device of `deviceType` or the
  // device cannot draw in the back buffer format of `params`.
  D3DDevice(std::shared_ptr<const D3DAdapter> adapter, std::int32_t deviceType, const PresentParams& params);

  const PresentParams& Params() const { return params_; }

  // A new surface, all bytes zero. Throws D3DError for a size that is not
  // positive or larger than the adapter takes, a format not usable for
  // `use`, or too little memory.
  std::shared_ptr<Surface> CreateSurface(int width, int height, D3DFormat format, FormatUse use) const;
  // The levels of a new texture, each all zero; `levels` 0 gives the full
  // chain. Throws D3DError as CreateSurface does, and for more levels than
  // the full chain has.
  std::vector<Surface> CreateTextureLevels(int width, int height, int levels, D3DFormat format) const;

  // The surfaces that Clear and the sprites draw into; `depth` may be null.
  void SetRenderTarget(std::shared_ptr<Surface> target, std::shared_ptr<Surface> depth);
  Surface* RenderTarget() const { return target_.get(); }

  // The render target becomes `colour` (0xAARRGGBB) and the depth surface
  // depth 0 with stencil 0. Throws D3DError when no render target is set.
  void Clear(std::uint32_t colour);

  // Takes new presentation parameters; the render target is unset.
  void Reset(const PresentParams& params);

 private:
  void CheckParams(const PresentParams& params) const;
  const SurfaceFormatInfo& CheckSurface(int width, int height, D3DFormat format, FormatUse use) const;

  std::shared_ptr<const D3DAdapter> adapter_;
  std::int32_t deviceType_;
  PresentParams params_;
  std::shared_ptr<Surface> target_;
  std::shared_ptr<Surface> depth_;
};

}  // namespace quillet::preview
