#include "app/texture_changes.h"

#include <algorithm>
#include <tuple>

namespace quillet::app {
namespace {

bool SameBytes(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// Every value of the header, format record and compressed-info entry.
auto HeaderValues(const CTpkTexture& t) {
  return std::tie(t.Hash, t.CompressedOffset, t.CompressedLength, t.CompressedDecompLength, t.CompressedUnk1,
                  t.TexNull1, t.TexNull2, t.TexNull3, t.TexName, t.TexF1, t.TexNull4, t.TexMemStart,
                  t.TexPaletteOffset, t.TexLength, t.TexPaletteLength, t.TexPitchOrLinearSize, t.TexWidth,
                  t.TexHeight, t.TexF2, t.TexF3, t.TexF4, t.TexF5, t.TexF6, t.TexF7, t.TexF8, t.TexF9,
                  t.FmtNull1, t.FmtNull2, t.FmtAlphaChannel, t.FmtD1, t.FmtD2, t.FmtFormat, t.FmtFormatXBOX,
                  t.FmtFormatUnknown, t.FmtNull3, t.FmtNull4);
}

}  // namespace

bool SavedAlike(const CTpkTexture& a, const CTpkTexture& b, bool blocks) {
  if (a.DataIsDecompressed != b.DataIsDecompressed || HeaderValues(a) != HeaderValues(b)) return false;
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
  if (index < 0 || index >= file.TextureCount() || kept_.contains(index)) return;
  kept_.emplace(index, file.GetTexture(index));
}

void TextureChanges::KeepAll(const CTpkFile& file) {
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) Keep(file, i);
}

std::vector<std::int32_t> TextureChanges::Update(const CTpkFile& file) {
  std::vector<std::int32_t> flipped;
  for (const auto& [index, original] : kept_) {
    if (index >= file.TextureCount()) continue;
    const bool changed = !SavedAlike(original, file.GetTexture(index), file.CompressedData);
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
  file.GetTexture(index) = original->second;
  changed_.erase(index);
  return true;
}

}  // namespace quillet::app
