#include "app/app_icon.h"

#include <QString>
#include <array>

// The resources live in this static library: they are registered by name.
static void InitAppResources() { Q_INIT_RESOURCE(app); }

namespace quillet::app {
namespace {

// The renderings of quillet.svg that tools/render-icons keeps in the repo, so
// that the programs need no SVG renderer (Windows builds have none).
constexpr std::array kSides{16, 24, 32, 48, 64, 128, 256};

QString IconPath(int side) { return QStringLiteral(":/quillet/icons/quillet-%1.png").arg(side); }

}  // namespace

QPixmap AppPixmap(int side) {
  InitAppResources();
  int source = kSides.back();
  for (const int candidate : kSides) {
    if (candidate >= side) {
      source = candidate;
      break;
    }
  }
  QPixmap pixmap(IconPath(source));
  if (source == side) return pixmap;
  return pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QIcon AppIcon() {
  InitAppResources();
  QIcon icon;
  for (const int side : kSides) icon.addFile(IconPath(side), QSize(side, side));
  return icon;
}

}  // namespace quillet::app
