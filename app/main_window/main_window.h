#pragma once

#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/dialogs/dialog_service.h"
#include "app/edition.h"
#include "app/list/column_sort_rule.h"
#include "app/main_window/file_choices.h"
#include "app/main_window/gui_reporter.h"
#include "app/main_window/window_placement.h"
#include "app/pictures/preview_port.h"
#include "app/pictures/thumbnail_maker.h"
#include "commands/session/session.h"

class QAbstractItemView;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTreeView;

namespace quillet::app {

class AgreementWindow;
class CompareBar;
class PackChooserBar;
class Comparison;
class PictureWorker;
class StatusPanel;
class TextureFilterModel;
class TextureListModel;
class TexturePanel;
struct PanelContent;
struct PanelPictures;
class ThumbnailView;

// The program's document window: the opened pack's textures in a list (or a
// grid of thumbnails) under a filter field, the panel that shows the selected
// texture (with the preview only), the menus from which every command starts,
// and a status bar. The commands themselves are the session's; the window
// finds the texture of the selected row, runs them and shows the pack they
// leave, marking what they changed.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(DialogService& dialogs, Edition edition, QWidget* parent = nullptr);
  ~MainWindow() override;

  // From now on "&Preview" can be enabled and shows textures through
  // `preview`; the panel and the thumbnail view draw through it too.
  void SetPreview(std::unique_ptr<PreviewPort> preview);

  // Loads the pack at `path`; on success it is listed and the commands are
  // enabled, otherwise everything stays as it was. Unsaved changes are not
  // asked about here (see MayDiscardChanges). Ends a comparison.
  Outcome OpenFile(const std::filesystem::path& path);

  // Compares the open pack with the pack at `path`, which is only read: the
  // list marks the textures that differ and ends with those only that pack
  // has, until the comparison ends or another pack is opened. A pack that
  // cannot be read or compared is named in a message; nothing changes then.
  Outcome CompareWith(const std::filesystem::path& path);
  void EndComparison();
  // Null while the open pack is not compared.
  const Comparison* CurrentComparison() const { return comparison_.get(); }

  // What a file dropped on the window does: a pack opens (after the save
  // question), a DDS file or picture is imported into texture `target` as
  // Import would import it. Anything else is ignored.
  Outcome DropFile(const std::filesystem::path& path, std::optional<std::int32_t> target);

  // The texture of the selected row, by the row's key; nullopt without one.
  // With several rows selected, the current one among them.
  std::optional<std::int32_t> SelectedTexture() const;
  // Every selected texture, in list order.
  std::vector<std::int32_t> SelectedTextures() const;
  // Selects the row of texture `index` alone and makes it current.
  void SelectTexture(std::int32_t index);

  // Whether unsaved changes may go: true without changes, or after the save
  // question was answered Discard, or Save and the save succeeded.
  bool MayDiscardChanges();

  AgreementWindow& Agreement() { return *agreement_; }
  Session& CurrentSession() { return session_; }
  StatusPanel& Status() { return *status_; }
  // Null in the program without the preview, and before a port is set.
  TexturePanel* Panel() { return panel_; }
  ThumbnailMaker* Thumbnails() { return thumbnailMaker_; }
  // The thread that decodes for the panel and the thumbnails; null until
  // the preview is there.
  PictureWorker* Worker() { return worker_.get(); }
  // The panel waits for the picture of the texture it is to show.
  bool PanelWaiting() const { return panelWaiting_; }

 protected:
  // Closing the main window ends the program, whatever else is open, once
  // the save question allows it.
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Actions {
    QAction* newPack;
    QAction* open;
    QAction* compare;
    QAction* endComparison;
    QAction* save;
    QAction* saveAs;
    QAction* exit;
    QAction* exportOne;
    QAction* exportAll;
    QAction* import;
    QAction* revert;
    QAction* preview;
    QAction* fixPalette;
    QAction* exportBmp;
    QAction* process;
    QAction* about;
    QAction* thumbnails;
    QAction* panel;
    QAction* find;
    QAction* undo;
    QAction* redo;
    QAction* add;
    QAction* duplicate;
    QAction* rename;
    QAction* remove;
    QAction* moveUp;
    QAction* moveDown;
    QAction* copyFrom;
    QAction* properties;
    QAction* editExternally;
    QAction* preferences;
    QAction* applyMod;
    QAction* makeMod;
    QAction* gameMods;
  };

