/*
 * Lets the user review a mod before applying it, enter what a new mod is made from, and manage the
 * mods installed in a game folder. The two review dialogs show what would happen and enable their
 * action button only when there is something to do; their force box changes both the lines and
 * that decision. GameModsDialog keeps the list widget and listed_ in step through Refresh(), and
 * both its actions go through CheckThenRun(), which does a dry run inside GameModCheckDialog
 * before the real one. MakeModDialog only collects its fields, while the command behind its OK
 * comes from the base class.
 */
#include "app/dialogs/mod_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/main_window/program_settings.h"
#include "app/texts/app_texts.h"
#include "app/texts/mod_texts.h"
#include "app/texts/qt_text.h"
#include "commands/texts/mod_game_messages.h"

namespace quillet::app {

ApplyModDialog::ApplyModDialog(QWidget* owner, const Mod& mod, const ModPlan& plan) : QDialog(owner) {
  setObjectName("applyModDialog");
  setWindowTitle(Tr(text::kApplyModTitle));
  QString about = mod.author.empty() ? ToQString(mod.name)
                                     : Tr(text::kModByAuthor).arg(ToQString(mod.name), ToQString(mod.author));
  if (!mod.description.empty()) about += QStringLiteral("\n") + ToQString(mod.description);
  auto* heading = new QLabel(about, this);
  heading->setWordWrap(true);

  // The steps' lines say what is done to textures changed since when the
  // box below asks for them to be changed too.
  const auto linesText = [plan](bool force) {
    // Warnings come before the steps. Only the step lines depend on force, so ticking the box
    // rewrites them and leaves the warnings as they were.
    QStringList lines;
    for (const Text& warning : plan.warnings) lines << Tr(warning);
    for (const ModStep& step : plan.steps) lines << Tr(step.Line(force));
    return lines.join('\n');
  };
  auto* list = new QPlainTextEdit(linesText(false), this);
  list->setObjectName("txtModSteps");
  list->setReadOnly(true);
  list->setLineWrapMode(QPlainTextEdit::NoWrap);

  force_ = new QCheckBox(Tr(text::kApplyModForce), this);
  force_->setObjectName("chkForce");
  // The box appears only where it makes the difference: a plan that runs without force does not
  // need it, and one that cannot run even with force is not helped by it. In both cases it stays
  // hidden and unticked, and Force() is false.
  const bool conflicts = plan.CanRun(true) && !plan.CanRun(false);
  force_->setVisible(conflicts);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  apply_ = buttons->addButton(Tr(text::kApplyModButton), QDialogButtonBox::AcceptRole);
  apply_->setObjectName("btnApplyMod");
  // Called again on later toggles, after the constructor has returned, so it holds copies of the
  // plan and the text function and not references to the arguments.
  const auto update = [this, plan, list, linesText] {
    // Being able to run is not enough: a plan that would change nothing leaves the button disabled
    // as well.
    apply_->setEnabled(plan.CanRun(Force()) && plan.ChangesAnything(Force()));
    list->setPlainText(linesText(Force()));
  };
  update();
  connect(force_, &QCheckBox::toggled, this, update);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(list);
  layout->addWidget(force_);
  layout->addWidget(buttons);
  resize(640, 360);
}

bool ApplyModDialog::Force() const { return force_->isChecked(); }

namespace {

// A field with a button beside it that fills it.
QHBoxLayout* WithBrowse(QLineEdit* field, QPushButton* browse) {
  // The row has no parent yet; the form layout it is added to takes it over.
  auto* row = new QHBoxLayout;
  row->addWidget(field, 1);
  row->addWidget(browse);
  return row;
}

}  // namespace

MakeModDialog::MakeModDialog(QWidget* owner, const QString& original, const QString& name, Chooser choose)
    : CommandDialog(owner) {
  setObjectName("makeModDialog");
  setWindowTitle(Tr(text::kMakeModTitle));
  original_ = new QLineEdit(original, this);
  original_->setObjectName("edtOriginal");
  name_ = new QLineEdit(name, this);
  name_->setObjectName("edtModName");
  author_ = new QLineEdit(this);
  author_->setObjectName("edtModAuthor");
  description_ = new QLineEdit(this);
  description_->setObjectName("edtModDescription");
  folder_ = new QLineEdit(this);
  folder_->setObjectName("edtModFolder");
  auto* browseOriginal = new QPushButton(Tr(text::kEditorBrowse), this);
  auto* browseFolder = new QPushButton(Tr(text::kModBrowseFolder), this);
  // The flag tells the shared chooser which field asks: true for the original, false for the
  // folder. The choosers are called later, so each handler keeps its own copy. When nothing is
  // chosen, the field keeps its text.
  connect(browseOriginal, &QPushButton::clicked, this, [this, choose] {
    if (const auto path = choose(true)) original_->setText(*path);
  });
  connect(browseFolder, &QPushButton::clicked, this, [this, choose] {
    if (const auto path = choose(false)) folder_->setText(*path);
  });

  auto* form = new QFormLayout;
  form->addRow(Tr(text::kModOriginalLabel), WithBrowse(original_, browseOriginal));
  form->addRow(Tr(text::kModNameLabel), name_);
  form->addRow(Tr(text::kModAuthorLabel), author_);
  form->addRow(Tr(text::kModDescriptionLabel), description_);
  form->addRow(Tr(text::kModFolderLabel), WithBrowse(folder_, browseFolder));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  // Original, name and folder are required; author and description may stay empty and so are not
  // watched. A path set by a browse button also emits textChanged, so OK follows that too.
  const auto update = [this] {
    ok_->setEnabled(!original_->text().isEmpty() && !name_->text().isEmpty() && !folder_->text().isEmpty());
  };
  update();
  for (QLineEdit* field : {original_, name_, folder_}) connect(field, &QLineEdit::textChanged, this, update);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(RefusalLabel());
  layout->addWidget(buttons);
  // The height is that of the fields and buttons alone, because the refusal label is hidden at
  // this point; ShowNote() grows the dialog when there is something to show.
  resize(560, sizeHint().height());
}

QString MakeModDialog::Original() const { return original_->text(); }
QString MakeModDialog::Folder() const { return folder_->text(); }

ModInfo MakeModDialog::Info() const {
  // The values fill ModInfo by position, so their order must match its fields. The last one is the
  // original's file name without its folder: "/game/cars/textures.bin" gives "textures.bin".
  return {name_->text().toStdString(), author_->text().toStdString(), description_->text().toStdString(),
          QFileInfo(original_->text()).fileName().toStdString()};
}

GameModCheckDialog::GameModCheckDialog(QWidget* owner, TextTemplate title, TextTemplate button,
                                       TextTemplate forceText, Check check)
    : QDialog(owner) {
  setObjectName("gameModCheckDialog");
  setWindowTitle(Tr(title));
  lines_ = new QPlainTextEdit(this);
  lines_->setObjectName("txtGameModChecks");
  lines_->setReadOnly(true);
  lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
  lines_->setTabChangesFocus(true);
  force_ = new QCheckBox(Tr(forceText), this);
  force_->setObjectName("chkForce");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  run_ = buttons->addButton(Tr(button), QDialogButtonBox::AcceptRole);
  run_->setObjectName("btnRunGameMod");
  // The check already runs here, unforced, and its report gives both the box's visibility and the
  // first text. Visibility is decided this once: a forced report may no longer ask for force, yet
  // the box has to stay so that it can be unticked.
  const GameModReport first = check(false);
  // The box is offered where only textures changed since stand in the way.
  force_->setVisible(first.needsForce);
  Show(first);
  // Each toggle runs the whole check again with the new setting, so the lines shown belong to the
  // box as it stands. The handler keeps a copy of the function, but whatever that function refers
  // to must live as long as the dialog.
  connect(force_, &QCheckBox::toggled, this, [this, check](bool forced) { Show(check(forced)); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lines_);
  layout->addWidget(force_);
  layout->addWidget(buttons);
  resize(640, 400);
}

bool GameModCheckDialog::Force() const { return force_->isChecked(); }
QString GameModCheckDialog::Lines() const { return lines_->toPlainText(); }

void GameModCheckDialog::Show(const GameModReport& report) {
  QStringList lines;
  // The order is fixed: what was recovered, then the warnings, then the lines, with the closing
  // message added after them.
  for (const auto* part : {&report.recovered, &report.warnings, &report.lines}) {
    for (const Text& line : *part) lines << Tr(line);
  }
  // The command line's refusal names its option; the window has the box.
  lines << (report.needsForce ? Tr(text::kGameModNeedsBox) : Tr(report.message));
  lines_->setPlainText(lines.join('\n'));
  // The button needs a check that went through and at least one change. A check that is done with
  // 0 changes leaves only Cancel.
  run_->setEnabled(report.outcome == Outcome::kDone && report.changes > 0);
}

GameModsDialog::GameModsDialog(QWidget* owner, DialogService& dialogs, const QString& game)
    : QDialog(owner), dialogs_(dialogs) {
  setObjectName("gameModsDialog");
  setWindowTitle(Tr(text::kGameModsTitle));
  game_ = new QLineEdit(game, this);
  game_->setObjectName("edtGameFolder");
  auto* browse = new QPushButton(Tr(text::kEditorBrowse), this);
  browse->setObjectName("btnBrowseGame");
  list_ = new QListWidget(this);
  list_->setObjectName("lstGameMods");
  details_ = new QPlainTextEdit(this);
  details_->setObjectName("txtGameMod");
  details_->setReadOnly(true);
  details_->setLineWrapMode(QPlainTextEdit::NoWrap);
  details_->setTabChangesFocus(true);
  note_ = new QLabel(this);
  note_->setObjectName("lblGameModsNote");
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The action role lets these two buttons work without closing the window; only Close ends it.
  install_ = buttons->addButton(Tr(text::kGameModsInstall), QDialogButtonBox::ActionRole);
  install_->setObjectName("btnInstallMod");
  uninstall_ = buttons->addButton(Tr(text::kGameModsUninstall), QDialogButtonBox::ActionRole);
  uninstall_->setObjectName("btnUninstallMod");
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(browse, &QPushButton::clicked, this, [this] {
    if (const auto folder = dialogs_.ChooseFolder(this, Tr(text::kChooseGameFolder), Game())) {
      game_->setText(*folder);
      // setText() does not emit editingFinished, so a browsed folder has to be listed from here.
      Refresh();
    }
  });
  // Fires on Enter or when the field loses the focus, so a half-typed path is not read at every
  // key.
  connect(game_, &QLineEdit::editingFinished, this, &GameModsDialog::Refresh);
  connect(list_, &QListWidget::currentRowChanged, this, &GameModsDialog::ShowSelected);
  connect(install_, &QPushButton::clicked, this, &GameModsDialog::Install);
  connect(uninstall_, &QPushButton::clicked, this, &GameModsDialog::Uninstall);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(new QLabel(Tr(text::kGameFolderLabel), this));
  folderRow->addWidget(game_, 1);
  folderRow->addWidget(browse);
  auto* lists = new QHBoxLayout;
  lists->addWidget(list_, 1);
  lists->addWidget(details_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folderRow);
  layout->addLayout(lists, 1);
  layout->addWidget(note_);
  layout->addWidget(buttons);
  resize(760, 420);
  // Comes last because it writes to the widgets created above; it lists the folder handed in or
  // shows the hint.
  Refresh();
}

QString GameModsDialog::Game() const { return game_->text(); }

void GameModsDialog::Refresh() {
  const QString game = Game();
  // A row number is an index into listed_.mods, so the rows go before the mods they point to are
  // dropped.
  list_->clear();
  listed_ = {};
  if (game.isEmpty()) {
    note_->setText(Tr(text::kGameModsHint));
  } else {
    listed_ = ListInstalledMods(ToPath(game));
    QStringList note;
    for (const Text& line : listed_.recovered) note << Tr(line);
    if (!listed_.failure.empty()) note << Tr(listed_.failure);
    // "No mods" is said only when the listing succeeded; after a failure an empty list proves
    // nothing.
    if (listed_.failure.empty() && listed_.mods.empty()) note << Tr(msg::NoModsInstalled(game.toStdString()));
    note_->setText(note.join('\n'));
  }
  for (const InstalledMod& mod : listed_.mods) {
    list_->addItem(Tr(text::kGameModsItem).arg(QString::number(mod.order), ToQString(mod.name)));
  }
  // Install needs a folder that could be listed, though it may hold no mods yet. Uninstall depends
  // on the selection and is set in ShowSelected().
  install_->setEnabled(!game.isEmpty() && listed_.failure.empty());
  // Selects the last mod listed: with three mods that is row 2.
  if (!listed_.mods.empty()) list_->setCurrentRow(static_cast<int>(listed_.mods.size()) - 1);
  // An empty list selects no row and may give no signal, so the details and the Uninstall button
  // are brought up to date explicitly.
  ShowSelected();
}

void GameModsDialog::ShowSelected() {
  const int row = list_->currentRow();
  uninstall_->setEnabled(row >= 0);
  // Row -1 means no selection; returning here keeps it from being used as an index.
  if (row < 0) {
    details_->clear();
    return;
  }
  QStringList lines;
  for (const Text& line : InstalledModLines(listed_.mods[static_cast<std::size_t>(row)])) lines << Tr(line);
  details_->setPlainText(lines.join('\n'));
}

void GameModsDialog::CheckThenRun(TextTemplate title, TextTemplate button, TextTemplate forceText,
                                  const std::function<GameModReport(const GameModOptions&)>& run) {
  // The reference to run is good for the dialog's whole life, since the dialog is a local of this
  // function and run belongs to the caller.
  const auto check = [&run](bool force) {
    GameModOptions options;
    options.force = force;
    options.dryRun = true;
    return run(options);
  };
  GameModCheckDialog dialog(this, title, button, forceText, check);
  if (dialogs_.RunModal(dialog) != QDialog::Accepted) return;
  // Fresh options for the real run: dryRun, set to true for the check, is left at its default, and
  // force is taken from the box as it stood when the dialog was accepted.
  GameModOptions options;
  options.force = dialog.Force();
  const GameModReport report = run(options);
  // Listed anew whether or not the run succeeded. It must come before the message, because
  // Refresh() overwrites the note label.
  Refresh();
  if (report.outcome == Outcome::kDone) {
    note_->setText(Tr(report.message));
  } else {
    dialogs_.ShowMessage(this, Tr(report.message), Icon::Warning);
  }
}

// The folder picker starts where the last mod was chosen.
void GameModsDialog::Install() {
  constexpr std::string_view kModFolders = "game-mod";
  const auto folder = dialogs_.ChooseFolder(this, Tr(text::kChooseGameMod), ReadLastFolder(kModFolders));
  if (!folder) return;
  // Stores the parent of the chosen folder: after "/mods/night" the next picker starts in "/mods",
  // where its neighbours are. This is kept even if the check is then cancelled.
  WriteLastFolder(kModFolders, QFileInfo(*folder).absolutePath());
  const std::filesystem::path game = ToPath(Game());
  const std::filesystem::path mod = ToPath(*folder);
  CheckThenRun(text::kInstallModTitle, text::kInstallModButton, text::kInstallForce,
               [&](const GameModOptions& options) { return InstallMod(game, mod, options); });
}

void GameModsDialog::Uninstall() {
  const int row = list_->currentRow();
  if (row < 0) return;
  const std::filesystem::path game = ToPath(Game());
  // The mod is identified by its folder and not by the name in the list. It is copied out because
  // Refresh() replaces listed_ during CheckThenRun().
  const std::string name = listed_.mods[static_cast<std::size_t>(row)].folder;
  CheckThenRun(text::kUninstallModTitle, text::kUninstallModButton, text::kUninstallForce,
               [&](const GameModOptions& options) { return UninstallMod(game, name, options); });
}

}  // namespace quillet::app
