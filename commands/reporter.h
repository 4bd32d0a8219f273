#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/messages.h"

namespace quillet {

// What a file dialog shows: its title, one filter, the extension added to a
// name typed without one, and a proposed file name.
struct FileDialogRequest {
  std::string_view title;
  std::string_view filterName;     // "DirectDraw Surfaces (*.dds)"
  std::string_view filterPattern;  // "*.dds"
  std::string_view defaultExtension;
  std::string proposedName;
};

// How the commands reach the user. Each front end (the desktop programs, the
// command line, the tests) implements it; the commands never show anything in
// another way.
class Reporter {
 public:
  virtual ~Reporter() = default;

  // A message box with an OK button; returns when the user has closed it.
  virtual void ShowMessage(std::string_view text, Icon icon) = 0;

  // The status bar's text; empty clears it.
  virtual void SetStatus(std::string_view text) = 0;

  // Progress of long work: `done` of `total` steps; a total of 0 ends it.
  virtual void SetProgress(std::int64_t done, std::int64_t total) = 0;

  // A file to read, which must exist; nullopt when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogRequest& request) = 0;

  // A file to write; the front end asks before an existing file is replaced.
  virtual std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) = 0;

  // A folder; nullopt when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseFolder(std::string_view prompt) = 0;

  // A question with Yes and No; true for Yes. Front ends that cannot ask
  // answer No.
  virtual bool AskYesNo(std::string_view /*question*/) { return false; }

  // Whether the user asked to stop the long work whose progress is shown.
  virtual bool CancelRequested() { return false; }
};

}  // namespace quillet
