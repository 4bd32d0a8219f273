/*
 * Checks the text that stands for a pack's textures in a list, and the status and platform labels
 * beside it. Rows are built either for a whole file or for one texture with a chosen index, and
 * compared as exact strings, so padding and cut-off digits count. Filling the list also writes to
 * the file: it marks textures whose format has no name.
 */
#include <gtest/gtest.h>

#include "commands/texts/texture_list_text.h"
#include "english_text.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

TEST(TextureListText, NumbersAndKeys) {
  CTpkFile file;
  for (int i = 0; i < 12; ++i) file.AddTexture(i);
  const auto rows = FillTextureList(file);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0].number, "  1");
  EXPECT_EQ(rows[0].key, "H0");
  EXPECT_EQ(rows[9].key, "H9");
  EXPECT_EQ(rows[10].key, "HA");
  EXPECT_EQ(rows[11].number, " 12");
  EXPECT_EQ(rows[11].key, "HB");
  // The index argument alone sets both texts. The number is index + 1 cut to its last three
  // digits, so 999 gives 1000 and shows "000"; the key is the index itself in hex, unpadded.
  EXPECT_EQ(MakeTextureListRow(file.GetTexture(0), 999).number, "000");
  EXPECT_EQ(MakeTextureListRow(file.GetTexture(0), 4095).key, "HFFF");
}

TEST(TextureListText, HashWidthHeightAndName) {
  CTpkTexture texture;
  texture.TexName = "Caf\xC3\xA9";
  struct Case {
    std::int32_t hash;
    std::int16_t side;
    const char* hashText;
    const char* sideText;
  };
  // Sizes are padded to four characters and longer ones keep the last four, so 12345 shows "2345"
  // and -32768 loses its sign. A negative hash shows its 32 bits unsigned.
  for (const Case& c : {Case{255, 64, "000000FF", "  64"}, Case{-1, 128, "FFFFFFFF", " 128"},
                        Case{0x7ABCDEF0, 1024, "7ABCDEF0", "1024"}, Case{0, -5, "00000000", "  -5"},
                        Case{0, 12345, "00000000", "2345"}, Case{0, -32768, "00000000", "2768"}}) {
    texture.Hash = c.hash;
    texture.TexWidth = c.side;
    texture.TexHeight = c.side;
    const TextureListRow row = MakeTextureListRow(texture, 0);
    EXPECT_EQ(row.hash, c.hashText);
    EXPECT_EQ(row.width, c.sideText);
    EXPECT_EQ(row.height, c.sideText);
    EXPECT_EQ(row.name, "Caf\xC3\xA9");
  }
}

TEST(TextureListText, FormatNames) {
  struct Case {
    std::int32_t format;
    std::int32_t alpha;
    const char* name;
  };
  // Alpha matters for DXT1 only, and there only the value 1 adds "(A)"; 2 does not.
  for (const Case& c : {Case{21, 0, "A8R8G8B8"}, Case{22, 1, "X8R8G8B8"}, Case{41, 1, "P8"},
                        Case{codes::kFormatDxt1, 0, "DXT1"}, Case{codes::kFormatDxt1, 1, "DXT1 (A)"},
                        Case{codes::kFormatDxt1, 2, "DXT1"}, Case{codes::kFormatDxt2, 1, "DXT2"},
                        Case{codes::kFormatDxt3, 0, "DXT3"}, Case{codes::kFormatDxt4, 0, "DXT4"},
                        Case{codes::kFormatDxt5, 1, "DXT5"}, Case{0, 0, "Unknown"},
                        Case{codes::FourCc('D', 'X', 'T', '6'), 0, "Unknown"}}) {
    EXPECT_EQ(FormatDisplayName(c.format, c.alpha), c.name) << c.format;
  }
}

TEST(TextureListText, ListFillMarksUnknownFormats) {
  CTpkFile file;
  file.AddTexture(1).FmtFormat = 0;
  file.AddTexture(2).FmtFormat = 21;
  const auto rows = FillTextureList(file);
  EXPECT_EQ(rows[0].format, "Unknown");
  EXPECT_TRUE(file.GetTexture(0).FmtFormatUnknown);
  EXPECT_FALSE(file.GetTexture(1).FmtFormatUnknown);
  file.GetTexture(0).FmtFormat = 21;
  // The second fill sees a known format, yet the mark from the first one stays.
  FillTextureList(file);
  EXPECT_TRUE(file.GetTexture(0).FmtFormatUnknown);  // never set back
}

TEST(TextureListText, StatusTextAndPlatformLabels) {
  CTpkFile file;
  file.FileInfo.Platform = 4;
  for (int i = 0; i < 3; ++i) file.AddTexture(i);
  EXPECT_EQ(PackStatusText(file), "Textures: 3   Platform: PC (NFSU)");
  EXPECT_EQ(PlatformLabel(3), "XBOX (NFSU)");
  EXPECT_EQ(PlatformLabel(5), "PC (NFS U2/MW)");
  // A platform without a label gives empty text.
  EXPECT_EQ(PlatformLabel(6), "");
}

}  // namespace
}  // namespace quillet
