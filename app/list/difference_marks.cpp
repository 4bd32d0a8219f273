/*
 * Draws the sign and picks the row tint for each kind of difference. Both take their colour from
 * one table, ColourOf, so a row's sign and tint cannot drift apart. A kind without a mark gives a
 * null icon or an invalid colour, which callers have to test for.
 */
#include "app/list/difference_marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quillet::app {
namespace {

QColor ColourOf(RowDifference kind) {
  switch (kind) {
    case RowDifference::kAdded:
      return {46, 160, 67};
    case RowDifference::kChanged:
      return {230, 140, 0};
    case RowDifference::kMoved:
      return {50, 120, 220};
    case RowDifference::kRemoved:
      return {200, 60, 60};
    case RowDifference::kSame:
      break;
  }
  return {};
}

}  // namespace

// A disc in the kind's colour with a white sign: + added, - removed, a dot
// changed, an up and down arrow moved. Drawn at twice its size, so that it
// stays sharp on scaled screens.
QIcon DifferenceIcon(RowDifference kind) {
  if (kind == RowDifference::kSame) return {};
  constexpr int kSide = 16;
  // 32 by 32 device pixels. The ratio of 2 is set before the painter opens, so the coordinates
  // below run from 0 to 16.
  QPixmap pixmap(2 * kSide, 2 * kSide);
  pixmap.setDevicePixelRatio(2);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ColourOf(kind));
  painter.drawEllipse(QRectF(1, 1, kSide - 2, kSide - 2));
  painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::white);
  const QPointF centre(kSide / 2.0, kSide / 2.0);
  switch (kind) {
    case RowDifference::kAdded:
      // The plus is this upright stroke and, by falling through, the minus's level one. Each runs
      // from 4.5 to 11.5, and the round caps of the 2-wide pen take it to 3.5 and 12.5, inside the
      // disc's 1 to 15.
      painter.drawLine(QPointF(centre.x(), 4.5), QPointF(centre.x(), kSide - 4.5));
      [[fallthrough]];
    case RowDifference::kRemoved:
      painter.drawLine(QPointF(4.5, centre.y()), QPointF(kSide - 4.5, centre.y()));
      break;
    case RowDifference::kChanged:
      painter.setPen(Qt::NoPen);
      painter.drawEllipse(centre, 2.5, 2.5);
      break;
    case RowDifference::kMoved: {
      painter.setPen(Qt::NoPen);
      QPainterPath arrows;
      arrows.addPolygon(QPolygonF({{centre.x(), 3.0}, {centre.x() + 3.5, 7.0}, {centre.x() - 3.5, 7.0}}));
      arrows.addPolygon(QPolygonF(
          {{centre.x(), kSide - 3.0}, {centre.x() + 3.5, kSide - 7.0}, {centre.x() - 3.5, kSide - 7.0}}));
      painter.drawPath(arrows);
      break;
    }
    case RowDifference::kSame:
      break;
  }
  return QIcon(pixmap);
}

QColor DifferenceTint(RowDifference kind) {
  if (kind == RowDifference::kSame || kind == RowDifference::kRemoved) return {};
  QColor tint = ColourOf(kind);
  // 48 of 255 is about 19 percent opaque, so the view's own background shows through.
  tint.setAlpha(48);
  return tint;
}

}  // namespace quillet::app
