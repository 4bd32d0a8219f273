#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "commands/texts/text_template.h"
#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

namespace quillet {

// The edits an undo step is made of. Each holds the state the pack does not
// have now; undoing or redoing it exchanges the two, so a step keeps only
// what its command replaced.

// A texture's values and arrays (`serial` names the texture).
struct TextureStateEdit {
  std::uint64_t serial = 0;
  CTpkTexture other;
};

// A texture in the list at `index`, or (while `held` holds it) not.
struct PresenceEdit {
  std::int32_t index = 0;
  std::uint64_t serial = 0;
  std::unique_ptr<CTpkTexture> held;
};

// A texture now at `to` that was at `from`.
struct MoveEdit {
  std::int32_t from = 0;
  std::int32_t to = 0;
};

// The pack's own fields.
struct InfoEdit {
  CTpkFileInfo other;
};

using Edit = std::variant<TextureStateEdit, PresenceEdit, MoveEdit, InfoEdit>;

// One command's edits in the order it made them, undone in reverse.
struct EditStep {
  Text name;
  std::int32_t pack = 0;  // of the file's packs, the one it changed
  std::vector<Edit> edits;
  // The bytes of texture data it holds.
  std::int64_t Bytes() const;
};

// The steps that can be undone and, after them, those that can be redone.
class EditHistory {
 public:
  explicit EditHistory(std::int64_t byteLimit) : byteLimit_(byteLimit) {}

  // A new step: the steps that could be redone go, and the oldest steps go
  // while all hold more than the limit (the newest stays).
  void Push(EditStep step);
  EditStep* NextUndo() { return done_ > 0 ? &steps_[done_ - 1] : nullptr; }
  EditStep* NextRedo() { return done_ < steps_.size() ? &steps_[done_] : nullptr; }
  // After the step of NextUndo or NextRedo was flipped; its size may differ.
  void Undone();
  void Redone();
  std::int64_t Bytes() const;
  // Whether a step that can be undone or redone changed pack `pack`.
  bool HoldsStepOf(std::int32_t pack) const;
  void Clear() {
    steps_.clear();
    done_ = 0;
  }

 private:
  void DropOldest();

  std::int64_t byteLimit_;
  std::vector<EditStep> steps_;
  std::size_t done_ = 0;
};

}  // namespace quillet
