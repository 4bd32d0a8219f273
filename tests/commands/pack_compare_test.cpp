// Comparing two packs: which textures were removed, added, moved or changed.
#include "commands/compare/pack_compare.h"

#include <gtest/gtest.h>

#include <functional>

#include "sample_packs.h"
#include "session_test_util.h"
#include "test_image_files.h"

namespace quillet {
namespace {

using test_support::BlockKind;
using test_support::OpenedPack;
using test_support::Storage;
using test_support::TempFolder;
using Kind = TextureDifference::Kind;

// What a line of the comparison says, in short: kind, name, indexes, fields.
std::string Line(const TextureDifference& d) {
  // An added texture reads "1 TWIN -1>9": kind 1, no index in the first pack (-1), index 9 in the
  // second. Field names follow, then "pixels", then "moved", so expected lines must keep that
  // order.
  std::string line = std::to_string(static_cast<int>(d.kind)) + " " + d.name + " " +
                     std::to_string(d.indexA) + ">" + std::to_string(d.indexB);
  for (const std::string& field : d.fields) line += " " + field;
  if (d.pixelsDiffer) line += " pixels";
  if (d.moved) line += " moved";
  return line;
}

TEST(ComparePacks, NamesWhatDiffers) {
  TempFolder folder;
  // Both packs come from this one layout, so whatever differs was made by the case's edit.
  const auto layout =
      test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed, BlockKind::kLz);
  OpenedPack a(layout, folder, "a.bin");
  WriteOutputFile(folder / "red.png",
                  test_support::Png(test_support::FewColours(16, 8, 1), test_support::PngColour::kRgb));
  const struct {
    const char* name;
    std::function<void(Session&)> edit;
    std::vector<std::string> lines;
    std::vector<std::string> packFields;
  } cases[] = {
      {"identical", [](Session&) {}, {}, {}},
      {"pixels changed",
       [&](Session& s) { s.ImportFile(1, folder / "red.png", {}); },
       {"3 DXT1_ALPHA 1>1 pixels"},
       {}},
      {"renamed",
       [](Session& s) {
         s.RenameTexture(3, {"NEW_NAME", 0x22220004u});
       },
       {"3 NEW_NAME 3>3 TexName"},
       {}},
      {"added",
       [](Session& s) {
         s.DuplicateTexture(0, {"TWIN", 0x77u});
       },
       {"1 TWIN -1>9"},
       {}},
      {"removed", [](Session& s) { s.RemoveTextures({4}); }, {"0 DXT4 4>-1"}, {}},
      {"moved", [](Session& s) { s.MoveTexture(8, 0); }, {"2 P8_RINGS 8>0 moved"}, {}},
      {"pack info",
       [](Session& s) {
         // Only the identifier is given; the two empty values must not show up as differences.
         s.SetPackInfo({"OTHER", std::nullopt, std::nullopt});
       },
       {},
       {"Identifier"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so that no edit carries over into the next.
    OpenedPack b(layout, folder, "b.bin");
    c.edit(b.session);
    // The unedited pack goes first: swapped, an added texture would be reported as removed.
    const PackComparison comparison = ComparePacks(a.File(), b.File());
    std::vector<std::string> lines;
    for (const TextureDifference& d : comparison.textures) lines.push_back(Line(d));
    // Moving index 8 to 0 pushes textures 0 to 7 one place down, yet one line is expected:
    // neighbours that only shifted do not count as moved.
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(comparison.packFields, c.packFields);
    // Differences in the pack's own fields count too: the "pack info" case has no texture lines
    // and still must not be equal.
    EXPECT_EQ(comparison.Equal(), c.lines.empty() && c.packFields.empty());
  }
}

// Pixels that differ give the PSNR of the top level; the same pixels held
// in another kind of block are no difference.
TEST(ComparePacks, ComparesDecodedPixels) {
  TempFolder folder;
  OpenedPack lz(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz),
                folder, "lz.bin");
  OpenedPack stored(
      test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kStored), folder,
      "stored.bin");
  // The blocks are of different kinds, so this holds only if decoded pixels are compared, not
  // stored bytes.
  EXPECT_TRUE(ComparePacks(lz.File(), stored.File()).Equal());

  OpenedPack changed(
      test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz), folder,
      "changed.bin");
  // Changes the texture at index 8 alone, hence the single difference expected below.
  ASSERT_TRUE(changed.session.FixPalette(8).Done());
  const PackComparison comparison = ComparePacks(lz.File(), changed.File());
  ASSERT_EQ(comparison.textures.size(), 1u);
  EXPECT_TRUE(comparison.textures[0].pixelsDiffer);
  ASSERT_TRUE(comparison.textures[0].psnr.has_value());
  // Identical pixels would have an infinite PSNR; a value between 0 and 40 dB shows that a real
  // difference was measured.
  EXPECT_GT(*comparison.textures[0].psnr, 0.0);
  EXPECT_LT(*comparison.textures[0].psnr, 40.0);
}

}  // namespace
}  // namespace quillet
