// What the commands changed: which textures a save would write differently
// from the file the pack was opened from or last saved to, Revert, and the
// undo steps.
#include <algorithm>

#include "commands/session/edit_history.h"
#include "commands/session/session.h"
#include "commands/session/session_packs.h"
#include "commands/session/session_step.h"
#include "commands/texts/edit_messages.h"

namespace quillet {
namespace {

bool SameBytes(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// Whether a save writes `a` and `b` alike as textures of `pack`: the same
// values and either the same block (both held by it) or the same pixel data
// and palette.
bool SavedAlike(const CTpkFile& pack, const CTpkTexture& a, const CTpkTexture& b) {
  if (a.DataIsDecompressed != b.DataIsDecompressed || a.Hash != b.Hash || a.Header() != b.Header() ||
      a.Format() != b.Format() || a.CompressedInfo() != b.CompressedInfo() ||
      a.FmtFormatUnknown != b.FmtFormatUnknown || !SameBytes(a.AffixDataView(), b.AffixDataView())) {
    return false;
  }
  if (pack.HeldByBlock(a)) return SameBytes(a.CmpDataView(), b.CmpDataView());
  return a.HoldsSameData(b) && SameBytes(a.PaletteView(), b.PaletteView());
}

}  // namespace

Session::Session(Reporter& reporter) : reporter_(reporter) {}
Session::~Session() = default;

void Session::TakeAsSaved() {
  if (serials_.size() != static_cast<std::size_t>(currentFile_->TextureCount())) {
    serials_.clear();
    for (std::int32_t i = 0; i < currentFile_->TextureCount(); ++i) serials_.push_back(nextSerial_++);
    SerialsMoved();
  }
  savedSerials_ = serials_;
  savedSet_ = std::set<Serial>(serials_.begin(), serials_.end());
  savedInfo_ = currentFile_->FileInfo;
  before_.clear();
  changed_.clear();
}

std::optional<std::int32_t> Session::IndexOf(Serial serial) const {
  if (serialIndexStale_) {
    indexOfSerial_.clear();
    for (std::size_t i = 0; i < serials_.size(); ++i)
      indexOfSerial_[serials_[i]] = static_cast<std::int32_t>(i);
    serialIndexStale_ = false;
  }
  const auto found = indexOfSerial_.find(serial);
  if (found == indexOfSerial_.end()) return std::nullopt;
  return found->second;
}

std::uint64_t Session::TextureId(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= serials_.size()) return 0;
  return serials_[static_cast<std::size_t>(index)];
}

bool Session::IsChanged(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= serials_.size()) return false;
  const Serial serial = serials_[static_cast<std::size_t>(index)];
  return changed_.contains(serial) || !savedSet_.contains(serial);
}

bool Session::CanRevert(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= serials_.size()) return false;
  return changed_.contains(serials_[static_cast<std::size_t>(index)]);
}

bool Session::AnyChanged() const {
  if (ChosenPackChanged()) return true;
  return packs_ && !ChangedPacks().empty();
}

void Session::KeepSavedState(std::int32_t index) {
  const Serial serial = serials_[static_cast<std::size_t>(index)];
  if (before_.contains(serial) || !savedSet_.contains(serial)) return;
  CTpkTexture before = currentFile_->GetTexture(index);
  // Changed with nothing kept: only decoded (DecodeAll), so before that it
  // was held by its block, which it still holds.
  if (changed_.contains(serial)) before.RemoveDecompData();
  before_.emplace(serial, std::move(before));
}

void Session::WillChange(std::int32_t index) {
  KeepSavedState(index);
  if (openStep_ == nullptr) return;
  const Serial serial = serials_[static_cast<std::size_t>(index)];
  for (const Edit& edit : openStep_->edits) {
    if (const auto* state = std::get_if<TextureStateEdit>(&edit);
        state != nullptr && state->serial == serial) {
      return;
    }
  }
  openStep_->edits.emplace_back(TextureStateEdit{serial, currentFile_->GetTexture(index)});
}

