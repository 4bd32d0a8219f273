#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/dialog_service.h"
#include "app/status_panel.h"
#include "commands/reporter.h"

class QProgressDialog;
class QWidget;

namespace quillet::app {

// The commands' view of the main window: messages and dialogs through the
// dialog service, owned by the window; status texts and progress in its
// status bar. File dialogs start in the folder last used for their kind of
// file, else in the open pack's folder, and remember the folder chosen.
class GuiReporter : public Reporter {
 public:
  GuiReporter(QWidget& owner, DialogService& dialogs, StatusPanel& status);
  ~GuiReporter() override;

  void ShowMessage(std::string_view text, Icon icon) override;
  void SetStatus(std::string_view text) override;
  void SetProgress(std::int64_t done, std::int64_t total) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFolder(std::string_view prompt) override;
  bool AskYesNo(std::string_view question) override;
  // Work that can be stopped asks this between its steps: the first time a
  // window with the progress and a Cancel button comes up (after half a
  // second), and stays until the progress ends.
  bool CancelRequested() override;

  // Where dialogs start when their kind has no folder of its own yet.
  void SetPackFolder(const std::filesystem::path& folder) { packFolder_ = folder; }

  // While one lives, nothing is shown: messages are kept (the first one can
  // be read) and status texts and progress are dropped. For work the user did
  // not ask for, such as decoding a texture to show it beside the list.
  class Quiet {
   public:
    explicit Quiet(GuiReporter& reporter) : reporter_(reporter), wasQuiet_(reporter.quiet_) {
      reporter_.quiet_ = true;
      reporter_.heldMessage_.clear();
    }
    ~Quiet() { reporter_.quiet_ = wasQuiet_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    // The first message held back, empty when there was none.
    const std::string& FirstMessage() const { return reporter_.heldMessage_; }

   private:
    GuiReporter& reporter_;
    bool wasQuiet_;  // one may run inside another
  };

 private:
  QString StartFolder(std::string_view kind) const;
  void RememberFolder(std::string_view kind, const std::optional<QString>& chosen, bool isFolder);

  QWidget& owner_;
  DialogService& dialogs_;
  StatusPanel& status_;
  std::filesystem::path packFolder_;
  bool quiet_ = false;
  std::string heldMessage_;
  std::unique_ptr<QProgressDialog> cancelWindow_;
  std::int64_t done_ = 0;
  std::int64_t total_ = 0;
};

}  // namespace quillet::app
