/*
 * Builds the message boxes and file dialogs through which windows talk to the user, and turns Qt's
 * results into the program's own answers. The Make functions only configure a dialog; the
 * QtDialogService methods build one, run it modally and let it go when they return. File and
 * folder choices all end in RunFileDialog(), which reduces a cancel to nullopt. The two questions
 * implemented in the base class go through the virtual RunModal(), so a derived service decides
 * how they are shown while the reading of the answer stays shared.
 */
#include "app/dialogs/dialog_service.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "app/texts/qt_text.h"
#include "commands/texts/messages.h"

namespace quillet::app {
namespace {

// Yields one path at most: a cancel, an empty selection and an empty first name all become
// nullopt, so callers have a single case to handle.
std::optional<QString> RunFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
  return files.front();
}

}  // namespace

namespace {

// The name already carries its pattern in brackets, which is Qt's form; one
// that does not gets it appended.
QString QtFilterOf(TextTemplate name, std::string_view pattern) {
  QString filter = Tr(name);
  const QString qtPattern = ToQString(pattern);
  // With the pattern "*.bin", a name "Data (*.bin)" is kept as it is, while a plain "Data" becomes
  // "Data (*.bin)". Qt takes the patterns from these brackets.
  if (!filter.contains(QLatin1Char('(') + qtPattern + QLatin1Char(')'))) filter += " (" + qtPattern + ")";
  return filter;
}

}  // namespace

QString QtFilter(const FileDialogRequest& request) {
  QString filter = QtFilterOf(request.filterName, request.filterPattern);
  // Qt separates filters with two semicolons, as in "A (*.bin);;B (*.dat)". The request's own
  // filter stays first.
  for (const FileFilter& other : request.alsoOffered) filter += ";;" + QtFilterOf(other.name, other.pattern);
  return filter;
}

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* owner, const FileDialogRequest& request,
                                            FileDialogKind kind, const QString& folder) {
  auto dialog = std::make_unique<QFileDialog>(owner, Tr(request.title), folder);
  const bool open = kind == FileDialogKind::kOpen;
  dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog->setNameFilter(QtFilter(request));
  dialog->setDefaultSuffix(ToQString(request.defaultExtension));
  // A name typed without extension gets the one of the kind chosen.
  if (!request.alsoOffered.empty()) {
    // Pairs each filter's text with its extension. The texts must come from QtFilterOf(), as those
    // in QtFilter() do, because the handler below finds the extension by comparing whole strings.
    std::vector<std::pair<QString, QString>> suffixes{
        {QtFilterOf(request.filterName, request.filterPattern), ToQString(request.defaultExtension)}};
    for (const FileFilter& other : request.alsoOffered) {
      suffixes.emplace_back(QtFilterOf(other.name, other.pattern), ToQString(other.extension));
    }
    // The handler outlives this function, so it takes a copy of the pairs and a plain pointer. The
    // dialog is both sender and context, which ends the connection with it. Until a filter is
    // selected, the default extension set above applies.
    QFileDialog* raw = dialog.get();
    QObject::connect(raw, &QFileDialog::filterSelected, raw, [raw, suffixes](const QString& chosen) {
      for (const auto& [filter, suffix] : suffixes) {
        if (filter == chosen) raw->setDefaultSuffix(suffix);
      }
    });
  }
  // Saving asks before an existing file is replaced: Qt's default, stated.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  if (!request.proposedName.empty()) dialog->selectFile(ToQString(request.proposedName));
  return dialog;
}

// Builds an open dialog that accepts a directory in place of a file; RunFileDialog() then reads
// its path in the same way.
std::unique_ptr<QFileDialog> MakeFolderDialog(QWidget* owner, const QString& prompt, const QString& folder) {
  auto dialog = std::make_unique<QFileDialog>(owner, prompt, folder);
  // Options before the mode: Qt applies them when the mode is set.
  dialog->setOption(QFileDialog::ShowDirsOnly, true);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::Directory);
  return dialog;
}

