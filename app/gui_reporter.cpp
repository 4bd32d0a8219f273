#include "app/gui_reporter.h"

#include <QFileInfo>

#include "app/program_settings.h"
#include "app/qt_text.h"

namespace quillet::app {
namespace {

constexpr std::string_view kFolderKind = "folder";

std::optional<std::filesystem::path> AsPath(const std::optional<QString>& chosen) {
  if (!chosen) return std::nullopt;
  return ToPath(*chosen);
}

}  // namespace

void GuiReporter::ShowMessage(std::string_view text, Icon icon) {
  if (quiet_) {
    if (heldMessage_.empty()) heldMessage_ = std::string(text);
    return;
  }
  dialogs_.ShowMessage(&owner_, text, icon);
}

void GuiReporter::SetStatus(std::string_view text) {
  if (!quiet_) status_.SetText(ToQString(text));
}

void GuiReporter::SetProgress(std::int64_t done, std::int64_t total) {
  if (!quiet_) status_.SetProgress(done, total);
}

QString GuiReporter::StartFolder(std::string_view kind) const {
  const QString last = ReadLastFolder(kind);
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  return packFolder_.empty() ? QString() : PathToQString(packFolder_);
}

void GuiReporter::RememberFolder(std::string_view kind, const std::optional<QString>& chosen, bool isFolder) {
  if (!chosen) return;
  const QFileInfo info(*chosen);
  WriteLastFolder(kind, isFolder ? info.absoluteFilePath() : info.absolutePath());
}

std::optional<std::filesystem::path> GuiReporter::ChooseFileToOpen(const FileDialogRequest& request) {
  const auto chosen = dialogs_.ChooseFileToOpen(&owner_, request, StartFolder(request.defaultExtension));
  RememberFolder(request.defaultExtension, chosen, false);
  return AsPath(chosen);
}

std::optional<std::filesystem::path> GuiReporter::ChooseFileToSave(const FileDialogRequest& request) {
  const auto chosen = dialogs_.ChooseFileToSave(&owner_, request, StartFolder(request.defaultExtension));
  RememberFolder(request.defaultExtension, chosen, false);
  return AsPath(chosen);
}

std::optional<std::filesystem::path> GuiReporter::ChooseFolder(std::string_view prompt) {
  const auto chosen = dialogs_.ChooseFolder(&owner_, prompt, StartFolder(kFolderKind));
  RememberFolder(kFolderKind, chosen, true);
  return AsPath(chosen);
}

}  // namespace quillet::app
