/*
 * Shows a running command's messages, status text and progress. Messages go to a box, or into a
 * list while a MessageHold lives. The work reports with SetProgress and then polls
 * CancelRequested, which makes and updates the progress window and lets events through; a total of
 * 0 or less ends it.
 */
#include "app/main_window/gui_reporter.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "commands/texts/messages.h"

namespace quillet::app {

void GuiReporter::ShowMessage(const Text& text, Icon icon) {
  if (held_ != nullptr) {
    held_->push_back({text, icon});
    return;
  }
  dialogs_.ShowMessage(&owner_, frame_ ? frame_(Tr(text)) : Tr(text), icon);
}

GuiReporter::MessageFrame::MessageFrame(GuiReporter& reporter, std::function<QString(const QString&)> frame)
    : reporter_(reporter) {
  reporter_.frame_ = std::move(frame);
}

// Frames do not nest: the end of an inner one also removes the outer one's.
GuiReporter::MessageFrame::~MessageFrame() { reporter_.frame_ = nullptr; }

GuiReporter::MessageHold::MessageHold(GuiReporter& reporter) : reporter_(reporter) {
  reporter_.held_ = &held_;
}

GuiReporter::MessageHold::~MessageHold() { reporter_.held_ = nullptr; }

void GuiReporter::SetStatus(const Text& text) {
  const QString shown = Tr(text);
  status_.SetText(shown);
  // The progress window says what the status bar says.
  if (!shown.isEmpty()) {
    label_ = shown;
    if (cancelWindow_) cancelWindow_->setLabelText(label_);
  }
}

GuiReporter::GuiReporter(QWidget& owner, DialogService& dialogs, StatusPanel& status)
    : owner_(owner), dialogs_(dialogs), status_(status) {}

GuiReporter::~GuiReporter() = default;

void GuiReporter::SetProgress(std::int64_t done, std::int64_t total) {
  done_ = done;
  total_ = total;
  status_.SetProgress(done, total);
  if (total <= 0) {
    // Dropping the window also drops its cancelled state, so the next work starts uncancelled and
    // with a label of its own.
    cancelWindow_.reset();
    label_.clear();
  }
}

bool GuiReporter::CancelRequested() {
  if (total_ <= 0) return false;
  constexpr int kSteps = 1000;
  if (!cancelWindow_) {
    cancelWindow_ = std::make_unique<QProgressDialog>(label_.isEmpty() ? Tr(msg::kConverting) : label_,
                                                      Tr(text::kCancel), 0, kSteps, &owner_);
    cancelWindow_->setObjectName("progress");
    cancelWindow_->setWindowTitle(ToQString(msg::kAppTitle));
    cancelWindow_->setWindowModality(Qt::WindowModal);
    cancelWindow_->setMinimumDuration(500);
    // Otherwise reaching the maximum would reset and hide the window before SetProgress ends it.
    cancelWindow_->setAutoReset(false);
    cancelWindow_->setAutoClose(false);
  }
  // Multiplied first, in 64 bits: 250 of 2000 gives 125 of the 1000 steps, where dividing first
  // would give 0.
  cancelWindow_->setValue(static_cast<int>(done_ * kSteps / total_));
  // The window paints and its button works while the work goes on.
  QCoreApplication::processEvents();
  return cancelWindow_->wasCanceled();
}

}  // namespace quillet::app
