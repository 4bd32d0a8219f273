// The main window's menus, their items and what each item runs.
#include <QAction>
#include <QMenuBar>

#include "app/app_texts.h"
#include "app/image_import_actions.h"
#include "app/main_window.h"
#include "app/qt_text.h"

namespace quillet::app {
namespace {

// Builds the window's menu bar out of named actions and ties them to the commands they run.
// CreateMenus puts action pointers from actions_ into menus, some made in CreateActions and some
// in CreateEditActions, so both must run before it. ConnectCommands needs the actions of
// CreateActions to exist too. A triggered action runs its command under a CommandInputBlock, while
// the two checkable view actions react to toggled and take no block.
QAction* MakeAction(QObject* owner, const char* name, std::string_view caption,
                    const char* shortcut = nullptr) {
  auto* action = new QAction(ToQString(caption), owner);
  action->setObjectName(name);
  // A null shortcut leaves the action without one; otherwise the text is parsed as a key sequence,
  // "Ctrl+O" for instance.
  if (shortcut != nullptr) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, std::string_view caption) {
  // The bar owns the menu, so the pointer returned is for filling it and not for deleting it.
  QMenu* menu = bar->addMenu(ToQString(caption));
  menu->setObjectName(name);
  // A menu and the action that stands for it in the bar are two objects. Both get the same name,
  // so a search by object name finds either kind.
  menu->menuAction()->setObjectName(name);
  return menu;
}

}  // namespace

void MainWindow::CreateActions() {
  actions_.open = MakeAction(this, "mnuFileOpen", text::kFileOpen, "Ctrl+O");
  actions_.save = MakeAction(this, "mnuFileSave", text::kFileSave, "Ctrl+S");
  actions_.saveAs = MakeAction(this, "mnuFileSaveAs", text::kFileSaveAs);
  actions_.exit = MakeAction(this, "mnuFileExit", text::kFileExit);
  actions_.exportOne = MakeAction(this, "mnuTexExport", text::kTexExport, "Ctrl+E");
  actions_.exportAll = MakeAction(this, "mnuTexExportAll", text::kTexExportAll, "Ctrl+A");
  actions_.import = MakeAction(this, "mnuTexImport", text::kTexImport, "Ctrl+I");
  actions_.preview = MakeAction(this, "mnuTexPreview", text::kTexPreview, "F5");
  actions_.fixPalette = MakeAction(this, "mnuToolFixPalette", text::kToolFixPalette);
  actions_.exportBmp = MakeAction(this, "mnuToolExportBMP", text::kToolExportBmp);
  actions_.process = MakeAction(this, "mnuHackerProcess", text::kHackerProcess);
  actions_.about = MakeAction(this, "mnuHelpAbout", text::kHelpAbout);
}

void MainWindow::CreateMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = AddMenu(bar, "mnuFile", text::kMenuFile);
  file->addActions({actions_.open, actions_.save, actions_.saveAs});
  file->addSeparator();
  file->addAction(actions_.exit);

  QMenu* texture = AddMenu(bar, "mnuTex", text::kMenuTexture);
  texture->addActions({actions_.exportOne, actions_.exportAll});
  texture->addSeparator();
  texture->addAction(actions_.import);
  texture->addSeparator();
  texture->addAction(actions_.preview);
  AddImageActions(*this, *texture, session_, *actions_.exportAll, *actions_.import);

  QMenu* tools = AddMenu(bar, "mnuTool", text::kMenuTools);
  tools->addActions({actions_.fixPalette, actions_.exportBmp});

  // Hidden and disabled from the start; nothing shows it.
  QMenu* hacker = AddMenu(bar, "mnuHacker", text::kMenuHacker);
  hacker->addAction(actions_.process);
  hacker->menuAction()->setVisible(false);
  hacker->menuAction()->setEnabled(false);

  QMenu* help = AddMenu(bar, "mnuHelp", text::kMenuHelp);
  help->addAction(actions_.about);
}

void MainWindow::ConnectCommands() {
  const auto run = [this](QAction* action, auto command) {
    connect(action, &QAction::triggered, this, command);
  };
  run(actions_.open, [this] { ShowOpenedPack(session_.OpenCommand()); });
  run(actions_.save, [this] { session_.Save(); });
  run(actions_.saveAs, [this] {
    session_.SaveAs();
    ShowCaption();
  });
  run(actions_.exit, [this] { close(); });
  run(actions_.exportOne, [this] { session_.Export(SelectedTexture()); });
  run(actions_.exportAll, [this] { session_.ExportAll(); });
  run(actions_.import, [this] { session_.Import(SelectedTexture()); });
  run(actions_.preview, [this] { PreviewCommand(); });
  run(actions_.fixPalette, [this] { session_.FixPalette(SelectedTexture()); });
  run(actions_.exportBmp, [this] { session_.ExportBmp(SelectedTexture()); });
  run(actions_.process, [] {});
  run(actions_.about, [this] { AboutCommand(); });
}

}  // namespace quillet::app
