/*
 * Paints a picture over a checkerboard, centred in the widget. The setters only store their value
 * and request a repaint; paintEvent takes the scale from DevicePixelsPerTexel, resizes the picture
 * in device pixels, composes it with the checkerboard and draws the result.
 */
#include "app/pictures/texture_picture_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/pictures/premultiplied_drawing.h"

namespace quillet::app {
namespace {

constexpr int kCheckerSquare = 8;  // window pixels
const QColor kCheckerLight(0xFF, 0xFF, 0xFF);
const QColor kCheckerDark(0xCC, 0xCC, 0xCC);

// `picture` over a checkerboard of squares of `square` pixels, so that its
// transparent parts show as such.
QImage OverCheckerboard(const QImage& picture, int square) {
  QImage composed(picture.size(), QImage::Format_ARGB32_Premultiplied);
  composed.fill(kCheckerLight);
  QPainter painter(&composed);
  for (int y = 0; y < composed.height(); y += square) {
    for (int x = 0; x < composed.width(); x += square) {
      // Squares whose column and row add up to an odd number are dark: (1, 0) is, (1, 1) is not.
      if ((x / square + y / square) % 2 != 0) painter.fillRect(QRect(x, y, square, square), kCheckerDark);
    }
  }
  DrawPremultiplied(painter, QPointF(0, 0), picture);
  return composed;
}

}  // namespace

TexturePictureView::TexturePictureView(QWidget* parent) : QWidget(parent) {
  setObjectName("picture");
  setMinimumSize(64, 64);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TexturePictureView::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void TexturePictureView::SetActualSize(bool actualSize) {
  actualSize_ = actualSize;
  update();
}

double TexturePictureView::DevicePixelsPerTexel() const {
  if (picture_.isNull() || actualSize_) return 1.0;
  const double ratio = devicePixelRatioF();
  // The tighter side decides. 500 device pixels for 200 texels give 2.5, floored to 2 so that
  // texels stay equally wide; 100 for 200 give 0.5, which is kept.
  const double fit = std::min(width() * ratio / picture_.width(), height() * ratio / picture_.height());
  return fit >= 1.0 ? std::floor(fit) : fit;
}

void TexturePictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  if (picture_.isNull()) return;

  // The picture is scaled here, in device pixels, and then painted pixel for
  // pixel: the painter never scales it again.
  const double ratio = devicePixelRatioF();
  const double perTexel = DevicePixelsPerTexel();
  // A very thin picture could round to nothing: one texel at 0.25 gives 0. At least one pixel is
  // kept, as an image with an empty side is null.
  const QSize device(std::max(1, static_cast<int>(std::lround(picture_.width() * perTexel))),
                     std::max(1, static_cast<int>(std::lround(picture_.height() * perTexel))));
  const QImage scaled =
      device == picture_.size()
          ? picture_
          : picture_.scaled(device, Qt::IgnoreAspectRatio,
                            perTexel > 1.0 ? Qt::FastTransformation : Qt::SmoothTransformation);
  // The squares keep their size in window pixels: at a ratio of 1.5 they are 12 device pixels
  // wide. The lower bound keeps the loops' step above zero.
  QImage shown = OverCheckerboard(scaled, std::max(1, static_cast<int>(std::lround(kCheckerSquare * ratio))));
  // Set only after composing, so that the checkerboard and the picture were drawn in plain device
  // pixels.
  shown.setDevicePixelRatio(ratio);
  const QSizeF logical(device.width() / ratio, device.height() / ratio);
  // Centred, on a whole device pixel.
  const QPointF origin(std::floor((width() - logical.width()) / 2 * ratio) / ratio,
                       std::floor((height() - logical.height()) / 2 * ratio) / ratio);
  // At actual size the picture may exceed the widget; the origin is then negative and opposite
  // edges are cut about equally.
  painter.drawImage(origin, shown);
}

}  // namespace quillet::app
