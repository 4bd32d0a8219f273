#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace quillet::app {

// Draws `image`, premultiplied, at `at`: colour + (1 − alpha) × what lies
// beneath, each channel stopping at 255. Unlike Qt's own source-over, this
// holds for colours larger than their alpha too (DXT2 and DXT4 textures may
// store such light-adding pixels), which would otherwise carry into the next
// channel and show as specks.
void DrawPremultiplied(QPainter& painter, const QPointF& at, const QImage& image);
// The same, scaled into `target`.
void DrawPremultiplied(QPainter& painter, const QRectF& target, const QImage& image);

}  // namespace quillet::app
