/*
 * Tracks which textures differ from their kept copies and can put those copies back. Keep has to
 * run before a command changes a texture and Update after it; Update compares through SavedAlike
 * and keeps the set of changed indexes in step. Reset drops copies and marks together, which
 * starts a new baseline.
 */
#include "app/texture_changes.h"

#include <algorithm>

namespace quillet::app {
namespace {

// The form with both ends also compares lengths, so spans of different sizes are unequal and
// neither is read past its end.
bool SameBytes(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// Every value of the header, format record and compressed-info entry.
bool SameValues(const CTpkTexture& a, const CTpkTexture& b) {
  return a.Hash == b.Hash && a.FmtFormatUnknown == b.FmtFormatUnknown && a.Header() == b.Header() &&
         a.Format() == b.Format() && a.CompressedInfo() == b.CompressedInfo();
}

}  // namespace

bool SavedAlike(const CTpkTexture& a, const CTpkTexture& b, bool blocks) {
  if (a.DataIsDecompressed != b.DataIsDecompressed || !SameValues(a, b)) return false;
  if (!SameBytes(a.AffixDataView(), b.AffixDataView())) return false;
  // A texture still held by its block is saved as that block; pixel data
  // that the preview decoded beside it are not written.
  if (blocks && !a.DataIsDecompressed) return SameBytes(a.CmpDataView(), b.CmpDataView());
  return SameBytes(a.DataView(), b.DataView()) && SameBytes(a.PaletteView(), b.PaletteView());
}

void TextureChanges::Reset() {
  kept_.clear();
  changed_.clear();
}

void TextureChanges::Keep(const CTpkFile& file, std::int32_t index) {
  // The first copy wins: keeping an index again would replace the original with an already changed
  // texture.
  if (index < 0 || index >= file.TextureCount() || kept_.contains(index)) return;
  kept_.emplace(index, file.GetTexture(index));
}

void TextureChanges::KeepAll(const CTpkFile& file) {
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) Keep(file, i);
}

std::vector<std::int32_t> TextureChanges::Update(const CTpkFile& file) {
  std::vector<std::int32_t> flipped;
  for (const auto& [index, original] : kept_) {
    // An index the pack no longer has is skipped, and its mark stays as it was.
    if (index >= file.TextureCount()) continue;
    const bool changed = !SavedAlike(original, file.GetTexture(index), file.CompressedData);
    // Only a flip is reported. A texture edited back to its kept state loses its mark and is
    // listed too.
    if (changed == IsChanged(index)) continue;
    if (changed) {
      changed_.insert(index);
    } else {
      changed_.erase(index);
    }
    flipped.push_back(index);
  }
  return flipped;
}

bool TextureChanges::Revert(CTpkFile& file, std::int32_t index) {
  const auto original = kept_.find(index);
  if (!IsChanged(index) || original == kept_.end() || index >= file.TextureCount()) return false;
  // The copy stays in kept_, so the texture can be changed and reverted again.
  file.GetTexture(index) = original->second;
  // Cleared here, so the next Update does not report this flip; the caller learns of it from the
  // result.
  changed_.erase(index);
  return true;
}

}  // namespace quillet::app
