// The record of changed textures, apart from any window.
#include <gtest/gtest.h>

#include <functional>

#include "app/texture_changes.h"

namespace quillet::app {
namespace {

// Builds a new, equal texture on each call, so a test can change one and compare it with another
// that is untouched.
CTpkTexture Held() {
  CTpkTexture texture;
  texture.TexName = "T";
  texture.SetCmpData(ByteArray{'b', 'l', 'o', 'c', 'k'});
  texture.SetPalette(ByteArray{1, 2, 3, 4});
  return texture;
}

struct AlikeCase {
  const char* name;
  // Whether the comparison is for a pack saved as blocks. It decides if pixels count: the same
  // SetData call leaves the texture alike when this is true and different when it is false.
  bool blocks;
  std::function<void(CTpkTexture&)> change;
  bool alike;
};

TEST(SavedAlike, FollowsWhatASaveWrites) {
  const AlikeCase cases[] = {
      {"nothing", true, [](CTpkTexture&) {}, true},
      // Pixels the preview decoded beside the block are not saved.
      {"previewDecoded", true, [](CTpkTexture& t) { t.SetData(ByteArray{9, 9}, true); }, true},
      {"decodedForSaving", true, [](CTpkTexture& t) { t.DataIsDecompressed = true; }, false},
      {"newBlock", true, [](CTpkTexture& t) { t.SetCmpData(ByteArray{'x'}); }, false},
      {"header", true, [](CTpkTexture& t) { t.TexWidth = 8; }, false},
      {"name", false, [](CTpkTexture& t) { t.TexName = "U"; }, false},
      {"plainPixels", false, [](CTpkTexture& t) { t.SetData(ByteArray{9, 9}, true); }, false},
      {"plainPalette", false, [](CTpkTexture& t) { t.SetPalette(ByteArray{4, 3, 2, 1}); }, false},
  };
  for (const AlikeCase& c : cases) {
    CTpkTexture changed = Held();
    c.change(changed);
    EXPECT_EQ(SavedAlike(Held(), changed, c.blocks), c.alike) << c.name;
  }
}

TEST(TextureChanges, KeepFirstStateAndRevertToIt) {
  CTpkFile file;
  file.CompressedData = true;
  file.AddTexture(0) = Held();
  file.AddTexture(1) = Held();
  TextureChanges changes;
  // Keep has to come before the change, since it records the texture as it is at that moment.
  changes.Keep(file, 0);
  file.GetTexture(0).DataIsDecompressed = true;
  file.GetTexture(0).SetData(ByteArray{5}, true);
  changes.Keep(file, 0);  // already kept: the first state stays
  file.GetTexture(1).TexWidth = 3;  // not kept: not noticed
  EXPECT_EQ(changes.Update(file), (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(changes.AnyChanged());
  EXPECT_FALSE(changes.IsChanged(1));
  // Texture 1 was changed but never kept, so there is no state to go back to and Revert returns
  // false.
  EXPECT_FALSE(changes.Revert(file, 1));

  EXPECT_TRUE(changes.Revert(file, 0));
  EXPECT_TRUE(SavedAlike(file.GetTexture(0), Held(), true));
  EXPECT_FALSE(file.GetTexture(0).DataIsDecompressed);
  // Revert clears the changed mark itself; no Update is needed in between.
  EXPECT_FALSE(changes.AnyChanged());
  EXPECT_TRUE(changes.Update(file).empty());

  // Reset forgets the kept states, so a later change goes unnoticed until Keep is called again.
  changes.Reset();
  file.GetTexture(0).TexHeight = 7;
  EXPECT_TRUE(changes.Update(file).empty());  // nothing kept since
}

}  // namespace
}  // namespace quillet::app
