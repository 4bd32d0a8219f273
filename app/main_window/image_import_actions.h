#pragma once

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace quillet::app {

// The Texture menu's items for pictures: "Export All as PNG..." after Export
// All, and "Import All from Folder..." after Import. They are enabled
// whenever `followed` (Export All) is, that is while a pack is open, and run
// `exportAllPng` and `importAll`.
void AddImageActions(QWidget& window, QMenu& textureMenu, QAction& followed, QAction& importAction,
                     const std::function<void()>& exportAllPng, const std::function<void()>& importAll);

}  // namespace quillet::app