  void CreateActions();
  void CreateMenus();
  void CreateList();
  void CreateFilter();
  void ConnectCommands();
  void SizeAndPlace();

  // The one place that sets which actions are enabled: from the open pack,
  // the selection, its changes and whether the preview is there. Called
  // whenever one of those may have changed; the image commands follow
  // Export All.
  void UpdateActions();

  // After an open (or a new pack): the list, its selection, the caption and
  // the commands.
  void ShowOpenedPack(const CommandResult& opened);
  // What the empty list says: how to open a pack, or for a new pack without
  // textures yet, how to add them.
  void UpdateEmptyHint();
  // A file of several packs (main_window_packs.cpp): the chooser's choice,
  // and the list of the pack chosen, after the chooser or an undo step of
  // another pack.
  void ChoosePackCommand(std::int32_t index);
  void ShowChosenPack();
  void UpdatePackChooser();
  void ShowCaption();
  void ColumnClicked(int column);
  void ApplySort();
  void FitNumberColumn();
  void FilterChanged(const QString& text);
  // After the filter kept other rows: a selection it hid moves to the first
  // row kept, so that the commands and the panel have a texture.
  void KeptRowsChanged();
  void ShowCount();
  void SelectionChanged();

  void PreviewCommand();
  void AboutCommand();

  // The commands, each asking what it needs and then running the session's
  // (main_window_commands.cpp).
  void ExportCommand(ExportKind kind);
  // Export (Ctrl+E): DDS, PNG or, where the format allows, BMP.
  void ExportAnyKindCommand();
  void ExportAllCommand(ExportKind kind);
  // The textures as "NAME (HASH).ext" into a folder the user chooses.
  void ExportTexturesCommand(const std::vector<std::int32_t>& indexes, ExportKind kind);
  void ImportCommand();
  // The import of `path` into texture `index`, asking whether to scale a
  // picture of another size.
  CommandResult ImportInto(std::int32_t index, const std::filesystem::path& path);
  void ImportAllCommand();
  void SaveCommand();
  void SaveAsCommand();

  // The commands that change the list and the pack's fields, and Undo and
  // Redo (main_window_edits.cpp).
  void CreateEditActions();
  // Runs `dialog`, whose OK runs `command`; a refusal keeps the dialog open.
  // What the command did, or nothing where the dialog was cancelled.
  std::optional<CommandResult> RunCommandDialog(class CommandDialog& dialog,
                                                const std::function<CommandResult()>& command);
  // File > New Pack Like...: a template pack chosen, then the new pack's
  // identifier and hash; the window then holds the new pack, without
  // textures yet.
  void NewPackCommand();
  void AddCommand();
  // The picture at `path` as a new texture, after asking its name.
  Outcome AddPicture(const std::filesystem::path& path);
  void DuplicateCommand();
  void RenameCommand();
  void RenameTo(std::int32_t index, const QString& name);
  void RemoveCommand();
  void MoveCommand(int step);
  void CopyFromCommand();
  void PropertiesCommand();
  // Mods (main_window_mods.cpp).
  void ApplyModCommand();
  void MakeModCommand();
  void GameModsCommand();
  void UndoCommand(bool redo);
  // Edit in External Editor and what follows (main_window_external.cpp).
  void EditExternallyCommand();
  void PreferencesCommand();
  void ExternalSaved(std::uint64_t textureId, const QString& file);
  // The edit of that texture has ended (its program failed, its file is
  // gone): `message` says why, made of the texture's name and the program's.
  using EditEndMessage = std::function<QString(const QString& name, const QString& program)>;
  void ExternalEnded(std::uint64_t textureId, const EditEndMessage& message);
  // Whether the textures open in an editor may be let go: true without any,
  // or when the user says so.
  bool MayCloseEdits();
  void CloseEdits();
  void UpdateUndoActions();
  // After a command that added, removed or moved textures: every row anew.
  void RefillList();

