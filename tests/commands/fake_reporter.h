#pragma once

#include <string>
#include <utility>
#include <vector>

#include "commands/session/reporter.h"
#include "english_text.h"

namespace quillet::test_support {

// Records what the commands show, and cancels long work when told to.
class FakeReporter : public Reporter {
 public:
  struct Message {
    std::string text;
    Icon icon;
  };

  std::vector<Message> messages;
  std::vector<std::string> statuses;                            // every status text, in order
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;  // every progress figure, in order
  std::int64_t cancelAfterProgress = -1;  // asked to cancel after this many progress figures

  void ShowMessage(const Text& text, Icon icon) override { messages.push_back({text.English(), icon}); }
  void SetStatus(const Text& text) override { statuses.push_back(text.English()); }
  void SetProgress(std::int64_t done, std::int64_t total) override { progress.emplace_back(done, total); }
  bool CancelRequested() override {
    return cancelAfterProgress >= 0 && static_cast<std::int64_t>(progress.size()) > cancelAfterProgress;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages) texts.push_back(message.text);
    return texts;
  }
  void Clear() {
    messages.clear();
    statuses.clear();
    progress.clear();
  }
};

}  // namespace quillet::test_support
