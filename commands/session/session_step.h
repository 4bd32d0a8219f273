#pragma once

#include <memory>
#include <string>

#include "commands/session/edit_history.h"
#include "commands/session/session.h"

namespace quillet {

// The undo step of one command, from its start to its end: the edits the
// command makes meanwhile are recorded in it, and it joins the history when
// it holds any. A command run by another (an import of Import All) adds to
// the step that is open.
class Session::StepScope {
 public:
  StepScope(Session& session, Text name);
  ~StepScope();
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

  // A command that fails part-way takes back what it did so far, where the
  // step recorded it: the pack is as it was before the command.
  void TakeBack(CommandResult& result);

 private:
  Session& session_;
  std::unique_ptr<EditStep> step_;
};

}  // namespace quillet