void QtDialogService::ShowMessage(QWidget* owner, const QString& text, Icon icon) {
  // Every icon value other than Error is shown as a warning.
  QMessageBox box(icon == Icon::Error ? QMessageBox::Critical : QMessageBox::Warning,
                  ToQString(msg::kAppTitle), text, QMessageBox::Ok, owner);
  box.exec();
}

std::unique_ptr<QMessageBox> MakeSaveQuestion(QWidget* owner, const QString& question) {
  auto box =
      std::make_unique<QMessageBox>(QMessageBox::Warning, ToQString(msg::kAppTitle), question,
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
  box->setObjectName("msgSaveChanges");
  box->setDefaultButton(QMessageBox::Save);
  // Escape and the window's close button count as Cancel, so dismissing the question cannot
  // discard changes.
  box->setEscapeButton(QMessageBox::Cancel);
  return box;
}

SaveAnswer QtDialogService::AskToSave(QWidget* owner, const QString& question) {
  // The temporary box lives until exec() has returned its code. Whatever is neither Save nor
  // Discard falls to the default and counts as Cancel.
  switch (MakeSaveQuestion(owner, question)->exec()) {
    case QMessageBox::Save:
      return SaveAnswer::kSave;
    case QMessageBox::Discard:
      return SaveAnswer::kDiscard;
    default:
      return SaveAnswer::kCancel;
  }
}

std::optional<QString> QtDialogService::ChooseFileToOpen(QWidget* owner, const FileDialogRequest& request,
                                                         const QString& folder) {
  return RunFileDialog(*MakeFileDialog(owner, request, FileDialogKind::kOpen, folder));
}

std::optional<QString> QtDialogService::ChooseFileToSave(QWidget* owner, const FileDialogRequest& request,
                                                         const QString& folder) {
  return RunFileDialog(*MakeFileDialog(owner, request, FileDialogKind::kSave, folder));
}

std::optional<QString> QtDialogService::ChooseFolder(QWidget* owner, const QString& prompt,
                                                     const QString& folder) {
  return RunFileDialog(*MakeFolderDialog(owner, prompt, folder));
}

bool DialogService::AskYesNo(QWidget* owner, const QString& question) {
  QMessageBox box(QMessageBox::Question, ToQString(msg::kAppTitle), question,
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setObjectName("question");
  // Any result other than Yes counts as No, closing the box included.
  return RunModal(box) == QMessageBox::Yes;
}

SizeAnswer DialogService::AskAboutSize(QWidget* owner, const QString& question,
                                       const QString& newSizeCaption) {
  QMessageBox box(QMessageBox::Question, ToQString(msg::kAppTitle), question,
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setObjectName("question");
  QPushButton* newSize = nullptr;
  // An empty caption leaves newSize null, and the box then offers just Yes and No.
  if (!newSizeCaption.isEmpty()) {
    newSize = box.addButton(newSizeCaption, QMessageBox::AcceptRole);
    newSize->setObjectName("cmdNewSize");
  }
  box.setDefaultButton(QMessageBox::Yes);
  // With a third button present the escape button is stated outright: dismissing the box gives
  // kNone and changes neither size.
  box.setEscapeButton(QMessageBox::No);
  const int answer = RunModal(box);
  // The added button has no standard code, so the result code cannot identify it; the clicked
  // button is compared first. The null check keeps a box closed without a click, where
  // clickedButton() may be null too, from matching a button that was not added.
  if (newSize != nullptr && box.clickedButton() == newSize) return SizeAnswer::kNewSize;
  return answer == QMessageBox::Yes ? SizeAnswer::kScale : SizeAnswer::kNone;
}

int QtDialogService::RunModal(QDialog& dialog) { return dialog.exec(); }

// Every running event loop ends, the modal ones too; closing the main window
// then ends the program.
void QtDialogService::EndProgram() { QCoreApplication::exit(0); }

}  // namespace quillet::app
