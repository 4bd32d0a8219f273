// What the commands changed: which textures a save would write differently
// from the file the pack was opened from or last saved to, and Revert.
#include <algorithm>

#include "commands/session.h"

namespace quillet {
namespace {

bool SameBytes(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// Whether a save writes `a` and `b` alike in a pack whose textures are held
// in blocks (`blocks`) or not: the same values and either the same block
// (both held by it) or the same pixel data and palette.
bool SavedAlike(const CTpkTexture& a, const CTpkTexture& b, bool blocks) {
  if (a.DataIsDecompressed != b.DataIsDecompressed || a.Hash != b.Hash || a.Header() != b.Header() ||
      a.Format() != b.Format() || a.CompressedInfo() != b.CompressedInfo() ||
      a.FmtFormatUnknown != b.FmtFormatUnknown || !SameBytes(a.AffixDataView(), b.AffixDataView())) {
    return false;
  }
  if (blocks && !a.DataIsDecompressed) return SameBytes(a.CmpDataView(), b.CmpDataView());
  return SameBytes(a.DataView(), b.DataView()) && SameBytes(a.PaletteView(), b.PaletteView());
}

}  // namespace

void Session::WillChange(std::int32_t index) {
  if (before_.contains(index)) return;
  CTpkTexture before = currentFile_->GetTexture(index);
  // Changed with nothing kept: only decoded (DecodeAll), so before that it
  // was held by its block, which it still holds.
  if (IsChanged(index)) before.RemoveDecompData();
  before_.emplace(index, std::move(before));
}

// Decoding changes what a save writes (the block is made anew) but not the
// texture's values or pixels: nothing is kept for it, so that decoding a
// whole pack holds no second copy of it. Revert drops the decoded pixels.
void Session::HasBeenDecoded(std::int32_t index, CommandResult& result) {
  if (before_.contains(index)) return HasChanged(index, result);
  changed_.insert(index);
  result.changed.push_back(index);
}

// A texture that is changed now, or whose mark went, is named in the result:
// its row may show other values.
void Session::HasChanged(std::int32_t index, CommandResult& result) {
  const auto before = before_.find(index);
  if (before == before_.end()) return;
  const bool changed = !SavedAlike(before->second, currentFile_->GetTexture(index), currentFile_->CompressedData);
  const bool markWent = !changed && IsChanged(index);
  if (changed) {
    changed_.insert(index);
  } else {
    changed_.erase(index);
    before_.erase(before);  // as it was: nothing to go back to
  }
  if (changed || markWent) result.changed.push_back(index);
}

CommandResult Session::Revert(std::optional<std::int32_t> index) {
  if (!index || !IsChanged(*index)) return {Outcome::kCancelled, {}, {}, {}};
  CTpkTexture& texture = currentFile_->GetTexture(*index);
  if (const auto before = before_.find(*index); before != before_.end()) {
    texture = std::move(before->second);
    before_.erase(before);
  } else {
    texture.RemoveDecompData();
  }
  changed_.erase(*index);
  return {Outcome::kDone, {}, {*index}, {}};
}

}  // namespace quillet
