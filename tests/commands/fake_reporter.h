#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/reporter.h"

namespace quillet::test_support {

// Records what the commands show and answers their dialogs from a queue.
class FakeReporter : public Reporter {
 public:
  struct Message {
    std::string text;
    Icon icon;
  };

  std::vector<Message> messages;
  std::vector<std::string> statuses;  // every status text, in order
  std::vector<std::string> dialogTitles;
  std::vector<std::string> proposedNames;
  std::deque<std::optional<std::filesystem::path>> answers;  // for every dialog, in order
  std::vector<std::string> questions;                       // every Yes/No question, in order
  std::deque<bool> yesNoAnswers;                            // their answers (No when none is left)
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;  // every progress figure, in order
  std::int64_t cancelAfterProgress = -1;  // asked to cancel after this many progress figures

  void ShowMessage(std::string_view text, Icon icon) override { messages.push_back({std::string(text), icon}); }
  void SetStatus(std::string_view text) override { statuses.emplace_back(text); }
  void SetProgress(std::int64_t done, std::int64_t total) override { progress.emplace_back(done, total); }
  bool AskYesNo(std::string_view question) override {
    questions.emplace_back(question);
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
  }
  bool CancelRequested() override {
    return cancelAfterProgress >= 0 && static_cast<std::int64_t>(progress.size()) > cancelAfterProgress;
  }
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogRequest& request) override {
    return Answer(request);
  }
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogRequest& request) override {
    return Answer(request);
  }
  std::optional<std::filesystem::path> ChooseFolder(std::string_view prompt) override {
    dialogTitles.emplace_back(prompt);
    return Next();
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages) texts.push_back(message.text);
    return texts;
  }
  void Clear() {
    messages.clear();
    statuses.clear();
    dialogTitles.clear();
    proposedNames.clear();
    questions.clear();
    progress.clear();
  }

 private:
  std::optional<std::filesystem::path> Answer(const FileDialogRequest& request) {
    dialogTitles.emplace_back(request.title);
    proposedNames.push_back(request.proposedName);
    return Next();
  }
  std::optional<std::filesystem::path> Next() {
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace quillet::test_support
