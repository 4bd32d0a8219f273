#include "app/app_icon.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources live in this static library: they are registered by name.
static void InitAppResources() { Q_INIT_RESOURCE(app); }

namespace quillet::app {
namespace {

constexpr auto kIconPath = ":/quillet/quillet.svg";

}  // namespace

QPixmap AppPixmap(int side) {
  InitAppResources();
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer{QString(kIconPath)};
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

QIcon AppIcon() {
  QIcon icon;
  for (const int side : {16, 24, 32, 48, 64, 128}) icon.addPixmap(AppPixmap(side));
  return icon;
}

}  // namespace quillet::app
