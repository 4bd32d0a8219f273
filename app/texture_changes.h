#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

namespace quillet::app {

// Which textures of the open pack differ from how they were when the pack was
// opened or last saved, and how each one was then. A texture is kept as it
// was just before the first command that may change it; afterwards it counts
// as changed while a save would write it differently (new pixels, palette,
// header values, or a block made anew because it was decoded).
class TextureChanges {
 public:
  // The pack was opened or saved: its present state is what counts as
  // unchanged from now on.
  void Reset();

  // Keeps texture `index` (or every texture) as it is now, unless it is kept
  // already: a command that may change it is about to run.
  void Keep(const CTpkFile& file, std::int32_t index);
  void KeepAll(const CTpkFile& file);

  // Compares the kept textures with their present state; returns the indexes
  // whose changed mark turned on or off.
  std::vector<std::int32_t> Update(const CTpkFile& file);

  bool IsChanged(std::int32_t index) const { return changed_.contains(index); }
  bool AnyChanged() const { return !changed_.empty(); }

  // Puts texture `index` back as it was kept (block or data, palette, header
  // values and flags); false when it is not changed.
  bool Revert(CTpkFile& file, std::int32_t index);

 private:
  std::map<std::int32_t, CTpkTexture> kept_;
  std::set<std::int32_t> changed_;
};

// Whether a save writes `a` and `b` alike in a pack whose textures are held in
// blocks (`blocks`) or not: the same header values and either the same block
// (both held by it) or the same pixel data and palette.
bool SavedAlike(const CTpkTexture& a, const CTpkTexture& b, bool blocks);

}  // namespace quillet::app
