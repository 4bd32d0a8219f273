#pragma once

#include <QIcon>
#include <QPixmap>

namespace quillet::app {

// The program's icon, drawn from the SVG in the program's resources.
QIcon AppIcon();
QPixmap AppPixmap(int side);

}  // namespace quillet::app
