/*
 * Asks for files, folders and answers through the dialog service, with one widget as owner of the
 * dialogs. Each file or folder question looks up the folder last used for its kind, starts the
 * dialog there and stores the folder of the answer; the kind is the request's default extension,
 * or a fixed word for folders.
 */
#include "app/main_window/file_choices.h"

#include <QDir>
#include <QFileInfo>

#include "app/main_window/program_settings.h"
#include "app/texts/qt_text.h"

namespace quillet::app {
namespace {

constexpr std::string_view kFolderKind = "folder";

std::optional<std::filesystem::path> AsPath(const std::optional<QString>& chosen) {
  if (!chosen) return std::nullopt;
  return ToPath(*chosen);
}

}  // namespace

// A remembered folder that no longer exists gives way to the pack's folder; with no pack folder
// set the result is empty.
QString FileChoices::StartFolder(std::string_view kind) const {
  const QString last = ReadLastFolder(kind);
  // Written as the system writes paths, as the pack's folder is.
  if (!last.isEmpty() && QFileInfo(last).isDir()) return QDir::toNativeSeparators(last);
  return packFolder_.empty() ? QString() : QDir::toNativeSeparators(PathToQString(packFolder_));
}

// Without a choice the remembered folder stays. A file C:/a/b.png stores C:/a, while a chosen
// folder C:/a/b stores itself, where absolutePath would give its parent.
void FileChoices::RememberFolder(std::string_view kind, const std::optional<QString>& chosen, bool isFolder) {
  if (!chosen) return;
  const QFileInfo info(*chosen);
  WriteLastFolder(kind, isFolder ? info.absoluteFilePath() : info.absolutePath());
}

std::optional<std::filesystem::path> FileChoices::FileToOpen(const FileDialogRequest& request) {
  const auto chosen = dialogs_.ChooseFileToOpen(&owner_, request, StartFolder(request.defaultExtension));
  RememberFolder(request.defaultExtension, chosen, false);
  return AsPath(chosen);
}

std::optional<std::filesystem::path> FileChoices::FileToSave(const FileDialogRequest& request) {
  const auto chosen = dialogs_.ChooseFileToSave(&owner_, request, StartFolder(request.defaultExtension));
  RememberFolder(request.defaultExtension, chosen, false);
  return AsPath(chosen);
}

std::optional<std::filesystem::path> FileChoices::Folder(const QString& prompt) {
  const auto chosen = dialogs_.ChooseFolder(&owner_, prompt, StartFolder(kFolderKind));
  RememberFolder(kFolderKind, chosen, true);
  return AsPath(chosen);
}

bool FileChoices::YesOrNo(const QString& question) { return dialogs_.AskYesNo(&owner_, question); }

SizeAnswer FileChoices::AboutSize(const QString& question, const QString& newSizeCaption) {
  return dialogs_.AskAboutSize(&owner_, question, newSizeCaption);
}

}  // namespace quillet::app
