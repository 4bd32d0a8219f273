#pragma once

#include <filesystem>
#include <optional>

#include "cli/cli_command.h"
#include "commands/reporter.h"

namespace quillet::cli {

// The command line's face for the commands: messages on standard error,
// progress there too when it is a terminal, and the paths named on the
// command line in place of file dialogs.
class CliReporter : public Reporter {
 public:
  explicit CliReporter(Console& console) : console_(console) {}

  void AnswerSave(std::filesystem::path path) { save_ = std::move(path); }
  void AnswerFolder(std::filesystem::path path) { folder_ = std::move(path); }

  void ShowMessage(std::string_view text, Icon icon) override;
  void SetStatus(std::string_view text) override;
  void SetProgress(std::int64_t done, std::int64_t total) override;
  // No command of the command line asks for a file to open.
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ChooseFolder(std::string_view prompt) override;

 private:
  void ClearProgressLine();

  Console& console_;
  std::optional<std::filesystem::path> save_;
  std::optional<std::filesystem::path> folder_;
  bool progressShown_ = false;
  std::string status_;
};

}  // namespace quillet::cli
