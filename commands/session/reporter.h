#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/texts/text_template.h"

namespace quillet {

// How a message box presents a message: a refused action or file, or a
// condition that ends a load or the program.
enum class Icon { Warning, Error };

// How the commands report to the user. Each front end (the desktop programs,
// the command line, the tests) implements it; the commands never show
// anything in another way, and never ask: questions and file choices are the
// front end's, before it runs a command.
class Reporter {
 public:
  virtual ~Reporter() = default;

  // A message box with an OK button; returns when the user has closed it.
  virtual void ShowMessage(const Text& text, Icon icon) = 0;

  // The status bar's text; empty clears it.
  virtual void SetStatus(const Text& text) = 0;

  // Progress of long work: `done` of `total` steps; a total of 0 ends it.
  virtual void SetProgress(std::int64_t done, std::int64_t total) = 0;

  // Whether the user asked to stop the long work whose progress is shown.
  virtual bool CancelRequested() { return false; }
};

// Shows nothing: for the sessions a command opens for itself, whose outcome
// it reports in its own result.
class SilentReporter : public Reporter {
 public:
  void ShowMessage(const Text&, Icon) override {}
  void SetStatus(const Text&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
};

}  // namespace quillet