// Decoding changes what a save writes (the block is made anew) but not the
// texture's values or pixels: nothing is kept for it, so that decoding a
// whole pack holds no second copy of it. Revert drops the decoded pixels.
void Session::HasBeenDecoded(std::int32_t index, CommandResult& result) {
  const Serial serial = serials_[static_cast<std::size_t>(index)];
  if (before_.contains(serial)) return HasChanged(index, result);
  changed_.insert(serial);
  result.changed.push_back(index);
}

// A texture that is changed now, or whose mark went, is named in the result:
// its row may show other values.
void Session::HasChanged(std::int32_t index, CommandResult& result) {
  const Serial serial = serials_[static_cast<std::size_t>(index)];
  const auto before = before_.find(serial);
  if (before == before_.end()) {
    // A texture added since the save has nothing to go back to.
    if (!savedSet_.contains(serial)) result.changed.push_back(index);
    return;
  }
  const bool changed = !SavedAlike(*currentFile_, before->second, currentFile_->GetTexture(index));
  const bool markWent = !changed && changed_.contains(serial);
  if (changed) {
    changed_.insert(serial);
  } else {
    changed_.erase(serial);
    before_.erase(before);  // as it was: nothing to go back to
  }
  if (changed || markWent) result.changed.push_back(index);
}

CommandResult Session::Revert(std::optional<std::int32_t> index) {
  if (!index || !currentFile_ || *index < 0 || *index >= currentFile_->TextureCount()) {
    return {Outcome::kCancelled, {}, {}, {}};
  }
  if (!CanRevert(*index)) return {Outcome::kCancelled, {}, {}, {}};
  const Serial serial = serials_[static_cast<std::size_t>(*index)];
  CTpkTexture& texture = currentFile_->GetTexture(*index);
  const StepScope step(*this, msg::StepRevert(texture.TexName));
  WillChange(*index);
  if (const auto before = before_.find(serial); before != before_.end()) {
    texture = std::move(before->second);
    before_.erase(before);
  } else {
    texture.RemoveDecompData();
  }
  changed_.erase(serial);
  return {Outcome::kDone, {}, {*index}, {}};
}

// ---- Undo steps ---------------------------------------------------------

Session::StepScope::StepScope(Session& session, Text name) : session_(session) {
  if (session_.history_ == nullptr || session_.openStep_ != nullptr) return;
  step_ = std::make_unique<EditStep>();
  step_->name = std::move(name);
  step_->pack = session_.ChosenPack();
  session_.openStep_ = step_.get();
}

// Texture states that a save writes as the texture is now were no change.
Session::StepScope::~StepScope() {
  if (step_ == nullptr) return;
  session_.openStep_ = nullptr;
  std::erase_if(step_->edits, [this](const Edit& edit) {
    const auto* state = std::get_if<TextureStateEdit>(&edit);
    if (state == nullptr) return false;
    const auto index = session_.IndexOf(state->serial);
    return index &&
           SavedAlike(*session_.currentFile_, state->other, session_.currentFile_->GetTexture(*index));
  });
  if (!step_->edits.empty()) session_.history_->Push(std::move(*step_));
}

void Session::StepScope::TakeBack(CommandResult& result) {
  if (step_ == nullptr) return;
  session_.FlipStep(*step_, true, result);
  step_->edits.clear();
}

void Session::KeepUndoSteps(std::int64_t byteLimit) { history_ = std::make_unique<EditHistory>(byteLimit); }

bool Session::CanUndo() const { return history_ != nullptr && history_->NextUndo() != nullptr; }
bool Session::CanRedo() const { return history_ != nullptr && history_->NextRedo() != nullptr; }
Text Session::UndoName() const { return CanUndo() ? history_->NextUndo()->name : Text(); }
Text Session::RedoName() const { return CanRedo() ? history_->NextRedo()->name : Text(); }

