#pragma once

#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/column_sort.h"
#include "app/dialog_service.h"
#include "app/edition.h"
#include "app/gui_reporter.h"
#include "app/preview_port.h"
#include "commands/session.h"

class QAction;
class QMenu;
class QSortFilterProxyModel;
class QTreeView;

namespace quillet::app {

class AgreementWindow;
class StatusPanel;
class TextureListModel;

// The program's document window: the opened pack's textures in a list, the
// menus from which every command starts, and a status bar. The commands
// themselves are the session's; the window finds the texture of the selected
// row, runs them and shows the pack they leave.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(DialogService& dialogs, Edition edition, QWidget* parent = nullptr);
  ~MainWindow() override;

  // From now on "&Preview" can be enabled and shows textures through `preview`.
  void SetPreview(std::unique_ptr<PreviewPort> preview);

  // Loads the pack at `path`; on success it is listed and the commands are
  // enabled, otherwise everything stays as it was.
  Outcome OpenFile(const std::filesystem::path& path);

  // The texture of the selected row, by the row's key; nullopt without one.
  std::optional<std::int32_t> SelectedTexture() const;

  AgreementWindow& Agreement() { return *agreement_; }
  Session& CurrentSession() { return session_; }
  StatusPanel& Status() { return *status_; }

 protected:
  // Closing the main window ends the program, whatever else is open.
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Actions {
    QAction* open;
    QAction* save;
    QAction* saveAs;
    QAction* exit;
    QAction* exportOne;
    QAction* exportAll;
    QAction* import;
    QAction* preview;
    QAction* fixPalette;
    QAction* exportBmp;
    QAction* process;
    QAction* about;
  };

  void CreateActions();
  void CreateMenus();
  void CreateList();
  void ConnectCommands();
  void SizeAndPlace();

  // The eight commands that need an open pack.
  void EnableCommands();
  void DisableCommands();

  // After an open: the list, its selection, the caption and the commands.
  void ShowOpenedPack(Outcome outcome);
  void ShowCaption();
  void ColumnClicked(int column);

  void PreviewCommand();
  void AboutCommand();

  DialogService& dialogs_;
  Edition edition_;
  StatusPanel* status_;
  GuiReporter reporter_;
  Session session_;
  TextureListModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QTreeView* list_ = nullptr;
  ColumnSortRule sortRule_;
  Actions actions_{};
  AgreementWindow* agreement_ = nullptr;
  std::unique_ptr<PreviewPort> preview_;
};

}  // namespace quillet::app
