// A mod's plan carried out as one undo step: all or nothing.
#include <algorithm>
#include <memory>

#include "commands/mods/mod_plan.h"
#include "commands/session/session.h"
#include "commands/session/session_step.h"
#include "commands/texts/folder_messages.h"
#include "commands/textures/texture_lookup.h"

namespace quillet {

// Runs the steps in order, each on the pack as the earlier ones left it. The first step that is
// not done takes back the scope and ends the plan with that step's outcome.
CommandResult Session::RunModPlan(const ModPlan& plan, bool force) {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  if (!plan.CanRun(force)) return {Outcome::kRefused, msg::kModNotApplied, {}, {}};
  StepScope scope(*this, plan.title);
  CommandResult result;
  for (const ModStep& step : plan.steps) {
    if (!step.Runs(force)) continue;
    // Looked up afresh for each step, since earlier copies, removals and moves can shift the
    // indexes.
    const auto index = TextureWithHash(*currentFile_, step.hash);
    CommandResult done;
    switch (step.action) {
      case ModStep::Action::kCopyIn:
      case ModStep::Action::kCopyReplacing: {
        // CopyTextures takes its textures from a pack, so the step's texture is copied into a
        // temporary one of the open pack's platform. The plan keeps its own texture.
        CTpkFile from;
        from.FileInfo.Platform = currentFile_->FileInfo.Platform;
        from.InsertTexture(0, std::make_unique<CTpkTexture>(*step.texture));
        done = CopyTextures(from, {0}, step.action == ModStep::Action::kCopyReplacing);
        if (done.Done() && step.moveTo && done.select) {
          // The target is held to the last index after the copy: with 5 textures, a moveTo of 9
          // becomes 4.
          const CommandResult moved =
              MoveTexture(done.select, std::min(*step.moveTo, currentFile_->TextureCount() - 1));
          if (!moved.Done()) done = moved;
        }
        break;
      }
      case ModStep::Action::kRemove:
        // A texture that is not in the pack leaves the default result, which counts as done, so
        // the plan goes on.
        if (index) done = RemoveTextures({*index});
        break;
      case ModStep::Action::kRename:
        done = RenameTexture(index, step.naming);
        break;
      case ModStep::Action::kSetInfo:
        done = SetPackInfo(step.info);
        break;
      case ModStep::Action::kNone:
        break;
    }
    if (!done.Done()) {
      scope.TakeBack(result);
      return {done.outcome, done.message.empty() ? Text(msg::kModNotApplied) : done.message, {}, {}};
    }
    result.changed.insert(result.changed.end(), done.changed.begin(), done.changed.end());
    result.listChanged = result.listChanged || done.listChanged;
  }
  return result;
}

}  // namespace quillet
