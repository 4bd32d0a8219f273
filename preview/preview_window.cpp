#include "preview/preview_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <utility>

#include "commands/texts/messages.h"
#include "common/twips.h"
#include "pack/pack_codes.h"
#include "pack/swizzle.h"
#include "preview/d3d_error.h"
#include "preview/p8_conversion.h"
#include "preview/pixel_buffer.h"
#include "preview/preview_messages.h"
#include "preview/texture_picture.h"

namespace quillet::preview {
namespace {

// The client area before the first texture sets the size.
constexpr int kInitialWidthTwips = 6705;
constexpr int kInitialHeightTwips = 5970;
// The first tick after a new texture comes at once; later ticks follow at
// the display's refresh interval. A tick draws only when a frame is due, so
// a texture that is shown costs next to nothing between frames.
constexpr int kFirstTickMs = 0;
constexpr int kRenderIntervalMs = 16;

// The memory kept ready for the first preview: what one of 2048 x 2048
// texels at one texel a pixel takes in large buffers (back buffer, depth
// surface and decoded picture of 16 MiB each, the device texture's top level
// of 4 MiB in DXT5). Made fresh at the first preview, the platform's pages
// cost more than the drawing.
constexpr std::size_t kReadyLarge = std::size_t{16} << 20;
constexpr int kReadyLargeCount = 3;
constexpr std::size_t kReadyLevel = std::size_t{4} << 20;

}  // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<D3DRoot> root, QWidget& owner, RefusalSink refuse)
    : QWidget(&owner, Qt::Tool | Qt::FramelessWindowHint),
      root_(std::move(root)),
      owner_(owner),
      refuse_(std::move(refuse)) {
  setObjectName("frmPreview");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  resize(TwipsToPixels(kInitialWidthTwips), TwipsToPixels(kInitialHeightTwips));
  tmrRender_.setObjectName("tmrRender");
  connect(&tmrRender_, &QTimer::timeout, this, &PreviewWindow::RenderTick);
  ready_ = std::async(std::launch::async, [] {
    try {
      PixelBuffer::KeepReady(kReadyLarge, kReadyLargeCount);
      PixelBuffer::KeepReady(kReadyLevel, 1);
    } catch (const std::bad_alloc&) {
      // The preview makes its memory when it needs it.
    }
  });
}

// The memory being made ready is waited for (its future's end does).
PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::WaitUntilReady() {
  if (ready_.valid()) ready_.wait();
}

app::TexturePicture PreviewWindow::Picture(const CTpkTexture& texture, int level) {
  return DecodePicture(root_, texture, level);
}

void PreviewWindow::Show(const CTpkTexture& texture) {
  try {
    SetTexture(texture);
  } catch (const D3DError& error) {
    Refuse(RefusalMessage(error, root_->Direct3D().MaxSurfaceSide()));
    return;
  } catch (const SwizzleError&) {
    Refuse(msg::kPreviewBadSize);  // the size check comes first; this only guards it
    return;
  } catch (const std::bad_alloc&) {
    Refuse(msg::kPreviewNoMemory);
    return;
  }
  PlaceOnOwnerOnce();
  show();
  raise();
  activateWindow();
  setFocus(Qt::ActiveWindowFocusReason);
}

void PreviewWindow::Refuse(const Text& message) {
  hide();
  if (refuse_) refuse_(message);
}

void PreviewWindow::SetTexture(const CTpkTexture& texture) {
  // The device texture comes first: a texture it refuses changes nothing.
  const bool palettised = texture.FmtFormat == codes::kFormatP8;
  auto previewTexture = std::make_shared<D3DTexture>();
  previewTexture->Init(root_);
  previewTexture->Create(texture.TexWidth, texture.TexHeight, 0,
                         palettised ? codes::kFormatA8R8G8B8 : texture.FmtFormat);
  if (palettised) {
    previewTexture->SetData(ConvertP8Texture(texture).DataView());
  } else {
    // What GetData(false) gives for any texture that is not P8, without a copy.
    previewTexture->SetData(texture.DataView());
  }

  SizeToTexture(texture.TexWidth, texture.TexHeight);
  InitR2D(root_);
  renderer_->SetScaling(static_cast<float>(DevicePixelsPerTexel()));
  renderer_->SetTexture(previewTexture);
  previewTexture_ = std::move(previewTexture);
  frameDue_ = true;
  tmrRender_.start(kFirstTickMs);
}

void PreviewWindow::InitR2D(std::shared_ptr<D3DRoot> root) {
  // The old one's memory goes first, for the new one to take.
  renderer_.reset();
  auto renderer = std::make_unique<D3DRender2D>();
  renderer->Init(std::move(root), *this);
  renderer_ = std::move(renderer);
  frameDue_ = true;
}

int PreviewWindow::DevicePixelsPerTexel() const {
  // Whole device pixels per texel keep every texel the same size: 1 at 100 %
  // and 150 %, 2 at 200 %.
  return std::max(1, static_cast<int>(std::floor(devicePixelRatioF() + 0.01)));
}

void PreviewWindow::SizeToTexture(int width, int height) {
  // The window takes the texture's size in device pixels (texels times
  // DevicePixelsPerTexel), rounded up to whole window pixels.
  textureDevicePixels_ = QSize(width, height) * DevicePixelsPerTexel();
  const qreal perTexel = DevicePixelsPerTexel() / devicePixelRatioF();
  const QSize texels(static_cast<int>(std::ceil(width * perTexel - 0.01)),
                     static_cast<int>(std::ceil(height * perTexel - 0.01)));
  const QSize border = frameGeometry().size() - size();
  setFixedSize((texels - border).expandedTo(QSize(1, 1)));
}

void PreviewWindow::PlaceOnOwnerOnce() {
  if (placed_) return;
  placed_ = true;
  QRect frame = frameGeometry();
  frame.moveCenter(owner_.frameGeometry().center());
  move(frame.topLeft());
}

void PreviewWindow::RenderTick() {
  if (!isVisible()) {
    tmrRender_.stop();
    return;
  }
  if (tmrRender_.interval() != kRenderIntervalMs) tmrRender_.setInterval(kRenderIntervalMs);
  if (renderer_ == nullptr || !frameDue_) return;
  frameDue_ = false;
  try {
    renderer_->Render();
  } catch (const D3DError& error) {
    Refuse(RefusalMessage(error, root_->Direct3D().MaxSurfaceSide()));
  }
}

void PreviewWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (renderer_ != nullptr && renderer_->Chain().PresentedFrames() > 0) {
    // The back buffer has the window's outer size in device pixels; it is
    // painted pixel for pixel.
    QImage frame = renderer_->Chain().PresentedImage();
    const qreal ratio = devicePixelRatioF();
    frame.setDevicePixelRatio(ratio);
    painter.drawImage(QPoint(0, 0), frame);
    // Where the window reaches past the texture (at 150 %, a texture of 16
    // device pixels in a window of 11 x 1.5), the window's colour, not the
    // back buffer's background.
    const QSizeF texture = QSizeF(textureDevicePixels_) / ratio;
    const QColor window = palette().color(QPalette::Window);
    painter.fillRect(QRectF(texture.width(), 0, width() - texture.width(), height()), window);
    painter.fillRect(QRectF(0, texture.height(), width(), height() - texture.height()), window);
  } else {
    painter.fillRect(rect(), palette().color(QPalette::Window));
  }
}

bool PreviewWindow::event(QEvent* event) {
  // Any key, Tab included, before focus handling can take it.
  if (event->type() == QEvent::KeyPress) {
    hide();
    return true;
  }
  return QWidget::event(event);
}

void PreviewWindow::mousePressEvent(QMouseEvent*) { hide(); }

void PreviewWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) hide();
  QWidget::changeEvent(event);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
  // The window is never closed, only hidden: it, its renderer and its
  // texture stay for the next preview.
  event->ignore();
  hide();
}

}  // namespace quillet::preview
