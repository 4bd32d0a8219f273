/*
 * Writes messages to standard error, along with a progress bar that redraws itself on one line.
 * progressShown_ records that the bar holds the current line, so that a message wipes it first.
 */
#include "cli/cli_reporter.h"

#include <ostream>

namespace quillet::cli {

void CliReporter::ClearProgressLine() {
  if (!progressShown_) return;
  console_.err << "\r\033[K" << std::flush;
  progressShown_ = false;
}

void CliReporter::ShowMessage(const Text& message, Icon /*icon*/) {
  ClearProgressLine();
  const std::string text = message.English();
  // A message that names the file itself needs no name before it.
  if (!file_.empty() && !text.starts_with(file_)) console_.err << file_ << ": ";
  console_.err << text << '\n';
}

void CliReporter::SetStatus(const Text& text) { status_ = text.English(); }

void CliReporter::SetProgress(std::int64_t done, std::int64_t total) {
  if (!console_.errIsTerminal) return;
  if (total <= 0) {
    ClearProgressLine();
    return;
  }
  constexpr int kWidth = 30;
  // Needs done between 0 and total, or a repeat count turns negative; 5 of 10 fills 15 cells.
  const auto filled = static_cast<int>(done * kWidth / total);
  console_.err << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] " << done
               << '/' << total;
  if (!status_.empty()) console_.err << "  " << status_;
  // Erases what a longer status left behind.
  console_.err << "\033[K" << std::flush;
  progressShown_ = true;
}

}  // namespace quillet::cli
