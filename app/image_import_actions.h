#pragma once

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace quillet {
class Session;
}

namespace quillet::app {

// The Texture menu's items for pictures: "Export All as PNG..." after Export
// All, and "Import All from Folder..." after Import. They are enabled
// whenever `followed` (Export All) is, that is while a pack is open.
void AddImageActions(QWidget& window, QMenu& textureMenu, Session& session, QAction& followed,
                     QAction& importAction);

}  // namespace quillet::app
