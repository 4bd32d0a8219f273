#pragma once

#include <QIcon>
#include <QPixmap>

namespace quillet::app {

// The program's icon, from the PNG renderings of its SVG in the resources.
QIcon AppIcon();
QPixmap AppPixmap(int side);

}  // namespace quillet::app
