// The main window's menus, their items and what each item runs.
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>

#include "app/main_window/command_input_block.h"
#include "app/main_window/image_import_actions.h"
#include "app/main_window/main_window.h"
#include "app/pictures/texture_panel.h"
#include "app/texts/app_texts.h"
#include "app/texts/compare_texts.h"
#include "app/texts/qt_text.h"

namespace quillet::app {
namespace {

// Makes the window's actions, arranges them in menus and connects them to the commands.
// CreateActions fills actions_, CreateMenus places those actions together with the ones from
// CreateEditActions, and ConnectCommands attaches what they run, so the three have to run in that
// order. Most commands pass through the `run` helper, which holds a CommandInputBlock while the
// command works; the two picture items take their own block, and the two view switches have none.
// Enabling is left to UpdateActions.
QAction* MakeAction(QObject* owner, const char* name, TextTemplate caption, const char* shortcut = nullptr) {
  auto* action = new QAction(Tr(caption), owner);
  action->setObjectName(name);
  if (shortcut != nullptr) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  return action;
}

// A menu and its menuAction are separate objects, and both get the name so that either can be
// found by it.
QMenu* AddMenu(QMenuBar* bar, const char* name, TextTemplate caption) {
  QMenu* menu = bar->addMenu(Tr(caption));
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

}  // namespace

// The window owns the actions, including those that end up in no menu. The pointers in actions_
// are null before this, so nothing may use them earlier.
void MainWindow::CreateActions() {
  actions_.newPack = MakeAction(this, "mnuFileNewPackLike", {}, "Ctrl+N");
  actions_.newPack->setText(Tr(text::kFileNewPackLike));
  actions_.open = MakeAction(this, "mnuFileOpen", text::kFileOpen, "Ctrl+O");
  actions_.save = MakeAction(this, "mnuFileSave", text::kFileSave, "Ctrl+S");
  actions_.saveAs = MakeAction(this, "mnuFileSaveAs", text::kFileSaveAs);
  actions_.compare = MakeAction(this, "mnuFileCompare", text::kFileCompare);
  actions_.endComparison = MakeAction(this, "mnuFileEndComparison", text::kFileEndComparison);
  actions_.exit = MakeAction(this, "mnuFileExit", text::kFileExit);
  actions_.exportOne = MakeAction(this, "mnuTexExport", text::kTexExport, "Ctrl+E");
  actions_.exportAll = MakeAction(this, "mnuTexExportAll", text::kTexExportAll, "Ctrl+A");
  actions_.import = MakeAction(this, "mnuTexImport", text::kTexImport, "Ctrl+I");
  actions_.revert = MakeAction(this, "mnuTexRevert", text::kTexRevert);
  actions_.preview = MakeAction(this, "mnuTexPreview", text::kTexPreview, "F5");
  actions_.fixPalette = MakeAction(this, "mnuToolFixPalette", text::kToolFixPalette);
  actions_.exportBmp = MakeAction(this, "mnuToolExportBMP", text::kToolExportBmp);
  actions_.process = MakeAction(this, "mnuHackerProcess", text::kHackerProcess);
  actions_.about = MakeAction(this, "mnuHelpAbout", text::kHelpAbout);
  actions_.thumbnails = MakeAction(this, "mnuViewThumbnails", text::kViewThumbnails);
  actions_.thumbnails->setCheckable(true);
  actions_.panel = MakeAction(this, "mnuViewPanel", text::kViewPanel);
  actions_.panel->setCheckable(true);
  // Checked before ConnectCommands connects the toggled signal, so the starting state does not run
  // the handler.
  actions_.panel->setChecked(true);
  // In no menu: the filter field says its shortcut.
  actions_.find = MakeAction(this, "actFind", text::kFind, "Ctrl+F");
  // A shortcut works only for an action that belongs to a widget. The menu items get that from
  // their menu; this one has to be added to the window.
  addAction(actions_.find);
}

// The order of the calls here is the order on screen. Some of the items come from
// CreateEditActions, which therefore has to run before this.
void MainWindow::CreateMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = AddMenu(bar, "mnuFile", text::kMenuFile);
  file->addActions({actions_.newPack, actions_.open});
  recentMenu_ = file->addMenu(Tr(text::kFileRecent));
  recentMenu_->setObjectName("mnuFileRecent");
  recentMenu_->menuAction()->setObjectName("mnuFileRecent");
  // Filled whenever the submenu is about to open, so packs remembered since the last time are in
  // it.
  connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
  file->addActions({actions_.save, actions_.saveAs});
  file->addSeparator();
  file->addActions({actions_.compare, actions_.endComparison});
  file->addSeparator();
  file->addAction(actions_.applyMod);
  file->addAction(actions_.properties);
  file->addSeparator();
  file->addAction(actions_.exit);

