/*
 * Checks the in-memory pack model by itself, with no file involved: how CTpkFile hands out
 * textures and chunks, and how CTpkTexture stores its byte arrays. The flag passed to SetData and
 * GetData recurs throughout: true moves the bytes untouched, false converts Xbox P8 pixels between
 * row order and the swizzled order held inside. That conversion needs the texture's format codes
 * and size, so they must be set before the data.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "pack/pack_codes.h"
#include "pack/swizzle.h"
#include "pack/tpk_file.h"

namespace quillet {
namespace {

// The reference from the first AddTexture must survive 1001 further additions. Storage that moves
// its elements as it grows would leave callers with a dangling reference.
TEST(PackModel, TexturesKeepTheirOrderAndAddresses) {
  CTpkFile file;
  CTpkTexture& first = file.AddTexture(10);
  file.AddTexture(-1);
  for (int i = 0; i < 1000; ++i) file.AddTexture(i);
  EXPECT_EQ(&file.GetTexture(0), &first);
  EXPECT_EQ(file.GetTexture(0).Hash, 10);
  EXPECT_EQ(file.GetTexture(1).Hash, -1);
  EXPECT_EQ(file.TextureCount(), 1002);
}

// The count itself is the first index out of range, and negative indexes throw too. The failed
// lookups add nothing to the list.
TEST(PackModel, IndexOutsideTheListThrows) {
  CTpkFile file;
  file.AddTexture(1);
  file.AddChunk().Id = 5;
  EXPECT_THROW(file.GetTexture(file.TextureCount()), std::out_of_range);
  EXPECT_THROW(file.GetTexture(-1), std::out_of_range);
  EXPECT_THROW(file.GetChunk(file.ChunkCount()), std::out_of_range);
  EXPECT_THROW(file.GetChunk(-1), std::out_of_range);
  EXPECT_EQ(file.GetChunk(0).Id, 5);
  EXPECT_EQ(file.TextureCount(), 1);
}

// Changes the source after setting and the result after getting. Neither change may reach the
// texture, so both directions have to copy.
TEST(PackModel, ArraysAreCopiedOnSetAndGet) {
  CTpkTexture texture;
  ByteArray bytes = {1, 2, 3};
  texture.SetData(bytes, false);
  texture.SetPalette(bytes);
  texture.SetCmpData(bytes);
  texture.SetAffixData(bytes);
  bytes[0] = 99;
  ByteArray got = texture.GetData(false);
  got[1] = 99;
  EXPECT_EQ(texture.GetData(false), (ByteArray{1, 2, 3}));
  EXPECT_EQ(texture.GetPalette(), (ByteArray{1, 2, 3}));
  EXPECT_EQ(texture.GetCmpData(), (ByteArray{1, 2, 3}));
  EXPECT_EQ(texture.GetAffixData(), (ByteArray{1, 2, 3}));
}

// The views point into the texture's own arrays. A setter that cleared or regrew its array before
// copying would read bytes that are already gone.
TEST(PackModel, SettingATexturesOwnBytesBackIsSafe) {
  CTpkTexture texture;
  texture.SetData(ByteArray{4, 5, 6}, true);
  texture.SetData(texture.DataView(), true);
  texture.SetPalette(ByteArray{7});
  texture.SetPalette(texture.PaletteView());
  EXPECT_EQ(texture.GetData(true), (ByteArray{4, 5, 6}));
  EXPECT_EQ(texture.GetPalette(), (ByteArray{7}));
}

// Only Xbox P8 textures are converted, and only without NoSwizzle.
TEST(PackModel, OnlyXboxP8DataIsSwizzled) {
  const ByteArray rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  struct Case {
    std::int32_t xbox;
    std::int32_t format;
    bool noSwizzle;
    bool converted;
  };
  // The first two cases fail on format and the third on the flag; just the last, code 11 with P8
  // and false, reorders the bytes.
  for (const Case& c : {Case{0, codes::kFormatP8, false, false}, Case{12, codes::kFormatDxt1, false, false},
                        Case{11, codes::kFormatP8, true, false}, Case{11, codes::kFormatP8, false, true}}) {
    CTpkTexture texture;
    texture.TexWidth = 4;
    texture.TexHeight = 4;
    texture.FmtFormatXBOX = c.xbox;
    texture.FmtFormat = c.format;
    texture.SetData(rows, c.noSwizzle);
    // Reading with true shows the stored order, so a difference from rows proves that SetData
    // converted. Reading with the flag used for setting must always give rows back.
    EXPECT_EQ(texture.GetData(true) != rows, c.converted) << c.xbox << ' ' << c.noSwizzle;
    EXPECT_EQ(texture.GetData(c.noSwizzle), rows);
  }
}

// Width and height are left at zero, so there is no level to convert. SetData has to convert
// before it replaces the array, or the failed call would lose the bytes 1 and 2.
TEST(PackModel, XboxP8WithoutLevelCountThrowsAndKeepsItsData) {
  CTpkTexture texture;
  texture.FmtFormatXBOX = 11;
  texture.FmtFormat = codes::kFormatP8;
  texture.SetData(ByteArray{1, 2}, true);
  EXPECT_THROW(texture.SetData(ByteArray{3, 4}, false), SwizzleError);
  EXPECT_THROW(texture.GetData(false), SwizzleError);
  EXPECT_EQ(texture.GetData(true), (ByteArray{1, 2}));
}

// Only the decoded pixels and their flag go. The palette stays although it is decoded content too,
// and the compressed block stays so that the texture can be decoded again.
TEST(PackModel, RemoveDecompDataKeepsTheOtherArrays) {
  CTpkTexture texture;
  texture.SetData(ByteArray{1}, true);
  texture.SetPalette(ByteArray{2});
  texture.SetCmpData(ByteArray{3});
  texture.SetAffixData(ByteArray{4});
  // Set by hand, so that the check below proves the call cleared it.
  texture.DataIsDecompressed = true;
  texture.RemoveDecompData();
  EXPECT_FALSE(texture.DataIsDecompressed);
  EXPECT_TRUE(texture.GetData(true).empty());
  EXPECT_EQ(texture.GetPalette(), ByteArray{2});
  EXPECT_EQ(texture.GetCmpData(), ByteArray{3});
  EXPECT_EQ(texture.GetAffixData(), ByteArray{4});
}

}  // namespace
}  // namespace quillet
