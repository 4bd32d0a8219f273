// Premultiplied pictures drawn as the panel and the thumbnails draw them.
#include "app/pictures/premultiplied_drawing.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace quillet::test_support {
namespace {

QRgb DrawnOver(QRgb below, QRgb premultiplied, QImage::Format target) {
  QImage picture(1, 1, QImage::Format_ARGB32_Premultiplied);
  picture.setPixel(0, 0, premultiplied);
  QImage canvas(1, 1, target);
  canvas.fill(QColor::fromRgba(below));
  QPainter painter(&canvas);
  app::DrawPremultiplied(painter, QPointF(0, 0), picture);
  painter.end();
  return canvas.pixel(0, 0);
}

// colour + (1 − alpha) × below, saturating: a DXT2 pixel whose colour passes
// its alpha adds light instead of carrying into the next channel.
TEST(PremultipliedDrawing, AddsTheColourToWhatLiesBeneath) {
  struct Case {
    const char* name;
    QRgb below;
    QRgb picture;
    QRgb expected;
  };
  const Case cases[] = {
      {"light-adding, nearly transparent", qRgb(255, 255, 255), qRgba(200, 0, 40, 2), qRgb(255, 253, 255)},
      {"light-adding on black", qRgb(0, 0, 0), qRgba(200, 0, 40, 2), qRgb(200, 0, 40)},
      {"ordinary half alpha", qRgb(0, 0, 255), qRgba(100, 0, 0, 128), qRgb(100, 0, 127)},
      {"opaque", qRgb(9, 9, 9), qRgba(1, 2, 3, 255), qRgb(1, 2, 3)},
      {"transparent", qRgb(9, 8, 7), qRgba(0, 0, 0, 0), qRgb(9, 8, 7)},
  };
  for (const QImage::Format target : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
    for (const Case& c : cases) {
      const QRgb drawn = DrawnOver(c.below, c.picture, target);
      EXPECT_EQ(qRed(drawn), qRed(c.expected)) << c.name;
      EXPECT_EQ(qGreen(drawn), qGreen(c.expected)) << c.name;
      EXPECT_EQ(qBlue(drawn), qBlue(c.expected)) << c.name;
      EXPECT_EQ(qAlpha(drawn), 255) << c.name;
    }
  }
}

}  // namespace
}  // namespace quillet::test_support