  QMenu* edit = AddMenu(bar, "mnuEdit", text::kMenuEdit);
  edit->addActions({actions_.undo, actions_.redo});
  edit->addSeparator();
  edit->addAction(actions_.preferences);

  QMenu* texture = AddMenu(bar, "mnuTex", text::kMenuTexture);
  texture->addActions({actions_.exportOne, actions_.exportAll});
  texture->addSeparator();
  texture->addActions({actions_.import, actions_.editExternally, actions_.revert});
  texture->addSeparator();
  texture->addActions({actions_.add, actions_.duplicate, actions_.copyFrom, actions_.rename, actions_.remove,
                       actions_.moveUp, actions_.moveDown});
  texture->addSeparator();
  texture->addAction(actions_.makeMod);
  texture->addSeparator();
  texture->addAction(actions_.preview);
  // Export All and Import must already be in the menu, because the new items are placed by their
  // positions. These callbacks are connected directly and not through `run`, so each one takes the
  // input block itself.
  AddImageActions(
      *this, *texture, *actions_.exportAll, *actions_.import,
      [this] {
        const CommandInputBlock block(*this);
        ExportAllCommand(ExportKind::kPng);
      },
      [this] {
        const CommandInputBlock block(*this);
        ImportAllCommand();
      });

  // The views that draw textures, in the program with the preview only.
  if (edition_.withPreview) {
    viewMenu_ = AddMenu(bar, "mnuView", text::kMenuView);
    viewMenu_->addActions({actions_.thumbnails, actions_.panel});
  }

  QMenu* tools = AddMenu(bar, "mnuTool", text::kMenuTools);
  tools->addActions({actions_.fixPalette, actions_.exportBmp});
  tools->addSeparator();
  tools->addAction(actions_.gameMods);

  // Hidden and disabled from the start; nothing shows it.
  QMenu* hacker = AddMenu(bar, "mnuHacker", text::kMenuHacker);
  hacker->addAction(actions_.process);
  // Hiding is done on the menu's action, since that is the entry the menu bar shows.
  hacker->menuAction()->setVisible(false);
  hacker->menuAction()->setEnabled(false);

  QMenu* help = AddMenu(bar, "mnuHelp", text::kMenuHelp);
  help->addAction(actions_.about);
}

void MainWindow::ConnectCommands() {
  // One command at a time: the window takes no input while one runs.
  const auto run = [this](QAction* action, auto command) {
    // The command is captured by copy, since the parameter of `run` is gone by the time the action
    // is triggered. The block is a local object, so it ends however the command returns.
    connect(action, &QAction::triggered, this, [this, command] {
      const CommandInputBlock block(*this);
      command();
    });
  };
  run(actions_.newPack, [this] { NewPackCommand(); });
  run(actions_.open, [this] { OpenCommand(); });
  run(actions_.save, [this] { SaveCommand(); });
  run(actions_.saveAs, [this] { SaveAsCommand(); });
  run(actions_.compare, [this] { CompareCommand(); });
  run(actions_.endComparison, [this] { EndComparison(); });
  // Exit goes through close() and so through closeEvent, which asks about unsaved changes just as
  // the window's close button does.
  run(actions_.exit, [this] { close(); });
  run(actions_.exportOne, [this] { ExportAnyKindCommand(); });
  run(actions_.exportAll, [this] { ExportAllCommand(ExportKind::kDds); });
  run(actions_.import, [this] { ImportCommand(); });
  run(actions_.revert, [this] { AfterCommand(session_.Revert(SelectedTexture())); });
  run(actions_.preview, [this] { PreviewCommand(); });
  // Fix Palette is enabled for any open pack, so the session can get an empty selection here; it
  // is passed on as it is.
  run(actions_.fixPalette, [this] { AfterCommand(session_.FixPalette(SelectedTexture())); });
  run(actions_.exportBmp, [this] { ExportCommand(ExportKind::kBmp); });
  run(actions_.process, [] {});
  run(actions_.about, [this] { AboutCommand(); });
  run(actions_.find, [this] {
    filter_->setFocus(Qt::ShortcutFocusReason);
    filter_->selectAll();
  });
  // Connected to toggled and not triggered, so a change made by setChecked in code takes effect
  // like a click.
  connect(actions_.thumbnails, &QAction::toggled, this, &MainWindow::ShowThumbnails);
  connect(actions_.panel, &QAction::toggled, this, [this](bool shown) {
    // There is no panel before the preview views are made; the action's checked state is kept all
    // the same.
    if (panel_ != nullptr) panel_->setVisible(shown);
    UpdatePanel();
  });
}

}  // namespace quillet::app
