#include "app/gui_reporter.h"

#include "app/qt_text.h"

namespace quillet::app {
namespace {

std::optional<std::filesystem::path> AsPath(const std::optional<QString>& chosen) {
  if (!chosen) return std::nullopt;
  return ToPath(*chosen);
}

}  // namespace

void GuiReporter::ShowMessage(std::string_view text, Icon icon) { dialogs_.ShowMessage(&owner_, text, icon); }

void GuiReporter::SetStatus(std::string_view text) { status_.SetText(ToQString(text)); }

void GuiReporter::SetProgress(std::int64_t done, std::int64_t total) { status_.SetProgress(done, total); }

std::optional<std::filesystem::path> GuiReporter::ChooseFileToOpen(const FileDialogRequest& request) {
  return AsPath(dialogs_.ChooseFileToOpen(&owner_, request));
}

std::optional<std::filesystem::path> GuiReporter::ChooseFileToSave(const FileDialogRequest& request) {
  return AsPath(dialogs_.ChooseFileToSave(&owner_, request));
}

std::optional<std::filesystem::path> GuiReporter::ChooseFolder(std::string_view prompt) {
  return AsPath(dialogs_.ChooseFolder(&owner_, prompt));
}

}  // namespace quillet::app