// A step of another pack of the file chooses that pack first.
CommandResult Session::Undo() {
  if (!CanUndo()) return {Outcome::kCancelled, {}, {}, {}};
  CommandResult result = ChoosePack(history_->NextUndo()->pack);
  if (result.outcome == Outcome::kFailed || result.outcome == Outcome::kRefused) return result;
  result.outcome = Outcome::kDone;
  FlipStep(*history_->NextUndo(), true, result);
  history_->Undone();
  return result;
}

CommandResult Session::Redo() {
  if (!CanRedo()) return {Outcome::kCancelled, {}, {}, {}};
  CommandResult result = ChoosePack(history_->NextRedo()->pack);
  if (result.outcome == Outcome::kFailed || result.outcome == Outcome::kRefused) return result;
  result.outcome = Outcome::kDone;
  FlipStep(*history_->NextRedo(), false, result);
  history_->Redone();
  return result;
}

std::int32_t Session::InsertTexture(std::int32_t index, std::unique_ptr<CTpkTexture> texture, Serial serial) {
  currentFile_->InsertTexture(index, std::move(texture));
  serials_.insert(serials_.begin() + index, serial);
  SerialsMoved();
  if (openStep_ != nullptr) openStep_->edits.emplace_back(PresenceEdit{index, serial, nullptr});
  return index;
}

std::unique_ptr<CTpkTexture> Session::TakeTexture(std::int32_t index) {
  const Serial serial = serials_[static_cast<std::size_t>(index)];
  std::unique_ptr<CTpkTexture> taken = currentFile_->TakeTexture(index);
  serials_.erase(serials_.begin() + index);
  SerialsMoved();
  if (openStep_ != nullptr) {
    // The step holds the texture; the caller gets nothing to keep.
    openStep_->edits.emplace_back(PresenceEdit{index, serial, std::move(taken)});
    return nullptr;
  }
  return taken;
}

void Session::FlipStep(EditStep& step, bool undo, CommandResult& result) {
  const auto flip = [this, &result](Edit& edit) {
    if (auto* state = std::get_if<TextureStateEdit>(&edit)) {
      const std::int32_t index = *IndexOf(state->serial);
      KeepSavedState(index);
      std::swap(currentFile_->GetTexture(index), state->other);
      HasChanged(index, result);
      if (std::find(result.changed.begin(), result.changed.end(), index) == result.changed.end()) {
        result.changed.push_back(index);
      }
      result.select = index;
    } else if (auto* presence = std::get_if<PresenceEdit>(&edit)) {
      if (presence->held) {
        currentFile_->InsertTexture(presence->index, std::move(presence->held));
        serials_.insert(serials_.begin() + presence->index, presence->serial);
        result.select = presence->index;
      } else {
        presence->held = currentFile_->TakeTexture(presence->index);
        serials_.erase(serials_.begin() + presence->index);
        result.select = std::min(presence->index, currentFile_->TextureCount() - 1);
      }
      SerialsMoved();
      result.listChanged = true;
    } else if (auto* move = std::get_if<MoveEdit>(&edit)) {
      currentFile_->MoveTexture(move->to, move->from);
      const Serial serial = serials_[static_cast<std::size_t>(move->to)];
      serials_.erase(serials_.begin() + move->to);
      serials_.insert(serials_.begin() + move->from, serial);
      SerialsMoved();
      std::swap(move->from, move->to);
      result.select = move->to;
      result.listChanged = true;
    } else if (auto* info = std::get_if<InfoEdit>(&edit)) {
      std::swap(currentFile_->FileInfo, info->other);
    }
  };
  if (undo) {
    std::for_each(step.edits.rbegin(), step.edits.rend(), flip);
  } else {
    std::for_each(step.edits.begin(), step.edits.end(), flip);
  }
}

}  // namespace quillet
