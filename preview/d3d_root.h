#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "preview/d3d_adapter.h"
#include "preview/d3d_device.h"

namespace quillet::preview {

class D3DRender2D;
class D3DSwapChain;

// The program's preview device: made once at start-up for the main window,
// shared by every swap chain, texture and renderer (each holds the root).
class D3DRoot : public std::enable_shared_from_this<D3DRoot> {
 public:
  // A root on `adapter`, without a device until InitDX.
  static std::shared_ptr<D3DRoot> Create(std::shared_ptr<const D3DAdapter> adapter = SoftwareAdapter());

  // Makes the device for `hostWnd`: back buffers in the adapter's display
  // format, the first depth format of kDepthCandidates that the adapter
  // takes (none when it takes none). Throws D3DError when the adapter has no
  // device of `deviceType` or the device cannot draw in the display format.
  void InitDX(QWidget& hostWnd, std::int32_t deviceType);

  // Throws D3DError (kNotInitialised) before InitDX.
  D3DDevice& Device();
  const D3DAdapter& Direct3D() const { return *adapter_; }
  // The device's presentation parameters, as InitDX filled them.
  const PresentParams& PresentParameters();

  // A swap chain whose back buffer and depth surface take the window's outer
  // size, borders included.
  std::shared_ptr<D3DSwapChain> CreateSwapChain(QWidget& hostWnd);
  std::unique_ptr<D3DRender2D> CreateRender2D(QWidget& hostWnd);
  // Gives the device the presentation parameters again.
  void Reset();

 private:
  explicit D3DRoot(std::shared_ptr<const D3DAdapter> adapter) : adapter_(std::move(adapter)) {}
  D3DFormat ChooseDepthFormat(std::int32_t deviceType, D3DFormat displayFormat) const;

  std::shared_ptr<const D3DAdapter> adapter_;
  std::unique_ptr<D3DDevice> device_;
};

}  // namespace quillet::preview
