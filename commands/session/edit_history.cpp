/*
 * Keeps the undo and redo steps in one list, split by `done_`: steps before it can be undone,
 * those from it on can be redone. Undoing or redoing moves only that boundary, after the caller
 * has flipped the step itself. Each change of the list or boundary ends by trimming to the byte
 * limit.
 */
#include "commands/session/edit_history.h"

#include <algorithm>

namespace quillet {
namespace {

std::int64_t TextureBytes(const CTpkTexture& texture) {
  return static_cast<std::int64_t>(texture.DataView().size() + texture.PaletteView().size() +
                                   texture.CmpDataView().size() + texture.AffixDataView().size());
}

struct EditBytes {
  std::int64_t operator()(const TextureStateEdit& edit) const { return TextureBytes(edit.other); }
  // A null `held` means the pack has the texture now, so the step holds no data for it.
  std::int64_t operator()(const PresenceEdit& edit) const { return edit.held ? TextureBytes(*edit.held) : 0; }
  std::int64_t operator()(const MoveEdit&) const { return 0; }
  std::int64_t operator()(const InfoEdit&) const { return 0; }
};

}  // namespace

std::int64_t EditStep::Bytes() const {
  std::int64_t bytes = 0;
  for (const Edit& edit : edits) bytes += std::visit(EditBytes{}, edit);
  return bytes;
}

std::int64_t EditHistory::Bytes() const {
  std::int64_t bytes = 0;
  for (const EditStep& step : steps_) bytes += step.Bytes();
  return bytes;
}

void EditHistory::Push(EditStep step) {
  // Cuts off the redoable steps; with 5 steps and `done_` 3, the new one becomes the fourth and
  // last.
  steps_.resize(done_);
  steps_.push_back(std::move(step));
  done_ = steps_.size();
  DropOldest();
}

bool EditHistory::HoldsStepOf(std::int32_t pack) const {
  return std::any_of(steps_.begin(), steps_.end(),
                     [pack](const EditStep& step) { return step.pack == pack; });
}

void EditHistory::Undone() {
  if (done_ > 0) --done_;
  DropOldest();
}

void EditHistory::Redone() {
  if (done_ < steps_.size()) ++done_;
  DropOldest();
}

// The oldest step that can be undone goes first, then the furthest that can
// be redone; the step next to the present stays on either side.
void EditHistory::DropOldest() {
  while (Bytes() > byteLimit_) {
    if (done_ > 1) {
      // Everything shifts down by one, so `done_` must follow to keep the same step next to undo.
      steps_.erase(steps_.begin());
      --done_;
    } else if (steps_.size() > done_ + 1) {
      steps_.pop_back();
    } else {
      // At most one step is left on either side, and these stay even when they exceed the limit.
      break;
    }
  }
}

}  // namespace quillet
