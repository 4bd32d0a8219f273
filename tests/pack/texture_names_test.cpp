// Texture names: what the 24-byte field holds, and the hash of a name.
#include "pack/texture_names.h"

#include <gtest/gtest.h>

#include "pack_builder.h"
#include "pack_test_util.h"

namespace quillet {
namespace {

// Worked out by hand: 0xFFFFFFFF x 33 = -33 (mod 2^32) = 0xFFFFFFDF; + 65 =
// 0x20; 0x20 x 33 + 66 = 0x462.
TEST(NameHash, StartsFromAllOnesAndTakesEachStoredByte) {
  EXPECT_EQ(NameHash(""), 0xFFFFFFFFu);
  EXPECT_EQ(NameHash("A"), 0x00000020u);
  EXPECT_EQ(NameHash("AB"), 0x00000462u);
  // The byte the field stores: "é" is one byte, 0xE9, not its two UTF-8 bytes.
  EXPECT_EQ(NameHash("\xC3\xA9"), 0xFFFFFFDFu + 0xE9u);
}

TEST(TextureName, HoldsAtMost23BytesOfWindows1252) {
  const struct {
    const char* name;
    std::string text;
    std::optional<NameRefusal> refusal;
  } cases[] = {
      {"23 bytes", std::string(23, 'N'), std::nullopt},
      {"24 bytes", std::string(24, 'N'), NameRefusal::kTooLong},
      {"23 characters of one byte each, some not ASCII",
       std::string(20, 'N') + "\xC3\xA9\xE2\x82\xAC\xC3\xBC", std::nullopt},  // é € ü
      {"empty", "", NameRefusal::kEmpty},
      {"outside the code page", "CAR_\xE6\x97\xA5", NameRefusal::kNotWindows1252},  // a CJK character
      {"not UTF-8", "CAR_\xFF", NameRefusal::kNotWindows1252},
      {"a zero byte", std::string("CAR\0X", 5), NameRefusal::kNotWindows1252},
      {"a tab", "CAR\tSKIN", NameRefusal::kControlCharacter},
      {"a line break", "CAR\n", NameRefusal::kControlCharacter},
      {"a C1 control", "CAR\xC2\x81", NameRefusal::kControlCharacter},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckTextureName(c.text), c.refusal) << c.name;
}

TEST(NameHash, APackConfirmsItWhenMostOfItsTexturesCarryIt) {
  const auto packWith = [](int byName, int other) {
    test_support::PackLayout layout;
    for (int i = 0; i < byName + other; ++i) {
      const std::string name = "TEX_" + std::to_string(i);
      layout.textures.push_back(test_support::MakeTexture(name, i < byName ? NameHash(name) : 0x1000u + i,
                                                          test_support::PixelFormat::kA8R8G8B8, 4, 4));
    }
    return test_support::Load(test_support::PackBytes(layout));
  };
  EXPECT_TRUE(PackConfirmsNameHash(*packWith(3, 0)));
  EXPECT_TRUE(PackConfirmsNameHash(*packWith(3, 2)));   // a few renamed ones
  EXPECT_FALSE(PackConfirmsNameHash(*packWith(2, 2)));  // half is not most
  EXPECT_FALSE(PackConfirmsNameHash(*packWith(0, 4)));
}

}  // namespace
}  // namespace quillet
