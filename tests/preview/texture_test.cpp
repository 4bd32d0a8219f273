// Device textures: their levels, and how SetData and GetData walk them.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "pack/pack_codes.h"
#include "preview/d3d_error.h"
#include "preview/d3d_texture.h"
#include "preview_test_util.h"

namespace quillet::preview {
namespace {

using test_support::FramelessWindow;
using test_support::MakeRoot;

// Bytes 1, 2, 3, ... (wrapping at 256), so that every byte tells where it came from.
ByteArray Counting(std::size_t count) {
  // The counter takes the type of its start value, so it wraps by itself: index 254 holds 255,
  // index 255 holds 0 and index 256 holds 1 again.
  ByteArray bytes(count);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
  return bytes;
}

ByteArray Concat(std::initializer_list<ByteArray> parts) {
  ByteArray all;
  for (const ByteArray& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class DeviceTexture : public ::testing::Test {
 protected:
  // Init gives the texture its root and has to come before Create, which throws on a texture
  // without one.
  D3DTexture Make(int width, int height, int levels, D3DFormat format) {
    D3DTexture texture;
    texture.Init(root_);
    texture.Create(width, height, levels, format);
    return texture;
  }
  // The root is made from the window, so the window is declared first. Members are built in this
  // order and destroyed in reverse, so the window outlives the fixture's hold on the root.
  std::unique_ptr<QWidget> host_ = FramelessWindow(16, 16);
  std::shared_ptr<D3DRoot> root_ = MakeRoot(*host_);
};

struct LevelCase {
  const char* name;
  int width, height, levels;
  D3DFormat format;
  std::vector<std::int64_t> levelBytes;
};

class LevelSizes : public DeviceTexture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelSizes, AreWholeBlocksOrWholePixels) {
  const LevelCase& c = GetParam();
  const D3DTexture texture = Make(c.width, c.height, c.levels, c.format);
  std::vector<std::int64_t> sizes;
  for (const Surface& level : texture.Texture()) sizes.push_back(level.Size());
  EXPECT_EQ(sizes, c.levelBytes);
  // MipLevels gives back the count that was asked for, so a full chain reports 0 although the loop
  // above found several levels.
  EXPECT_EQ(texture.MipLevels(), c.levels);
  EXPECT_EQ(texture.Format(), c.format);
}

// Block formats round each side up to whole blocks of four pixels: 6x6 in DXT1 is 2x2 blocks of 8
// bytes, 32 in all, and its 3x3 and 1x1 levels still take one block each. The other formats count
// pixels, so 3x2 takes 3 * 2 * 4 = 24 bytes.
INSTANTIATE_TEST_SUITE_P(
    Formats, LevelSizes,
    ::testing::Values(LevelCase{"Argb4x4FullChain", 4, 4, 0, kFormatA8R8G8B8, {64, 16, 4}},
                      LevelCase{"Xrgb3x2TwoLevels", 3, 2, 2, kFormatX8R8G8B8, {24, 4}},
                      LevelCase{"Dxt1Of6x6FullChain", 6, 6, 0, codes::kFormatDxt1, {32, 8, 8}},
                      LevelCase{"Dxt5Of8x4", 8, 4, 0, codes::kFormatDxt5, {32, 16, 16, 16}},
                      LevelCase{"Dxt2OneLevel", 16, 8, 1, codes::kFormatDxt2, {128}},
                      LevelCase{"Dxt4Of1x1", 1, 1, 1, codes::kFormatDxt4, {16}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTexture, SetDataOnOneLevelCopiesExactlyTheLevelAndIgnoresTheRest) {
  D3DTexture texture = Make(2, 2, 1, kFormatA8R8G8B8);
  const ByteArray data = Counting(20);
  texture.SetData(data);
  const ByteArray stored = texture.GetData();
  EXPECT_EQ(stored, ByteArray(data.begin(), data.begin() + 16));
}

TEST_F(DeviceTexture, SetDataWithFewerBytesFillsTheRestOfTheLevelWithZeros) {
  D3DTexture texture = Make(2, 2, 1, kFormatA8R8G8B8);
  // This fill leaves no zero byte in the level, so old bytes that survived the shorter write would
  // show.
  texture.SetData(Counting(16));
  texture.SetData(Counting(6));
  EXPECT_EQ(texture.GetData(), Concat({Counting(6), ByteArray(10, 0)}));
  texture.SetData({});
  EXPECT_EQ(texture.GetData(), ByteArray(16, 0));
}

// The 84 bytes would cover all three levels, yet with a level count of 0 only the first 64 are
// used and the second level stays zero. The next test passes the same data with an explicit count
// of 3 and fills the whole chain.
TEST_F(DeviceTexture, FullChainIsFilledAndReadAtItsTopLevelOnly) {
  D3DTexture texture = Make(4, 4, 0, kFormatA8R8G8B8);
  texture.SetData(Counting(64 + 16 + 4));
  EXPECT_EQ(texture.GetData(), Counting(64));
  const auto second = texture.Texture()[1].Bytes();
  EXPECT_TRUE(std::all_of(second.begin(), second.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(DeviceTexture, SeveralLevelsAreFilledAndReadOneAfterAnother) {
  D3DTexture texture = Make(4, 4, 3, kFormatA8R8G8B8);
  const ByteArray data = Counting(64 + 16 + 4);
  texture.SetData(data);
  EXPECT_EQ(texture.GetData(), data);
  // The third level starts after 64 + 16 = 80 bytes, so its first byte has the value 81.
  EXPECT_EQ(texture.Texture()[2].Bytes()[0], data[80]);
}

TEST_F(DeviceTexture, SeveralLevelsWithFewerBytesLeaveTheLaterLevelsZero) {
  D3DTexture texture = Make(4, 4, 3, kFormatA8R8G8B8);
  texture.SetData(Counting(70));
  EXPECT_EQ(texture.GetData(), Concat({Counting(70), ByteArray(14, 0)}));
}

struct OverflowCase {
  const char* name;
  int width, height, levels;
  D3DFormat format;
  std::size_t expected;  // bytes GetData returns: whole levels within twice the top level
};

class GetDataLimit : public DeviceTexture, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(GetDataLimit, HoldsOnlyWholeLevelsWithinTwiceTheTopLevel) {
  const OverflowCase& c = GetParam();
  D3DTexture texture = Make(c.width, c.height, c.levels, c.format);
  // 1000 bytes are more than the chain of any case holds, so a short result comes from the limit
  // in GetData and not from missing input.
  const ByteArray data = Counting(1000);
  texture.SetData(data);
  EXPECT_EQ(texture.GetData(),
            ByteArray(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(c.expected)));
}

// A level that would pass the limit is left out whole. DXT1 at 4x4 allows 2 * 8 = 16 bytes, so the
// third level is dropped; DXT5 at 8x8 allows 128, so all 112 bytes come back.
INSTANTIATE_TEST_SUITE_P(
    SmallBlockTextures, GetDataLimit,
    ::testing::Values(OverflowCase{"Dxt1Of4x4ThreeLevels", 4, 4, 3, codes::kFormatDxt1, 16},  // 8 + 8 + 8
                      OverflowCase{"Dxt5Of4x4ThreeLevels", 4, 4, 3, codes::kFormatDxt5, 32},  // 16 + 16 + 16
                      OverflowCase{"Dxt5Of8x8FourLevels", 8, 8, 4, codes::kFormatDxt5,
                                   112},  // 64 + 16 + 16 + 16
                      OverflowCase{"Dxt1Of8x4FourLevels", 8, 4, 4, codes::kFormatDxt1, 32},  // 16 + 8 + 8 + 8
                      OverflowCase{"ArgbOf2x1TwoLevels", 2, 1, 2, kFormatA8R8G8B8, 12}),     // 8 + 4
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  int width, height, levels;
  D3DFormat format;
  D3DFailure failure;
};

class CreateRefusal : public DeviceTexture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CreateRefusal, NamesTheFailureAndKeepsTheOldLevels) {
  const RefusalCase& c = GetParam();
  D3DTexture texture = Make(2, 2, 1, kFormatA8R8G8B8);
  texture.SetData(Counting(16));
  try {
    texture.Create(c.width, c.height, c.levels, c.format);
    FAIL() << "no error";
  } catch (const D3DError& error) {
    EXPECT_EQ(error.Failure(), c.failure);
  }
  EXPECT_EQ(texture.GetData(), Counting(16));
}

// A 4x4 chain has the levels 4x4, 2x2 and 1x1, so asking for 4 is one too many.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CreateRefusal,
    ::testing::Values(
        RefusalCase{"ZeroWidth", 0, 4, 0, kFormatA8R8G8B8, D3DFailure::kInvalidSize},
        RefusalCase{"NegativeHeight", 4, -2, 0, kFormatA8R8G8B8, D3DFailure::kInvalidSize},
        RefusalCase{"WiderThanTheDevice", 4097, 4, 0, codes::kFormatDxt1, D3DFailure::kTooLarge},
        RefusalCase{"PaletteIndexes", 4, 4, 0, codes::kFormatP8, D3DFailure::kUnsupportedFormat},
        RefusalCase{"DepthFormat", 4, 4, 0, kFormatD16, D3DFailure::kUnsupportedFormat},
        RefusalCase{"UnknownCode", 4, 4, 0, 12345, D3DFailure::kUnsupportedFormat},
        RefusalCase{"MoreLevelsThanTheChain", 4, 4, 4, kFormatA8R8G8B8, D3DFailure::kTooManyLevels}),
    [](const auto& info) { return std::string(info.param.name); });

// The refused Create leaves the texture without levels, so SetData and GetData must throw as well.
// The fixture is not used because nothing here may call Init.
TEST(DeviceTextureUse, BeforeInitOrCreateIsRefused) {
  D3DTexture texture;
  EXPECT_THROW(texture.Create(4, 4, 0, kFormatA8R8G8B8), D3DError);
  EXPECT_THROW(texture.SetData(ByteArray(64)), D3DError);
  EXPECT_THROW(texture.GetData(), D3DError);
}

}  // namespace
}  // namespace quillet::preview
