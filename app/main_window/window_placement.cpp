#include "app/main_window/window_placement.h"

#include <algorithm>

namespace quillet::app {

QRect FitToScreen(const QRect& placement, const QRect& available) {
  if (available.isEmpty()) return placement;
  const QSize size = placement.size().boundedTo(available.size());
  const int left = std::clamp(placement.left(), available.left(), available.right() + 1 - size.width());
  const int top = std::clamp(placement.top(), available.top(), available.bottom() + 1 - size.height());
  return {QPoint(left, top), size};
}

}  // namespace quillet::app
