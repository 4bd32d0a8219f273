/*
 * Checks BMP files made from textures byte by byte: header fields, colour table, row order and
 * padding, and the errors for textures that cannot be written. Most tests build a texture in
 * memory, pass it to MakeBmp and read the result back at fixed offsets. The last two go through
 * ExportBMP and a scratch folder, to see what happens to a file that already exists.
 */
#include "texture/bmp_export.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/file_io.h"
#include "conversion_test_util.h"
#include "temp_folder.h"
#include "texture/conversion_error.h"

namespace quillet {
namespace {

using test_support::AllZero;
using test_support::MakeTexture;
using test_support::Pattern;
using test_support::Slice;
using test_support::TextureParams;
using test_support::U16At;
using test_support::U32At;

TEST(BmpExport, PaletteTextureOf4By2) {
  const ByteArray palette = test_support::TestPalette();
  const ByteArray file =
      MakeBmp(MakeTexture({codes::kFormatP8, 4, 2, 4}, ByteArray{0, 1, 2, 3, 4, 5, 6, 7}, palette));
  // 14 bytes of file header, 40 of info header, 1024 of colour table and 8 of pixels.
  ASSERT_EQ(file.size(), 1086u);
  EXPECT_EQ(Slice(file, 0, 2), (ByteArray{'B', 'M'}));
  const std::tuple<std::size_t, int, std::uint32_t> fields[] = {
      {2, 4, 1086}, {6, 4, 0},  {10, 4, 1078}, {14, 4, 40},   {18, 4, 4},    {22, 4, 2},   {26, 2, 1},
      {28, 2, 8},   {30, 4, 0}, {34, 4, 4},    {38, 4, 3780}, {42, 4, 3780}, {46, 4, 256}, {50, 4, 0}};
  for (const auto& [offset, width, value] : fields) {
    // The plane count at 26 and the bits per pixel at 28 are 16-bit fields; reading four bytes at
    // 26 would take in both.
    EXPECT_EQ(width == 2 ? U16At(file, offset) : U32At(file, offset), value) << "offset " << offset;
  }
  EXPECT_EQ(Slice(file, 54, 1024), palette);
  // The second row of indexes comes first, as BMP rows run from the bottom up.
  EXPECT_EQ(Slice(file, 1078, 8), (ByteArray{4, 5, 6, 7, 0, 1, 2, 3}));
}

TEST(BmpExport, ArgbTextureOf2By2) {
  const ByteArray pixels = Pattern(16);
  const ByteArray file = MakeBmp(MakeTexture({codes::kFormatA8R8G8B8, 2, 2, 8}, pixels));
  // No colour table at 32 bits: the 16 pixel bytes follow the 54 header bytes directly.
  ASSERT_EQ(file.size(), 70u);
  EXPECT_EQ(U32At(file, 2), 70u);
  EXPECT_EQ(U32At(file, 10), 54u);
  EXPECT_EQ(U16At(file, 28), 32u);
  // The pitch of 8 handed to MakeTexture, not the 16 bytes of pixels.
  EXPECT_EQ(U32At(file, 34), 8u);
  EXPECT_EQ(U32At(file, 46), 16777216u);
  EXPECT_EQ(Slice(file, 54, 8), Slice(pixels, 8, 8));  // second row first
  EXPECT_EQ(Slice(file, 62, 8), Slice(pixels, 0, 8));
}

// One row per texture: which bytes land where, rows bottom-up and padded.
struct RowCase {
  const char* name;
  TextureParams params;
  // May hold more than the file shows, such as smaller levels or a spare byte.
  ByteArray rowOrder;  // the texture's pixel data in row order
  ByteArray rows;      // the file from the pixel rows on
  // Found by GoogleTest through the argument type, so a failing case prints its name and not its
  // raw bytes.
  friend void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }
};

class BmpRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(BmpRows, RowsBottomUpEachPaddedToFourBytes) {
  const RowCase& c = GetParam();
  const bool hasPalette = c.params.format == codes::kFormatP8;
  const ByteArray file =
      MakeBmp(MakeTexture(c.params, c.rowOrder, hasPalette ? test_support::TestPalette() : ByteArray{}));
  // The palette's 1024 bytes move the pixels from 54 to 1078.
  const std::size_t offBits = hasPalette ? 1078 : 54;
  ASSERT_EQ(file.size(), offBits + c.rows.size());
  EXPECT_EQ(U32At(file, 2), file.size());
  EXPECT_EQ(Slice(file, offBits, c.rows.size()), c.rows);
}

// Rows of two indexes gain two zeros and a row of five gains three, to reach 4 and 8 bytes. The 11
// bytes of the full chain are 8 + 2 + 1, of which the first 8 are written. ArgbOneRow supplies
// five bytes for a four-byte pixel, and the fifth is dropped. With no height, the file ends after
// the colour table.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmpRows,
    ::testing::Values(
        RowCase{"PaletteRowsOfTwo", {codes::kFormatP8, 2, 2, 2}, {1, 2, 3, 4}, {3, 4, 0, 0, 1, 2, 0, 0}},
        RowCase{"PaletteRowsOfFive", {codes::kFormatP8, 5, 1, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 0, 0}},
        // A full chain (4 x 2, 2 x 1, 1 x 1): only the top level is written.
        RowCase{"FullChainIgnored",
                {codes::kFormatP8, 4, 2, 4},
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                {5, 6, 7, 8, 1, 2, 3, 4}},
        // Held swizzled, written in row order.
        RowCase{"XboxPaletteInRowOrder",
                {codes::kFormatP8, 4, 4, 4, 0, true},
                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                {12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3}},
        RowCase{"ArgbOneRow", {codes::kFormatA8R8G8B8, 1, 1, 4}, {9, 8, 7, 6, 5}, {9, 8, 7, 6}},
        RowCase{"ZeroHeight", {codes::kFormatP8, 4, 0, 4}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BmpExport, SizeImageIsThePitchAsHeld) {
  const ByteArray file =
      MakeBmp(MakeTexture({codes::kFormatP8, 256, 256, 256}, Pattern(65536), test_support::TestPalette()));
  // The image holds 65536 bytes, but the field repeats the texture's pitch of 256.
  EXPECT_EQ(U32At(file, 34), 256u);
}

TEST(BmpExport, ColourTableIsAlways256Entries) {
  // No palette, one of two entries, and one six bytes too long, which is cut at 1024.
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {8, 8}, {1030, 1024}};  // palette, bytes kept
  for (const auto& [paletteLength, kept] : cases) {
    const ByteArray palette = Pattern(paletteLength, 5);
    const ByteArray file = MakeBmp(MakeTexture({codes::kFormatP8, 4, 1, 4}, ByteArray{1, 2, 3, 4}, palette));
    // The size is the same in all three cases, so the pixels stay at 1078 however short the
    // palette is.
    ASSERT_EQ(file.size(), 1078u + 4u) << paletteLength;
    EXPECT_EQ(U32At(file, 10), 1078u);
    EXPECT_EQ(Slice(file, 54, kept), Slice(palette, 0, kept));
    EXPECT_TRUE(AllZero(ByteSpan(file).subspan(54 + kept, 1024 - kept)));
    EXPECT_EQ(Slice(file, 1078, 4), (ByteArray{1, 2, 3, 4}));
  }
}

TEST(BmpExport, FailuresAreConversionErrors) {
  // The first two cases are one byte short of the 8 and 16 they need. The wrong formats and
  // negative sizes come with as many bytes as their size calls for, so a shortage cannot be what
  // is reported.
  const std::tuple<TextureParams, std::size_t, ConversionFailure> cases[] = {
      {{codes::kFormatP8, 4, 2}, 7, ConversionFailure::kBmpDataShort},
      {{codes::kFormatA8R8G8B8, 2, 2}, 15, ConversionFailure::kBmpDataShort},
      {{codes::kFormatX8R8G8B8, 2, 2}, 16, ConversionFailure::kBmpWrongFormat},
      {{codes::kFormatDxt1, 4, 4}, 8, ConversionFailure::kBmpWrongFormat},
      {{codes::kFormatP8, -4, 2}, 8, ConversionFailure::kNegativeSize},
      {{codes::kFormatP8, 4, -2}, 8, ConversionFailure::kNegativeSize},
      {{codes::kFormatP8, 0, 0, 0, 0, true}, 0, ConversionFailure::kNoLevelCount},  // Xbox: no row order
  };
  for (const auto& [params, length, failure] : cases) {
    try {
      (void)MakeBmp(MakeTexture(params, Pattern(length)));
      // Without this, a case that throws nothing would pass unnoticed.
      ADD_FAILURE() << "no error for " << params.format << ", " << params.width << " x " << params.height;
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Failure(), failure);
    }
  }
}

TEST(BmpExport, ReplacesALongerFileWhole) {
  test_support::TempFolder folder;
  const auto path = folder / "out.bmp";
  // Far longer than the 70 bytes of the new file, so any tail left behind would show in the
  // comparison.
  WriteOutputFile(path, ByteArray(5000, 0xAB));
  const CTpkTexture texture = MakeTexture({codes::kFormatA8R8G8B8, 2, 2, 8}, Pattern(16));
  ExportBMP(path, texture);
  EXPECT_EQ(ReadFileBytes(path), MakeBmp(texture));
}

TEST(BmpExport, RefusalLeavesTheOldFile) {
  test_support::TempFolder folder;
  const auto path = folder / "out.bmp";
  const ByteArray old(300, 0xAB);
  WriteOutputFile(path, old);
  // One byte short of the 16 that 4 x 4 indexes need, so the conversion fails.
  EXPECT_THROW(ExportBMP(path, MakeTexture({codes::kFormatP8, 4, 4, 4}, Pattern(15))), ConversionError);
  // Would fail if the export emptied or opened the file for writing before the conversion had
  // succeeded.
  EXPECT_EQ(ReadFileBytes(path), old);
}

}  // namespace
}  // namespace quillet