  // What a command changed (main_window_changes.cpp): the rows of the
  // textures it names and the marks of changed textures and of the window.
  void AfterCommand(const CommandResult& result);
  void AfterSave(const CommandResult& result);
  void ShowChanges();

  // The panel and the thumbnails (main_window_panel.cpp).
  void CreatePreviewViews();
  // Asks the worker for the picture of the selected texture; the panel
  // shows it with the texture's facts when it arrives (ShowPanel).
  void UpdatePanel();
  void ShowPanel(std::uint64_t ticket, std::uint64_t generation, const PanelPictures& pictures);
  ThumbnailMaker::Recipe ThumbnailRecipe(std::int32_t index);
  void ShowThumbnails(bool shown);

  // Comparing with another pack (main_window_compare.cpp).
  void CompareCommand();
  // Compares again after the open pack changed; a comparison that fails
  // then is ended, saying why.
  void FollowComparison();
  // The list's marks, its removed rows and the bar from the comparison.
  void ShowComparison();
  // Forgets the comparison and its marks without updating the rest.
  void DropComparison();
  // The other pack's index of the removed texture of the current row.
  std::optional<std::int32_t> SelectedRemovedTexture() const;
  // What the panel adds for texture `index` while comparing: the other
  // pack's version beside a changed one, and what differs.
  void AddComparisonToPanel(std::int32_t index, const PanelPictures& pictures, PanelContent& content);
  void ShowRemovedInPanel(std::int32_t otherIndex, const PanelPictures& pictures);

  // Recent packs and settings (main_window_files.cpp).
  void OpenCommand();
  // The list or the thumbnails, whichever is shown (null before the
  // thumbnails exist while they would be).
  const QAbstractItemView* ShownView() const;
  // Over the list or the thumbnails, where a dropped picture is taken.
  bool OverTextures(const QPoint& windowPosition) const;
  void OpenRecent(const QString& path);
  void RememberPack(const std::filesystem::path& path);
  void FillRecentMenu();
  std::optional<std::int32_t> TextureAt(const QPoint& windowPosition) const;
  void RestoreSettings();
  void RestorePlacement(const WindowPlacement& placement);
  void SaveSettings() const;

  DialogService& dialogs_;
  Edition edition_;
  StatusPanel* status_;
  GuiReporter reporter_;
  FileChoices choices_;
  Session session_;
  TextureListModel* model_ = nullptr;
  TextureFilterModel* sorted_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QStackedWidget* views_ = nullptr;
  QTreeView* list_ = nullptr;
  QLabel* emptyHint_ = nullptr;
  ThumbnailView* thumbs_ = nullptr;
  TexturePanel* panel_ = nullptr;
  ThumbnailMaker* thumbnailMaker_ = nullptr;
  CompareBar* compareBar_ = nullptr;
  PackChooserBar* packChooser_ = nullptr;
  std::unique_ptr<Comparison> comparison_;
  QMenu* recentMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  ColumnSortRule sortRule_;
  Actions actions_{};
  AgreementWindow* agreement_ = nullptr;
  std::unique_ptr<PreviewPort> preview_;
  std::vector<std::unique_ptr<class ExternalEdit>> edits_;
  // Counts the panel's requests: only the last one's picture is shown.
  std::uint64_t panelTicket_ = 0;
  bool panelWaiting_ = false;
  // Last, so that it ends first: its jobs use the preview port and its
  // results go to the panel and the thumbnail maker.
  std::unique_ptr<PictureWorker> worker_;
};

}  // namespace quillet::app
