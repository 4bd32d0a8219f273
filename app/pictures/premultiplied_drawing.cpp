/*
 * Draws an image in two passes, one that dims what lies beneath and one that adds the colour, then
 * restores the painter's composition mode.
 */
#include "app/pictures/premultiplied_drawing.h"

#include <QPainter>

namespace quillet::app {

void DrawPremultiplied(QPainter& painter, const QRectF& target, const QImage& image) {
  const QPainter::CompositionMode mode = painter.compositionMode();
  // What lies beneath times (1 − alpha), then the colour added, saturating.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  painter.drawImage(target, image);
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  // With 200 beneath, alpha 128 and colour 180, the first pass leaves about 100 and this one stops
  // at 255 instead of reaching 280.
  painter.drawImage(target, image);
  painter.setCompositionMode(mode);
}

void DrawPremultiplied(QPainter& painter, const QPointF& at, const QImage& image) {
  DrawPremultiplied(painter, QRectF(at, image.deviceIndependentSize()), image);
}

}  // namespace quillet::app
