// Which bytes of the values of unknown meaning a pack confirms to follow the
// size, and the sizes a texture may take: one row per rule.
#include "pack/size_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pack/pack_codes.h"
#include "pack/texture_resize.h"

namespace quillet {
namespace {

struct Shape {
  std::int16_t width;
  std::int16_t height;
  std::int32_t texF3;  // byte 0 of it is what the row looks at
};

// A pack of A8R8G8B8 textures of one level each.
std::unique_ptr<CTpkFile> PackOf(const std::vector<Shape>& shapes, std::int32_t platform = 4) {
  auto pack = std::make_unique<CTpkFile>();
  pack->FileInfo.Platform = platform;
  for (const Shape& shape : shapes) {
    CTpkTexture& texture = pack->AddTexture(0);
    texture.FmtFormat = codes::kFormatA8R8G8B8;
    texture.TexWidth = shape.width;
    texture.TexHeight = shape.height;
    texture.TexLength = 4 * shape.width * shape.height;
    texture.TexF3 = shape.texF3;
  }
  return pack;
}

TEST(SizeBytes, ArePositionsThatMostTexturesConfirm) {
  using F = SizeFact;
  struct Case {
    const char* name;
    std::vector<Shape> shapes;
    std::vector<SizeFact> facts;  // of TexF3 byte 0; empty: not confirmed
  };
  const Case cases[] = {
      {"all of them", {{8, 4, 3}, {16, 4, 4}, {32, 2, 5}}, {F::kLog2Width}},
      {"more than half", {{8, 4, 3}, {16, 4, 4}, {32, 2, 5}, {64, 2, 9}, {4, 4, 0}}, {F::kLog2Width}},
      {"exactly half", {{8, 4, 3}, {16, 4, 4}, {32, 2, 5}, {64, 2, 9}, {4, 4, 0}, {8, 8, 0}}, {}},
      {"fewer than three", {{8, 4, 3}, {16, 4, 4}, {32, 2, 9}}, {}},
      {"one value throughout", {{8, 8, 3}, {8, 4, 3}, {8, 2, 3}, {8, 1, 3}}, {}},
      {"the height", {{4, 8, 3}, {4, 16, 4}, {2, 32, 5}}, {F::kLog2Height}},
      {"one level in all, one value throughout", {{8, 4, 1}, {16, 4, 1}, {32, 2, 1}, {64, 2, 1}}, {}},
      {"squares: width or height", {{8, 8, 3}, {16, 16, 4}, {32, 32, 5}}, {F::kLog2Width, F::kLog2Height}},
      {"the width, which more textures confirm", {{8, 8, 3}, {16, 4, 4}, {32, 32, 5}, {64, 2, 6}},
       {F::kLog2Width}},
      {"sides that are no power of two", {{12, 12, 3}, {24, 24, 4}, {48, 48, 5}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<SizeByte> found = FindSizeBytes(*PackOf(c.shapes));
    std::vector<SizeFact> facts;
    for (const SizeByte& size : found) {
      if (size.value->name == "TexF3" && size.byte == 0) facts = size.facts;
    }
    EXPECT_EQ(facts, c.facts);
  }
}

// The level count is what the data hold: a full chain, or one level.
TEST(SizeBytes, TheLevelCountIsWhatTheDataHold) {
  auto pack = PackOf({{8, 8, 4}, {16, 4, 1}, {32, 32, 6}});
  pack->GetTexture(0).TexLength = 4 * (64 + 16 + 4 + 1);
  pack->GetTexture(2).TexLength = 4 * (1024 + 256 + 64 + 16 + 4 + 1) + 3;  // and a few bytes more
  const std::vector<SizeByte> found = FindSizeBytes(*pack);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].facts, std::vector<SizeFact>{SizeFact::kLevelCount});
  EXPECT_EQ(found[0].OffsetIn(4), 76);
}

// A texture takes the new value where its own byte followed the pack's rule,
// and keeps it where it did not, or where the rule cannot tell which fact the
// byte follows and the new size does not either.
TEST(SizeBytes, FollowTheNewSizeWhereTheTextureFollowedThem) {
  const auto squares = PackOf({{8, 8, 3}, {16, 16, 4}, {32, 32, 5}, {64, 64, 0x77}});
  const std::vector<SizeByte> bytes = FindSizeBytes(*squares);
  ASSERT_EQ(bytes.size(), 1u);
  struct Case {
    std::int32_t texture;
    std::int16_t width, height;
    std::int32_t value;  // of TexF3 afterwards
    bool set;
  };
  const Case cases[] = {{0, 128, 128, 7, true}, {0, 128, 64, 3, false}, {3, 128, 128, 0x77, false}};
  for (const Case& c : cases) {
    const CTpkTexture& before = squares->GetTexture(c.texture);
    CTpkTexture after = before;
    after.TexWidth = c.width;
    after.TexHeight = c.height;
    after.TexF3 = before.TexF3 | 0x1200;  // the other bytes stay
    const SizeBytesFollowed followed = FollowSize(bytes, before, after);
    EXPECT_EQ(after.TexF3, c.value | 0x1200) << c.texture << " " << c.width << "x" << c.height;
    EXPECT_EQ(followed.set.size(), c.set ? 1u : 0u);
    EXPECT_EQ(followed.kept.size(), c.set ? 0u : 1u);
  }
}

// The Xbox format record has no FmtNull values: they are never looked at.
TEST(SizeBytes, OfXboxPacksLeaveOutValuesTheirRecordsDoNotHold) {
  auto pack = PackOf({{8, 4, 0}, {16, 4, 0}, {32, 2, 0}}, codes::kPlatformXbox);
  for (std::int32_t i = 0; i < 3; ++i) {
    CTpkTexture& texture = pack->GetTexture(i);
    texture.FmtNull1 = 3 + i;
    texture.FmtD1 = 3 + i;
  }
  const std::vector<SizeByte> found = FindSizeBytes(*pack);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].value->name, "FmtD1");
  EXPECT_EQ(found[0].OffsetIn(codes::kPlatformXbox), 4);
}

TEST(NewSizes, ArePowersOfTwoUpTo4096AndForDxtFrom4) {
  struct Case {
    std::int32_t format;
    TextureSize size;
    bool allowed;
  };
  const Case cases[] = {
      {codes::kFormatP8, {1, 1}, true},          {codes::kFormatP8, {4096, 2}, true},
      {codes::kFormatP8, {8192, 2}, false},      {codes::kFormatP8, {3, 4}, false},
      {codes::kFormatDxt1, {4, 4096}, true},     {codes::kFormatDxt5, {2, 8}, false},
      {codes::kFormatA8R8G8B8, {0, 8}, false},   {codes::kFormatX8R8G8B8, {-8, 8}, false},
      {12345, {8, 8}, false},  // a format Quillet does not know
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayTakeSize(c.format, c.size), c.allowed) << c.size.width << " x " << c.size.height;
  }
}

}  // namespace
}  // namespace quillet
