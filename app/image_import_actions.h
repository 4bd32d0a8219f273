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
// whenever `followed` (Export All) is, that is while a pack is open. Both
// may change every texture, so each runs through `onWholePack`, which lets
// the window keep the textures' state before and show what changed after.
using WholePackRunner = std::function<void(const std::function<void()>& command)>;
void AddImageActions(QWidget& window, QMenu& textureMenu, Session& session, QAction& followed,
                     QAction& importAction, WholePackRunner onWholePack);

}  // namespace quillet::app
