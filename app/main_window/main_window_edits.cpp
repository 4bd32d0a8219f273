// The commands that make new content: adding, duplicating, renaming,
// removing, moving and copying textures, the pack's own fields, and Undo and
// Redo of every change of the pack.
#include <QAction>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QStackedWidget>
#include <QTreeView>

#include "app/dialogs/command_dialog.h"
#include "app/dialogs/copy_textures_dialog.h"
#include "app/dialogs/new_pack_dialog.h"
#include "app/dialogs/pack_properties_dialog.h"
#include "app/dialogs/texture_naming_dialog.h"
#include "app/list/texture_filter_model.h"
#include "app/list/texture_list_model.h"
#include "app/main_window/command_input_block.h"
#include "app/main_window/gui_reporter.h"
#include "app/main_window/main_window.h"
#include "app/main_window/status_panel.h"
#include "app/pictures/thumbnail_maker.h"
#include "app/texts/app_texts.h"
#include "app/texts/mod_texts.h"
#include "app/texts/qt_text.h"
#include "commands/packs/pack_lookup.h"
#include "commands/texts/dialogs.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/texture_list_text.h"
#include "commands/textures/decoded_copy.h"
#include "pack/format_names.h"
#include "pack/tpk_loader.h"

namespace quillet::app {
namespace {

// The owner becomes the action's Qt parent and deletes it. The default empty key sequence leaves
// the action without a shortcut.
QAction* EditAction(QObject* owner, const char* name, TextTemplate caption,
                    const QKeySequence& shortcut = {}) {
  auto* action = new QAction(Tr(caption), owner);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  return action;
}

// A name proposed from a file's or texture's name: as long as a name may be.
QString ProposedName(QString name) { return name.left(23); }

// "A, B and 3 more": the names of the textures a question is about.
QString NamesText(const CTpkFile& file, const std::vector<std::int32_t>& indexes) {
  // At most eight names are written out. With 8 textures all are named; with 10 the first eight
  // are named and the text adds that there are 2 more.
  constexpr std::size_t kNamed = 8;
  QStringList names;
  for (std::size_t i = 0; i < indexes.size() && i < kNamed; ++i) {
    names << ToQString(file.GetTexture(indexes[i]).TexName);
  }
  const QString text = Joined(names, text::kListJoin);
  if (indexes.size() <= kNamed) return text;
  return Tr(text::kNamesAndMore, static_cast<qint64>(indexes.size() - kNamed)).arg(text);
}

}  // namespace

void MainWindow::CreateEditActions() {
  actions_.undo = EditAction(this, "mnuEditUndo", text::kEditUndo, QKeySequence::Undo);
  actions_.redo = EditAction(this, "mnuEditRedo", text::kEditRedo);
  // EditAction takes one shortcut, so Redo is made without any and gets both of its own here.
  actions_.redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  actions_.add = EditAction(this, "mnuTexAdd", text::kTexAdd);
  actions_.duplicate = EditAction(this, "mnuTexDuplicate", text::kTexDuplicate);
  actions_.rename = EditAction(this, "mnuTexRename", text::kTexRename, QKeySequence(Qt::Key_F2));
  actions_.remove = EditAction(this, "mnuTexRemove", text::kTexRemove, QKeySequence(Qt::Key_Delete));
  actions_.moveUp = EditAction(this, "mnuTexMoveUp", text::kTexMoveUp, QKeySequence(Qt::ALT | Qt::Key_Up));
  actions_.moveDown =
      EditAction(this, "mnuTexMoveDown", text::kTexMoveDown, QKeySequence(Qt::ALT | Qt::Key_Down));
  actions_.copyFrom = EditAction(this, "mnuTexCopyFrom", text::kTexCopyFrom);
  actions_.properties = EditAction(this, "mnuFileProperties", text::kFileProperties);
  actions_.editExternally = EditAction(this, "mnuTexEditExternally", text::kTexEditExternally,
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  actions_.preferences = EditAction(this, "mnuEditPreferences", text::kEditPreferences);
  actions_.applyMod = EditAction(this, "mnuFileApplyMod", text::kFileApplyMod);
  actions_.makeMod = EditAction(this, "mnuTextureMakeMod", text::kTextureMakeMod);
  actions_.gameMods = new QAction(Tr(text::kToolGameMods), this);
  actions_.gameMods->setObjectName("mnuToolGameMods");
  // Wraps a command so that a CommandInputBlock exists for as long as it runs, including while its
  // dialogs are open, and is released when the command returns. A new action should be connected
  // through this unless, like rename, it ends later than its trigger.
  const auto run = [this](QAction* action, auto command) {
    connect(action, &QAction::triggered, this, [this, command] {
      const CommandInputBlock block(*this);
      command();
    });
  };
  run(actions_.undo, [this] { UndoCommand(false); });
  run(actions_.redo, [this] { UndoCommand(true); });
  run(actions_.add, [this] { AddCommand(); });
  run(actions_.duplicate, [this] { DuplicateCommand(); });
  // In place: the list's editor ends it (RenameTo).
  connect(actions_.rename, &QAction::triggered, this, [this] { RenameCommand(); });
  run(actions_.remove, [this] { RemoveCommand(); });
  run(actions_.moveUp, [this] { MoveCommand(-1); });
  run(actions_.moveDown, [this] { MoveCommand(1); });
  run(actions_.copyFrom, [this] { CopyFromCommand(); });
  run(actions_.properties, [this] { PropertiesCommand(); });
  run(actions_.editExternally, [this] { EditExternallyCommand(); });
  run(actions_.preferences, [this] { PreferencesCommand(); });
  run(actions_.applyMod, [this] { ApplyModCommand(); });
  run(actions_.makeMod, [this] { MakeModCommand(); });
  run(actions_.gameMods, [this] { GameModsCommand(); });
  session_.KeepUndoSteps(std::int64_t{512} << 20);
}

void MainWindow::UpdateUndoActions() {
  // A texture's name may hold "&", which a menu item would take for its key.
  const auto stepName = [](const Text& name) {
    // Qt shows a doubled "&" as a plain one, so a step named "A&B" becomes "A&&B" and reads "A&B"
    // in the menu.
    return Tr(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
  };
  actions_.undo->setText(session_.CanUndo() ? Tr(text::kEditUndoStep).arg(stepName(session_.UndoName()))
                                            : Tr(text::kEditUndo));
  actions_.redo->setText(session_.CanRedo() ? Tr(text::kEditRedoStep).arg(stepName(session_.RedoName()))
                                            : Tr(text::kEditRedo));
  actions_.undo->setEnabled(session_.CanUndo());
  actions_.redo->setEnabled(session_.CanRedo());
}

// Gives indexes in the pack, not row numbers. Rows whose key gives no texture index are left out,
// so the result may be empty although rows are selected.
std::vector<std::int32_t> MainWindow::SelectedTextures() const {
  std::vector<std::int32_t> indexes;
  for (const QModelIndex& row : list_->selectionModel()->selectedRows()) {
    if (const auto index = TextureIndexOfKey(row.data(TextureListModel::kKeyRole).toString())) {
      indexes.push_back(*index);
    }
  }
  // Selected rows come in no promised order, and the list may be sorted by another column. Sorting
  // gives the callers ascending pack indexes.
  std::sort(indexes.begin(), indexes.end());
  return indexes;
}

void MainWindow::SelectTexture(std::int32_t index) {
  // A row of the source model has the same number as its texture's index; the view shows the
  // sorted model, so the index must be mapped. A texture that is filtered out maps to an invalid
  // index, and the selection then stays as it is.
  const QModelIndex source = model_->index(index, 0);
  const QModelIndex row = sorted_->mapFromSource(source);
  if (!row.isValid()) return;
  list_->selectionModel()->setCurrentIndex(row,
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list_->scrollTo(row);
}

void MainWindow::RefillList() {
  // Needs an open pack, as the pointer is not checked here; AfterCommand returns early when there
  // is none.
  CTpkFile& file = *session_.CurrentFile();
  model_->SetRows(FillTextureList(file));
  // The marks are set by row, so the new rows must be in the model first.
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) model_->SetChanged(i, session_.IsChanged(i));
  FitNumberColumn();
  ShowCount();
}

void MainWindow::NewPackCommand() {
  if (!MayDiscardChanges()) return;
  const auto path = choices_.FileToOpen(dialogs::NewPackTemplate());
  if (!path) return;
  // The template's file, its first pack chosen; the dialog offers the others.
  Session templ(reporter_);
  if (!templ.OpenFile(*path).Done()) return;
  NewPackDialog dialog(this, templ);
  // The answer is read inside the command, so each attempt uses what the dialog holds at that
  // moment.
  const std::optional<CommandResult> started = RunCommandDialog(
      dialog, [&] { return session_.StartNewPack(templ.SharedFile(), templ.Title(), dialog.Answer()); });
  if (!started || !started->Done()) return;
  ShowOpenedPack(*started);
  if (!started->note.empty()) status_->SetText(Tr(started->note));
}

void MainWindow::AddCommand() {
  if (session_.CurrentFile() == nullptr) return;
  if (const auto path = choices_.FileToOpen(dialogs::AddPicture())) AddPicture(*path);
}

// Runs a command from inside its dialog, so that a refused or failed attempt can be corrected
// there instead of starting over. Returns nothing if the dialog is not accepted, otherwise the
// command's result. The command may run several times, so it must read the dialog's fields anew on
// each call.
std::optional<CommandResult> MainWindow::RunCommandDialog(CommandDialog& dialog,
                                                          const std::function<CommandResult()>& command) {
  std::optional<CommandResult> result;
  std::vector<GuiReporter::HeldMessage> warnings;
  dialog.SetAttempt([&]() -> std::optional<QString> {
    // Holds back what the command reports while the dialog is open. Without it, message boxes
    // would appear over the dialog in addition to the text it shows itself.
    GuiReporter::MessageHold hold(reporter_);
    CommandResult attempted = command();
    std::vector<GuiReporter::HeldMessage> held = hold.Take();
    if (attempted.outcome == Outcome::kRefused || attempted.outcome == Outcome::kFailed) {
      // The result's own message goes first. If it is empty, the last held message is shown in its
      // place, so that the user still learns the reason.
      if (!attempted.message.empty() || held.empty()) return Tr(attempted.message);
      return Tr(held.back().text);
    }
    // Every outcome other than kRefused and kFailed ends the attempt. Result and warnings are kept
    // in the outer locals, which outlive this call because RunModal returns before they do.
    result = std::move(attempted);
    warnings = std::move(held);
    return std::nullopt;
  });
  if (dialogs_.RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  // Here the command runs after the dialog has closed and without a hold, so its messages go
  // straight to the reporter. Its result may be a refusal or failure too, so callers must not take
  // a returned result for success.
  if (!dialog.Attempted()) result = command();  // accepted other than by its OK
  // Messages of the attempt that went through are shown now that the dialog is gone; those of
  // earlier refused attempts were dropped.
  for (const auto& warning : warnings) reporter_.ShowMessage(warning.text, warning.icon);
  return result;
}

Outcome MainWindow::AddPicture(const std::filesystem::path& path) {
  if (session_.CurrentFile() == nullptr) return Outcome::kCancelled;
  // The proposed name is the file name without folder and extension, cut to 23 characters:
  // "grass.png" proposes "grass".
  TextureNamingDialog dialog(this, text::kAddTitle, ProposedName(PathToQString(path.stem())), true,
                             [this](std::string_view name) { return session_.HashOfNewName(name); });
  const std::optional<CommandResult> added = RunCommandDialog(dialog, [&] {
    const NamingAnswer answer = dialog.Answer();
    AddOptions options;
    options.format = answer.format;
    return session_.AddTexture(path, answer.naming, options);
  });
  // No result means that the dialog was cancelled. There is nothing to refresh then, and the
  // caller gets kCancelled.
  if (!added) return Outcome::kCancelled;
  AfterCommand(*added);
  return added->outcome;
}

void MainWindow::DuplicateCommand() {
  const std::optional<std::int32_t> index = SelectedTexture();
  if (!index || session_.CurrentFile() == nullptr) return;
  const QString name = ToQString(session_.CurrentFile()->GetTexture(*index).TexName);
  // Cut to 21 characters first, so that with "_2" it comes to at most 23 and ProposedName does not
  // cut the suffix off again. A name of 23 characters loses its last two.
  TextureNamingDialog dialog(this, text::kDuplicateTitle, ProposedName(name.left(21) + "_2"), false,
                             [this](std::string_view newName) { return session_.HashOfNewName(newName); });
  const std::optional<CommandResult> duplicated =
      RunCommandDialog(dialog, [&] { return session_.DuplicateTexture(index, dialog.Answer().naming); });
  if (duplicated) AfterCommand(*duplicated);
}

void MainWindow::RenameCommand() {
  const QModelIndex current = list_->currentIndex();
  // The editor opens inside the list, so nothing happens while another view is on top. The current
  // cell may be in any column, hence the step to the name column below.
  if (!current.isValid() || views_->currentWidget() != list_) return;
  list_->edit(current.siblingAtColumn(TextureListModel::kName));
}

// A pack whose textures' hashes are not those of their names keeps the
// texture's hash: the game finds it by its hash.
void MainWindow::RenameTo(std::int32_t index, const QString& name) {
  const CTpkFile* file = session_.CurrentFile();
  // The index comes from the list's editor, which was opened earlier, so it is checked against the
  // pack as it is now.
  if (file == nullptr || index < 0 || index >= file->TextureCount()) return;
  // RenameCommand returns as soon as the editor is open, so the input block is taken here, where
  // the change is made.
  const CommandInputBlock block(*this);
  TextureNaming naming{name.toStdString(), session_.HashOfNewName(name.toStdString())};
  // No hash for the new name means that the present one is kept, read before RenameTexture changes
  // the texture.
  if (!naming.hash) naming.hash = static_cast<std::uint32_t>(file->GetTexture(index).Hash);
  AfterCommand(session_.RenameTexture(index, naming));
}

void MainWindow::RemoveCommand() {
  const std::vector<std::int32_t> indexes = SelectedTextures();
  const CTpkFile* file = session_.CurrentFile();
  if (indexes.empty() || file == nullptr) return;
  const QString question = Tr(text::kRemoveQuestion).arg(NamesText(*file, indexes));
  if (!dialogs_.AskYesNo(this, question)) return;
  AfterCommand(session_.RemoveTextures(indexes));
}

void MainWindow::MoveCommand(int step) {
  const std::optional<std::int32_t> index = SelectedTexture();
  const CTpkFile* file = session_.CurrentFile();
  if (!index || file == nullptr) return;
  // Moves by position in the pack, whatever order the list shows. At the ends nothing happens:
  // index 0 with step -1 gives -1, and index 4 of 5 textures with step 1 gives 5.
  const std::int32_t to = *index + step;
  if (to < 0 || to >= file->TextureCount()) return;
  AfterCommand(session_.MoveTexture(index, to));
}

void MainWindow::CopyFromCommand() {
  if (session_.CurrentFile() == nullptr) return;
  const auto path = choices_.FileToOpen(dialogs::CopyFromPack());
  if (!path) return;
  // Owns the other pack until the method returns. The reference from, the thumbnail function and
  // the dialog all use it, so it must not be moved away or released before the dialog is done.
  CounterpartPack loaded =
      LoadCounterpartPack(*path, session_.CurrentFile()->FileInfo.Identifier, session_.ChosenPack());
  if (!loaded.file) {
    reporter_.ShowMessage(loaded.failure, loaded.icon);
    return;
  }
  MarkUnknownFormats(*loaded.file);
  const CTpkFile& from = *loaded.file;
  // Stays an empty function when there is no preview_ to draw with.
  CopyTexturesDialog::Thumbnail thumbnail;
  if (preview_ != nullptr) {
    thumbnail = [this, &from](std::int32_t i) {
      const CTpkTexture& texture = from.GetTexture(i);
      const bool heldByBlock = from.HeldByBlock(texture);
      std::optional<CTpkTexture> decoded;
      // A texture held by its block is drawn from a decoded copy. The copy lives in this optional,
      // and shown below refers into it, so it has to stay in scope until the picture is made.
      if (heldByBlock) decoded = DecodedCopy(from, texture);
      const CTpkTexture& shown = decoded ? *decoded : texture;
      // Textures of unknown format, and block-held ones that could not be decoded, get a null
      // image instead of being passed to the preview.
      if (texture.FmtFormatUnknown || (heldByBlock && !decoded)) {
        return QImage();
      }
      return FitThumbnail(preview_->Picture(shown, 0).image, ThumbnailMaker::kSide);
    };
  }
  CopyTexturesDialog dialog(this, from, thumbnail);
  const std::optional<CommandResult> copied = RunCommandDialog(
      dialog, [&] { return session_.CopyTextures(from, dialog.Chosen(), dialog.Replace()); });
  if (copied) AfterCommand(*copied);
}

void MainWindow::PropertiesCommand() {
  const CTpkFile* file = session_.CurrentFile();
  if (file == nullptr) return;
  // This dialog does not go through RunCommandDialog: SetPackInfo runs once it has closed, so a
  // refusal cannot be corrected in the open dialog.
  PackPropertiesDialog dialog(this, file->FileInfo);
  if (dialogs_.RunModal(dialog) != QDialog::Accepted) return;
  AfterCommand(session_.SetPackInfo(dialog.Answer()));
}

// Both directions end in AfterCommand like any other change, so the list, the marks and a running
// comparison follow an undo as well.
void MainWindow::UndoCommand(bool redo) { AfterCommand(redo ? session_.Redo() : session_.Undo()); }

}  // namespace quillet::app
