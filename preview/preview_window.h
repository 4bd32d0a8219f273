#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <future>
#include <memory>
#include <string_view>

#include "app/pictures/preview_port.h"
#include "pack/tpk_texture.h"
#include "preview/d3d_render_2d.h"
#include "preview/d3d_root.h"
#include "preview/d3d_texture.h"

namespace quillet::preview {

// The preview window: one texture at its own size over pure green, in a
// window without caption or border that stays out of the task bar. It draws
// from ticks of its render timer, which return to the event loop, so the
// main window stays usable; a click, any key or the loss of the focus hides
// it. One instance serves every preview: each texture replaces the last.
class PreviewWindow : public QWidget, public app::PreviewPort {
  Q_OBJECT

 public:
  // Where the window says why it cannot show a texture.
  using RefusalSink = std::function<void(const Text& message)>;

  // The preview of `owner`, hidden, drawing through `root`'s device.
  PreviewWindow(std::shared_ptr<D3DRoot> root, QWidget& owner, RefusalSink refuse);
  ~PreviewWindow() override;

  // SetTexture, then shows the window (centred on its owner the first time)
  // and gives it the focus. A texture that the device refuses is reported
  // through the refusal sink, and the window hides.
  void Show(const CTpkTexture& texture) override;
  // A level of `texture` as the device decodes it, for the panel and the
  // thumbnails; the window stays as it is.
  app::TexturePicture Picture(const CTpkTexture& texture, int level) override;

  // Takes `texture`, whose pixel data and palette are decoded: the window
  // takes the texture's size, a new renderer and a new device texture (P8
  // through its palette), and the render timer starts. Throws D3DError when
  // the device refuses the texture, which then changes nothing, and
  // std::bad_alloc.
  void SetTexture(const CTpkTexture& texture);
  // A new renderer drawing into this window through `root`.
  void InitR2D(std::shared_ptr<D3DRoot> root);

  // Returns once the memory kept ready for the first preview (made beside
  // the program's start-up) is there.
  void WaitUntilReady();

  // What the window draws with, for a look from outside.
  const D3DRender2D* Renderer() const { return renderer_.get(); }
  const D3DTexture* PreviewTexture() const { return previewTexture_.get(); }
  bool RenderTimerActive() const { return tmrRender_.isActive(); }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's outer size, border included, becomes `width` x `height`.
  void SizeToTexture(int width, int height);
  int DevicePixelsPerTexel() const;
  void PlaceOnOwnerOnce();
  void RenderTick();
  void Refuse(const Text& message);

  std::shared_ptr<D3DRoot> root_;
  QWidget& owner_;
  RefusalSink refuse_;
  std::unique_ptr<D3DRender2D> renderer_;
  std::shared_ptr<D3DTexture> previewTexture_;
  QTimer tmrRender_;
  bool placed_ = false;
  // The texture's size in device pixels; at a fractional display scaling the
  // window may be up to a device pixel larger.
  QSize textureDevicePixels_;
  // The renderer has not drawn its texture yet.
  bool frameDue_ = false;
  // Makes the memory of a large preview ready on a thread of its own.
  std::future<void> ready_;
};

}  // namespace quillet::preview
