// The Texture menu's commands for whole folders of pictures.
#include "app/main_window/image_import_actions.h"

#include <QAction>
#include <QMenu>

#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"

namespace quillet::app {
namespace {

// Adds two picture items to a Texture menu that is already filled. Each item is placed by looking
// up the position of a neighbour in the menu, then tied to the enabled state of `followed` and to
// its callback. Both new actions belong to the window, which deletes them.
QAction* MakeAction(QWidget& owner, const char* name, TextTemplate caption) {
  auto* action = new QAction(Tr(caption), &owner);
  action->setObjectName(name);
  return action;
}

}  // namespace

void AddImageActions(QWidget& window, QMenu& textureMenu, QAction& followed, QAction& importAction,
                     const std::function<void()>& exportAllPng, const std::function<void()>& importAll) {
  QAction* exportPng = MakeAction(window, "mnuTexExportAllPng", text::kTexExportAllPng);
  QAction* importAllAction = MakeAction(window, "mnuTexImportAll", text::kTexImportAll);
  // Export All as PNG right after Export All, Import All right after Import.
  const QList<QAction*> items = textureMenu.actions();
  // With `followed` at position 1 of 5, the item goes before position 2. When it is the last one,
  // the null passed below makes insertAction append.
  const qsizetype afterExportAll = items.indexOf(&followed) + 1;
  textureMenu.insertAction(afterExportAll < items.size() ? items[afterExportAll] : nullptr, exportPng);
  const QList<QAction*> withPng = textureMenu.actions();
  // Looked up in a fresh list, since the insertion above may have moved Import down by one.
  const qsizetype afterImport = withPng.indexOf(&importAction) + 1;
  textureMenu.insertAction(afterImport < withPng.size() ? withPng[afterImport] : nullptr, importAllAction);

  for (QAction* action : {exportPng, importAllAction}) {
    action->setEnabled(followed.isEnabled());
    QObject::connect(&followed, &QAction::changed, action,
                     [action, &followed] { action->setEnabled(followed.isEnabled()); });
  }
  QObject::connect(exportPng, &QAction::triggered, &window, exportAllPng);
  QObject::connect(importAllAction, &QAction::triggered, &window, importAll);
}

}  // namespace quillet::app
