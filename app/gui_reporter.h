#pragma once

#include "app/dialog_service.h"
#include "app/status_panel.h"
#include "commands/reporter.h"

class QWidget;

namespace quillet::app {

// The commands' view of the main window: messages and dialogs through the
// dialog service, owned by the window; status texts and progress in its
// status bar.
class GuiReporter : public Reporter {
 public:
  GuiReporter(QWidget& owner, DialogService& dialogs, StatusPanel& status)
      : owner_(owner), dialogs_(dialogs), status_(status) {}

  void ShowMessage(std::string_view text, Icon icon) override;
  void SetStatus(std::string_view text) override;
  void SetProgress(std::int64_t done, std::int64_t total) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFolder(std::string_view prompt) override;

 private:
  QWidget& owner_;
  DialogService& dialogs_;
  StatusPanel& status_;
};

}  // namespace quillet::app
