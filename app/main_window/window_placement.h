#pragma once

#include <QRect>

namespace quillet::app {

// The window's place as it is remembered: in device-independent pixels, so
// that it means the same at any display scaling.
struct WindowPlacement {
  QRect frame;  // the outer frame's top left and the client area's size
  bool maximized = false;
};

// `placement` moved and shrunk to lie inside `available` (the screen's area
// without task bars): a window saved on a larger screen, or at a smaller
// scaling, opens whole.
QRect FitToScreen(const QRect& placement, const QRect& available);

}  // namespace quillet::app
