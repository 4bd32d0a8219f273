#pragma once

#include <QFont>
#include <Qt>

namespace quillet::app {

// A dialog of fixed size without minimise and maximise buttons and without
// the window menu; the About window adds the close button.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// The windows' own font: 8 point, the size for which their layouts in twips
// were drawn.
inline QFont WindowFont(QFont font) {
  font.setPointSizeF(8);
  return font;
}

// The bold 9.75 point heading of the agreement and About windows.
inline QFont HeadingFont(QFont font) {
  font.setBold(true);
  font.setPointSizeF(9.75);
  return font;
}

}  // namespace quillet::app
