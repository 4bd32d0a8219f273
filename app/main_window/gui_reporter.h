#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/dialog_service.h"
#include "app/main_window/status_panel.h"
#include "commands/session/reporter.h"

class QProgressDialog;
class QWidget;

namespace quillet::app {

// The commands' view of the main window: messages through the dialog
// service, owned by the window; status texts and progress in its status bar.
class GuiReporter : public Reporter {
 public:
  GuiReporter(QWidget& owner, DialogService& dialogs, StatusPanel& status);
  ~GuiReporter() override;

  void ShowMessage(const Text& text, Icon icon) override;
  void SetStatus(const Text& text) override;
  void SetProgress(std::int64_t done, std::int64_t total) override;
  // Work that can be stopped asks this between its steps: the first time a
  // window with the progress and a Cancel button comes up (after half a
  // second), and stays until the progress ends.
  bool CancelRequested() override;

  // While one lives, every message is shown as `frame` words it: the
  // commands' messages about a file that the user did not choose (an
  // editor's save, say) named for what it is.
  class MessageFrame {
   public:
    MessageFrame(GuiReporter& reporter, std::function<QString(const QString& message)> frame);
    ~MessageFrame();
    MessageFrame(const MessageFrame&) = delete;
    MessageFrame& operator=(const MessageFrame&) = delete;

   private:
    GuiReporter& reporter_;
  };

  // While one lives, messages are kept, not shown: a dialog that runs its
  // command shows a refusal itself, and the warnings of a command that ran
  // come when it has closed.
  struct HeldMessage {
    Text text;
    Icon icon;
  };
  class MessageHold {
   public:
    explicit MessageHold(GuiReporter& reporter);
    ~MessageHold();
    MessageHold(const MessageHold&) = delete;
    MessageHold& operator=(const MessageHold&) = delete;
    std::vector<HeldMessage> Take() { return std::move(held_); }

   private:
    GuiReporter& reporter_;
    std::vector<HeldMessage> held_;
  };

 private:
  QWidget& owner_;
  DialogService& dialogs_;
  StatusPanel& status_;
  std::unique_ptr<QProgressDialog> cancelWindow_;
  std::function<QString(const QString&)> frame_;
  std::vector<HeldMessage>* held_ = nullptr;
  QString label_;  // the last status text of the work in progress
  std::int64_t done_ = 0;
  std::int64_t total_ = 0;
};

}  // namespace quillet::app
