#pragma once

#include <string>
#include <utility>

#include "cli/cli_command.h"
#include "commands/session/reporter.h"

namespace quillet::cli {

// The command line's face for the commands: messages on standard error,
// progress there too when it is a terminal.
class CliReporter : public Reporter {
 public:
  explicit CliReporter(Console& console) : console_(console) {}

  void ShowMessage(const Text& text, Icon icon) override;
  // Messages from now on name the file they are about ("demo.bin: ...")
  // unless they begin with its name; an empty name ends that.
  void SetFileNamed(std::string name) { file_ = std::move(name); }
  void SetStatus(const Text& text) override;
  void SetProgress(std::int64_t done, std::int64_t total) override;

 private:
  void ClearProgressLine();

  Console& console_;
  bool progressShown_ = false;
  std::string file_;
  std::string status_;
};

}  // namespace quillet::cli
