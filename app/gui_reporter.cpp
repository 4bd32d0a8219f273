/*
 * Carries messages, progress, questions and file choices to the window: dialogs go through the
 * DialogService, status and progress to the StatusPanel. While quiet_ is set, messages, status and
 * progress are kept off the screen, but questions and choosers still appear. SetProgress stores
 * the counts from which CancelRequested draws its progress window, so progress has to be reported
 * before a cancel can be polled for.
 */
#include "app/gui_reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

#include "app/program_settings.h"
#include "app/qt_text.h"
#include "common/messages.h"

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
    // Only the first message is held: while heldMessage_ has text, later ones are dropped. The
    // icon is not kept.
    if (heldMessage_.empty()) heldMessage_ = std::string(text);
    return;
  }
  dialogs_.ShowMessage(&owner_, text, icon);
}

void GuiReporter::SetStatus(std::string_view text) {
  if (!quiet_) status_.SetText(ToQString(text));
}

GuiReporter::GuiReporter(QWidget& owner, DialogService& dialogs, StatusPanel& status)
    : owner_(owner), dialogs_(dialogs), status_(status) {}

GuiReporter::~GuiReporter() = default;

void GuiReporter::SetProgress(std::int64_t done, std::int64_t total) {
  if (quiet_) return;
  done_ = done;
  total_ = total;
  status_.SetProgress(done, total);
  // Destroying the window also drops a cancel pressed in it, so the next run starts with a fresh
  // one.
  if (total <= 0) cancelWindow_.reset();
}

bool GuiReporter::CancelRequested() {
  if (quiet_ || total_ <= 0) return false;
  constexpr int kSteps = 1000;
  if (!cancelWindow_) {
    cancelWindow_ = std::make_unique<QProgressDialog>(ToQString(msg::kConverting), QObject::tr("Cancel"), 0, kSteps,
                                                      &owner_);
    cancelWindow_->setObjectName("progress");
    cancelWindow_->setWindowTitle(ToQString(msg::kAppTitle));
    cancelWindow_->setWindowModality(Qt::WindowModal);
    cancelWindow_->setMinimumDuration(500);
    // With these two left on, reaching kSteps would reset and hide the window even if work still
    // went on.
    cancelWindow_->setAutoReset(false);
    cancelWindow_->setAutoClose(false);
  }
  // Scaled because the bar counts in int: 250 of 2000 sets 125 of 1000. The test of total_ above
  // rules out a division by zero.
  cancelWindow_->setValue(static_cast<int>(done_ * kSteps / total_));
  // The window paints and its button works while the work goes on.
  QCoreApplication::processEvents();
  return cancelWindow_->wasCanceled();
}

bool GuiReporter::AskYesNo(std::string_view question) { return dialogs_.AskYesNo(&owner_, question); }

QString GuiReporter::StartFolder(std::string_view kind) const {
  const QString last = ReadLastFolder(kind);
  // Written as the system writes paths, as the pack's folder is.
  if (!last.isEmpty() && QFileInfo(last).isDir()) return QDir::toNativeSeparators(last);
  return packFolder_.empty() ? QString() : PathToQString(packFolder_);
}

void GuiReporter::RememberFolder(std::string_view kind, const std::optional<QString>& chosen, bool isFolder) {
  if (!chosen) return;
  const QFileInfo info(*chosen);
  // For a file, the folder that holds it is remembered: /a/b.txt gives /a.
  WriteLastFolder(kind, isFolder ? info.absoluteFilePath() : info.absolutePath());
}

std::optional<std::filesystem::path> GuiReporter::ChooseFileToOpen(const FileDialogRequest& request) {
  // The extension serves as the key, so files of different types each have their own last folder.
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
