// The commands that ask the user first: the window asks for the file, folder
// or answer, then runs the session's command with it.
#include "app/dialogs/import_all_result.h"
#include "app/main_window/main_window.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "commands/texts/dialogs.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "commands/textures/safe_file_name.h"
#include "common/ascii_case.h"
#include "common/file_io.h"

namespace quillet::app {
namespace {

// The kDds case leaves the switch by break and shares the last return, so the function has one way
// out for DDS and gives a value on every path.
FileDialogRequest ExportRequest(ExportKind kind, const std::string& name) {
  switch (kind) {
    case ExportKind::kPng:
      return dialogs::ExportPng(name);
    case ExportKind::kBmp:
      return dialogs::ExportBmp(name);
    case ExportKind::kDds:
      break;
  }
  return dialogs::ExportDds(name);
}

// The import an answer to the size question asks for; nothing for No.
std::optional<ResizeChoice> ResizeChoiceOf(SizeAnswer answer) {
  // kNone maps to an empty optional rather than to a choice of its own, so each caller decides
  // what No means: ImportInto keeps its first result, while ImportAllCommand runs again with
  // kRefuse.
  switch (answer) {
    case SizeAnswer::kScale:
      return ResizeChoice::kScale;
    case SizeAnswer::kNewSize:
      return ResizeChoice::kNewSize;
    case SizeAnswer::kNone:
      break;
  }
  return std::nullopt;
}

}  // namespace

void MainWindow::OpenCommand() {
  // The save question comes before the file dialog. If the user cancels it, or the save it leads
  // to is not done, the open pack stays as it is.
  if (!MayDiscardChanges()) return;
  if (const auto path = choices_.FileToOpen(dialogs::OpenPack())) OpenFile(*path);
}

void MainWindow::ExportCommand(ExportKind kind) {
  const std::optional<std::int32_t> index = SelectedTexture();
  const CTpkFile* file = session_.CurrentFile();
  if (!index || file == nullptr) return;
  // Asked before the file dialog opens, so the user does not pick a name for an export that would
  // be refused.
  if (const Text refusal = session_.ExportRefusal(*index, kind); !refusal.empty()) {
    reporter_.ShowMessage(refusal, Icon::Warning);
    return;
  }
  // The texture's name becomes part of a file name here, and it may hold characters a file name
  // cannot.
  const std::string name = SafeFileNamePart(file->GetTexture(*index).TexName);
  if (const auto path = choices_.FileToSave(ExportRequest(kind, name))) {
    AfterCommand(session_.ExportTexture(index, *path, kind));
  }
}

void MainWindow::ExportAnyKindCommand() {
  // Several rows: each as "NAME (HASH).dds" into a folder, as Export All.
  if (const std::vector<std::int32_t> selected = SelectedTextures(); selected.size() > 1) {
    ExportTexturesCommand(selected, ExportKind::kDds);
    return;
  }
  const std::optional<std::int32_t> index = SelectedTexture();
  const CTpkFile* file = session_.CurrentFile();
  if (!index || file == nullptr) return;
  const std::string name = SafeFileNamePart(file->GetTexture(*index).TexName);
  // The same refusal check as in ExportCommand, used here to decide whether the dialog offers BMP
  // instead of to show a message.
  const bool withBmp = session_.ExportRefusal(*index, ExportKind::kBmp).empty();
  const auto path = choices_.FileToSave(dialogs::ExportAnyKind(name, withBmp));
  if (!path) return;
  // The name says the kind, whatever the filter: a .png name never gets DDS bytes.
  const std::string extension = LowerAscii(path->extension().string());
  // Any other extension, or none, means DDS: "a.PNG" is lowered to ".png" and gives PNG, while
  // "a.tex" and "a" both give DDS.
  const ExportKind kind = extension == ".png"   ? ExportKind::kPng
                          : extension == ".bmp" ? ExportKind::kBmp
                                                : ExportKind::kDds;
  AfterCommand(session_.ExportTexture(index, *path, kind));
}

void MainWindow::ExportAllCommand(ExportKind kind) {
  if (session_.CurrentFile() == nullptr) return;
  // Export All is an export of the index list 0 to TextureCount() - 1, so a pack of three textures
  // passes {0, 1, 2} to the same command as a selection of several rows.
  std::vector<std::int32_t> every(static_cast<std::size_t>(session_.CurrentFile()->TextureCount()));
  for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<std::int32_t>(i);
  ExportTexturesCommand(every, kind);
}

void MainWindow::ExportTexturesCommand(const std::vector<std::int32_t>& indexes, ExportKind kind) {
  if (const auto folder = choices_.Folder(Tr(text::kSelectExportFolder))) {
    const CommandResult result = session_.ExportTextures(indexes, *folder, kind);
    // Must run before the status text is set below, because AfterCommand may put the result's note
    // into the same status line and would overwrite it.
    AfterCommand(result);
    // What was done stays in the status bar until the next command.
    if (result.Done()) {
      status_->SetText(
          Tr(msg::FilesWritten(static_cast<std::int64_t>(indexes.size()), DisplayPath(*folder))));
    } else if (result.outcome == Outcome::kCancelled) {
      status_->SetText(Tr(result.message));
    }
  }
}

CommandResult MainWindow::ImportInto(std::int32_t index, const std::filesystem::path& path) {
  // Runs up to twice. The first call uses kAsk and may come back with a question about the size;
  // the second repeats the import with the user's answer. After No there is no second call, and
  // the first result goes on to AfterCommand and the caller.
  CommandResult result = session_.ImportFile(index, path, {ResizeChoice::kAsk, false});
  if (!result.question.empty()) {
    // The text names the picture's width and height when the result carries a new size; otherwise
    // it is an empty QString.
    const QString newSize =
        result.newSize ? Tr(text::kUsePictureSize).arg(result.newSize->width).arg(result.newSize->height)
                       : QString();
    if (const auto choice = ResizeChoiceOf(choices_.AboutSize(Tr(result.question), newSize))) {
      result = session_.ImportFile(index, path, {*choice, false});
    }
  }
  AfterCommand(result);
  return result;
}

void MainWindow::ImportCommand() {
  const std::optional<std::int32_t> index = SelectedTexture();
  if (!index || session_.CurrentFile() == nullptr) return;
  if (const auto path = choices_.FileToOpen(dialogs::ImportDds())) ImportInto(*index, *path);
}

void MainWindow::ImportAllCommand() {
  if (session_.CurrentFile() == nullptr) return;
  const auto folder = choices_.Folder(Tr(text::kSelectImportFolder));
  if (!folder) return;
  ImportAllReport report;
  try {
    report = session_.ImportAll(*folder, {ResizeChoice::kAsk, false});
    if (!report.question.empty()) {
      const QString newSize = report.offersNewSize ? Tr(text::kUsePicturesSizes) : QString();
      const auto choice = ResizeChoiceOf(choices_.AboutSize(Tr(report.question), newSize));
      // Unlike in ImportInto, No does not end the command: the folder is gone through again with
      // kRefuse, and this second report replaces the first.
      report = session_.ImportAll(*folder, {choice.value_or(ResizeChoice::kRefuse), false});
    }
  } catch (const FileError& error) {
    reporter_.ShowMessage(FailureText(error), Icon::Warning);
    return;
  }
  const std::unique_ptr<QDialog> result = MakeImportAllResult(this, report);
  dialogs_.RunModal(*result);
  // ImportAll gives a report, not a CommandResult, so one is made from its changed indexes.
  // AfterCommand uses them to refresh those rows and their marks, and to compare again if there
  // are any.
  CommandResult changes;
  changes.changed = report.changed;
  AfterCommand(changes);
}

void MainWindow::SaveCommand() {
  // A new pack has no file yet: Save asks for one, as Save As does.
  if (session_.IsNewPack()) {
    SaveAsCommand();
    return;
  }
  AfterSave(session_.Save());
}

void MainWindow::SaveAsCommand() {
  const CTpkFile* file = session_.CurrentFile();
  if (file == nullptr) return;
  // Refused before a file is asked for.
  if (file->TextureCount() == 0) {
    AfterSave(session_.SaveFile({}));
    return;
  }
  const auto path = choices_.FileToSave(dialogs::SavePackAs(session_.FileTitle()));
  // A cancelled dialog still goes through AfterSave, with a result that is not Done, so the marks
  // of changed textures stay. This method returns nothing, so MayDiscardChanges asks the session
  // afterwards whether the pack is still new or changed.
  AfterSave(path ? session_.SaveFile(*path) : CommandResult{Outcome::kCancelled, {}, {}, {}});
}

}  // namespace quillet::app
