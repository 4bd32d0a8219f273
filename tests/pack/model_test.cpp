/*
 * Exercises the in-memory pack model directly, with no file involved: the texture and chunk lists
 * of CTpkFile, and the byte arrays of CTpkTexture. Much of it concerns Xbox P8 pixels, which can
 * be handed over or asked for either as rows (false) or in swizzled order (true). Converting needs
 * the format codes and the size, so the tests set those fields before any call that passes false.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "pack/pack_codes.h"
#include "pack/swizzle.h"
#include "pack/tpk_file.h"

namespace quillet {
namespace {

TEST(PackModel, TexturesKeepTheirOrderAndAddresses) {
  CTpkFile file;
  CTpkTexture& first = file.AddTexture(10);
  file.AddTexture(-1);
  // Enough additions to make a container that moves its elements give itself away through the
  // address of the first texture. Hash 10 comes up a second time here and still counts as a new
  // texture: 1 + 1 + 1000 = 1002.
  for (int i = 0; i < 1000; ++i) file.AddTexture(i);
  EXPECT_EQ(&file.GetTexture(0), &first);
  EXPECT_EQ(file.GetTexture(0).Hash, 10);
  EXPECT_EQ(file.GetTexture(1).Hash, -1);
  EXPECT_EQ(file.TextureCount(), 1002);
}

TEST(PackModel, IndexOutsideTheListThrows) {
  CTpkFile file;
  file.AddTexture(1);
  file.AddChunk().Id = 5;
  // An index equal to the count is the first one past the end, so this catches an off-by-one in
  // the upper check; -1 covers the lower one.
  EXPECT_THROW(file.GetTexture(file.TextureCount()), std::out_of_range);
  EXPECT_THROW(file.GetTexture(-1), std::out_of_range);
  EXPECT_THROW(file.GetChunk(file.ChunkCount()), std::out_of_range);
  EXPECT_THROW(file.GetChunk(-1), std::out_of_range);
  EXPECT_EQ(file.GetChunk(0).Id, 5);
  EXPECT_EQ(file.TextureCount(), 1);
}

TEST(PackModel, ArraysAreCopiedOnSetAndGet) {
  CTpkTexture texture;
  ByteArray bytes = {1, 2, 3};
  texture.SetData(bytes, false);
  texture.SetPalette(bytes);
  texture.SetCmpData(bytes);
  texture.SetAffixData(bytes);
  // Changing the source after the set, and the returned array after the get, must leave the
  // texture's own bytes alone.
  bytes[0] = 99;
  ByteArray got = texture.GetData(false);
  got[1] = 99;
  EXPECT_EQ(texture.GetData(false), (ByteArray{1, 2, 3}));
  EXPECT_EQ(texture.GetPalette(), (ByteArray{1, 2, 3}));
  EXPECT_EQ(texture.GetCmpData(), (ByteArray{1, 2, 3}));
  EXPECT_EQ(texture.GetAffixData(), (ByteArray{1, 2, 3}));
}

TEST(PackModel, SettingATexturesOwnBytesBackIsSafe) {
  CTpkTexture texture;
  texture.SetData(ByteArray{4, 5, 6}, true);
  // The view refers to the texture's own storage, so the setter must cope with an argument that
  // overlaps the array it is replacing.
  texture.SetData(texture.DataView(), true);
  texture.SetPalette(ByteArray{7});
  texture.SetPalette(texture.PaletteView());
  EXPECT_EQ(texture.GetData(true), (ByteArray{4, 5, 6}));
  EXPECT_EQ(texture.GetPalette(), (ByteArray{7}));
}

// Only Xbox P8 textures are converted, and only without NoSwizzle.
TEST(PackModel, OnlyXboxP8DataIsSwizzled) {
  // Sixteen different values fill the 4x4 level exactly, so any reordering shows up in the
  // comparison.
  const ByteArray rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  struct Case {
    std::int32_t xbox;
    std::int32_t format;
    bool noSwizzle;
    bool converted;
  };
  for (const Case& c : {Case{0, codes::kFormatP8, false, false}, Case{12, codes::kFormatDxt1, false, false},
                        Case{11, codes::kFormatP8, true, false}, Case{11, codes::kFormatP8, false, true}}) {
    CTpkTexture texture;
    texture.TexWidth = 4;
    texture.TexHeight = 4;
    texture.FmtFormatXBOX = c.xbox;
    texture.FmtFormat = c.format;
    texture.SetData(rows, c.noSwizzle);
    // Reading with true shows the stored order without conversion, which tells whether SetData
    // rearranged the rows.
    EXPECT_EQ(texture.GetData(true) != rows, c.converted) << c.xbox << ' ' << c.noSwizzle;
    // Reading with the same flag as the set must undo whatever the set did.
    EXPECT_EQ(texture.GetData(c.noSwizzle), rows);
  }
}

CTpkTexture XboxP8(int width, int height) {
  CTpkTexture texture;
  texture.TexWidth = static_cast<std::int16_t>(width);
  texture.TexHeight = static_cast<std::int16_t>(height);
  texture.FmtFormatXBOX = 11;
  texture.FmtFormat = codes::kFormatP8;
  return texture;
}

// Multiplying by 7 before the cut to 8 bits gives 256 different values before any repeats, so a
// misplaced byte cannot hide behind an equal one in the lengths used here.
ByteArray Counting(std::size_t count) {
  ByteArray bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

// Where the data end inside a level or the texture is taller than wide, the
// two orders do not carry the same bytes: given rows, a texture gives back
// those very rows, and says whether its swizzled order holds them whole;
// given swizzled bytes, it says whether row order holds them whole.
TEST(PackModel, XboxP8KeepsTheRowsItWasGiven) {
  struct Case {
    int width, height;
    std::size_t length;
    bool orderHoldsAll;  // either way, for these bytes
  };
  // An 8x8 chain has 64 + 16 + 4 + 1 = 85 bytes. Thus 80 ends on a level boundary and 90 has five
  // bytes past the levels, and both still convert whole, while 40 stops inside the first level.
  // The 16x8 chain is 128 + 32 + 8 + 2 + 1 = 171. 2x8 and 4x16 fail for being taller than wide.
  for (const Case& c :
       {Case{8, 8, 85, true}, Case{8, 8, 80, true}, Case{8, 8, 90, true}, Case{16, 8, 171, true},
        Case{8, 8, 40, false}, Case{16, 4, 50, false}, Case{2, 8, 16, false}, Case{4, 16, 86, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " + std::to_string(c.length));
    const ByteArray bytes = Counting(c.length);
    CTpkTexture rows = XboxP8(c.width, c.height);
    rows.SetData(bytes, false);
    EXPECT_EQ(rows.GetData(false), bytes);
    EXPECT_EQ(rows.SwizzledOrderHoldsAll(), c.orderHoldsAll);
    EXPECT_TRUE(rows.RowOrderHoldsAll());

    CTpkTexture swizzled = XboxP8(c.width, c.height);
    swizzled.SetData(bytes, true);
    EXPECT_EQ(swizzled.RowOrderHoldsAll(), c.orderHoldsAll);
    EXPECT_TRUE(swizzled.SwizzledOrderHoldsAll());
  }
}

// Copies and bytes past the levels keep both orders; new swizzled bytes drop
// the rows.
TEST(PackModel, XboxP8RowsTravelWithTheirData) {
  // At 2x8 the swizzled order cannot hold all 16 row bytes, so the rows have to be carried along
  // separately for them to survive a copy.
  CTpkTexture texture = XboxP8(2, 8);
  texture.SetData(Counting(16), false);
  CTpkTexture copy = XboxP8(2, 8);
  copy.CopyDataFrom(texture);
  EXPECT_TRUE(copy.HoldsSameData(texture));
  // The same swizzled bytes alone show other rows.
  CTpkTexture swizzledOnly = XboxP8(2, 8);
  swizzledOnly.SetData(texture.GetData(true), true);
  EXPECT_FALSE(swizzledOnly.HoldsSameData(texture));
  EXPECT_EQ(copy.GetData(false), Counting(16));
  // The two extra bytes lie past the level data, so they are appended to both orders and the rows
  // remain valid: 16 + 2 = 18.
  copy.ExtendData(ByteArray{1, 2});
  ByteArray longer = Counting(16);
  longer.insert(longer.end(), {1, 2});
  EXPECT_EQ(copy.GetData(false), longer);
  EXPECT_EQ(copy.DataView().size(), 18u);
  // Even the texture's own swizzled bytes count as new data: the kept rows go, and the rows worked
  // out afresh differ.
  copy.SetData(copy.GetData(true), true);
  EXPECT_NE(copy.GetData(false), longer);
  texture.RemoveDecompData();
  EXPECT_TRUE(texture.GetData(false).empty());
}

// Width and height stay 0 here, so no conversion is possible. Setting or getting with true needs
// none and works; a failed SetData must throw before it touches the stored bytes.
TEST(PackModel, XboxP8WithoutLevelCountThrowsAndKeepsItsData) {
  CTpkTexture texture;
  texture.FmtFormatXBOX = 11;
  texture.FmtFormat = codes::kFormatP8;
  texture.SetData(ByteArray{1, 2}, true);
  EXPECT_THROW(texture.SetData(ByteArray{3, 4}, false), SwizzleError);
  EXPECT_THROW(texture.GetData(false), SwizzleError);
  EXPECT_EQ(texture.GetData(true), (ByteArray{1, 2}));
}

TEST(PackModel, RemoveDecompDataKeepsTheOtherArrays) {
  CTpkTexture texture;
  texture.SetData(ByteArray{1}, true);
  texture.SetPalette(ByteArray{2});
  texture.SetCmpData(ByteArray{3});
  texture.SetAffixData(ByteArray{4});
  // Set by hand so that the check below sees RemoveDecompData clear it.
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
