#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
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

// `font`, or where the system lacks the face it names the same font in the
// first of the usual window faces that the system has. (A new wine prefix
// has neither "MS Shell Dlg" nor "Segoe UI", and the face that stands in for
// them may be any, even a mathematical one whose lines are too tall for a
// text box, which then draws no text.)
inline QFont DrawableFont(QFont font) {
  if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0) return font;
  const QStringList families = QFontDatabase::families();
  for (const char* face : {"Segoe UI", "Tahoma", "Microsoft Sans Serif", "Arial", "DejaVu Sans",
                           "Liberation Sans", "Noto Sans"}) {
    if (families.contains(QLatin1String(face))) {
      font.setFamilies({QString::fromLatin1(face)});
      return font;
    }
  }
  return font;
}

// The bold 9.75 point heading of the agreement and About windows.
inline QFont HeadingFont(QFont font) {
  font.setBold(true);
  font.setPointSizeF(9.75);
  return font;
}

}  // namespace quillet::app
