#include "texture/dds_export.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>

#include "common/file_io.h"
#include "conversion_test_util.h"
#include "temp_folder.h"
#include "texture/conversion_error.h"
#include "texture/dds_format.h"

namespace quillet {
namespace {

using test_support::AllZero;
using test_support::MakeTexture;
using test_support::Pattern;
using test_support::Slice;
using test_support::TextureParams;
using test_support::U32At;

constexpr std::uint32_t kDxt1Code = 0x31545844;  // "DXT1"

// Full chains, counted by hand: 256 x 256 DXT1 has 9 levels of
// 64x64, 32x32, 16x16, 8x8, 4x4, 2x2 blocks and three levels of one block.
static_assert(codes::ChainBytes(*codes::FindPixelFormat(codes::kFormatDxt1), 256, 256, 9) ==
              (4096 + 1024 + 256 + 64 + 16 + 4 + 1 + 1 + 1) * 8);
static_assert(codes::ChainBytes(*codes::FindPixelFormat(codes::kFormatDxt5), 8, 2, 4) == 5 * 16);
static_assert(codes::ChainBytes(*codes::FindPixelFormat(codes::kFormatA8R8G8B8), 64, 64, 7) == 5461 * 4);
static_assert(codes::ChainBytes(*codes::FindPixelFormat(codes::kFormatP8), 16, 8, 5) == 128 + 32 + 8 + 2 + 1);

TEST(DdsExport, Dxt1HeaderAndPaddingOf256By256) {
  const ByteArray pixels = Pattern(43704);
  const CTpkTexture texture = MakeTexture({codes::kFormatDxt1, 256, 256, 32768}, pixels);
  const DdsFile dds = MakeDds(texture);
  const ByteArray& file = dds.bytes;

  // 43704 bytes are exactly the chain of 9 levels; with the 2 x 32768 - 43704
  // = 21832 padding bytes the surface is 65536 bytes, more than the chain, so
  // nothing is added for the levels: 128 + 43704 + 21832 bytes in all.
  ASSERT_EQ(file.size(), 128u + 43704u + 21832u);
  EXPECT_FALSE(dds.unknownFormat);
  EXPECT_EQ(Slice(file, 0, 4), (ByteArray{'D', 'D', 'S', ' '}));
  const std::pair<std::size_t, std::uint32_t> fields[] = {
      {4, 124}, {8, 0x00021007},   {12, 256},       {16, 256}, {20, 0},  {24, 0}, {28, 9},
      {76, 32}, {80, 0x4},         {84, kDxt1Code}, {88, 0},   {92, 0},  {96, 0}, {100, 0},
      {104, 0}, {108, 0x00401008}, {112, 0},        {116, 0},  {120, 0}, {124, 0}};
  for (const auto& [offset, value] : fields) EXPECT_EQ(U32At(file, offset), value) << "offset " << offset;
  EXPECT_TRUE(AllZero(ByteSpan(file).subspan(32, 44)));
  EXPECT_EQ(Slice(file, 128, 43704), pixels);
  EXPECT_TRUE(AllZero(ByteSpan(file).subspan(128 + 43704)));
}

// One row per texture: the surface after the header is the pixel data, the
// padding of the export rule, then zeros up to the full chain of levels.
struct SurfaceCase {
  const char* name;
  TextureParams params;
  std::size_t dataLength;
  std::size_t padding;     // 2 x pitch - length, when positive
  std::size_t completion;  // zeros up to the full chain
  friend void PrintTo(const SurfaceCase& c, std::ostream* out) { *out << c.name; }
};

class DdsSurface : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(DdsSurface, DataPaddingAndChainCompletion) {
  const SurfaceCase& c = GetParam();
  const ByteArray pixels = Pattern(c.dataLength);
  const ByteArray file = MakeDds(MakeTexture(c.params, pixels)).bytes;
  ASSERT_EQ(file.size(), 128 + c.dataLength + c.padding + c.completion);
  EXPECT_EQ(Slice(file, 128, c.dataLength), pixels);
  EXPECT_TRUE(AllZero(ByteSpan(file).subspan(128 + c.dataLength)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DdsSurface,
    ::testing::Values(
        // Top level only: 32768 padding bytes already exceed the 43704-byte chain.
        SurfaceCase{"Dxt1TopLevelOnly", {codes::kFormatDxt1, 256, 256, 32768}, 32768, 32768, 0},
        // Row pitch 256: the padding rule gives nothing; the chain of 7 levels is
        // 5461 pixels = 21844 bytes, so 5460 zero bytes follow the top level.
        SurfaceCase{"A8R8G8B8TopLevelOnly", {codes::kFormatA8R8G8B8, 64, 64, 256}, 16384, 0, 5460},
        SurfaceCase{"A8R8G8B8FullChain", {codes::kFormatA8R8G8B8, 64, 64, 256}, 21844, 0, 0},
        // DXT levels below 4 x 4 still take a whole block: 3 levels of 16 bytes.
        SurfaceCase{"Dxt5OneBlockTexture", {codes::kFormatDxt5, 4, 4, 16}, 16, 16, 16},
        SurfaceCase{"X8R8G8B8TwoOfThreeLevels", {codes::kFormatX8R8G8B8, 4, 4, 16}, 80, 0, 4},
        // A surface already longer than the chain keeps its extra bytes.
        SurfaceCase{"Dxt3LongerThanChain", {codes::kFormatDxt3, 8, 8, 0}, 120, 0, 0},
        // A 512 x 128 DXT1 chain of 10 levels holds 4096 + 1024 + 256 + 64 + 16 +
        // 4 + 2 + 1 + 1 + 1 = 5465 blocks.
        SurfaceCase{"Dxt1Wide", {codes::kFormatDxt1, 512, 128, 0}, 32768, 0, 5465 * 8 - 32768},
        // Unknown formats get no completion.
        SurfaceCase{"UnknownFormat", {0, 64, 64, 0}, 10, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DdsExport, PaletteTextureHasPaletteBeforeIndexesAndCountsOnlyIndexes) {
  const ByteArray palette = test_support::TestPalette();
  const ByteArray indexes = Pattern(256);
  // Alpha 1 must not reach the flags of a palette texture.
  const CTpkTexture texture = MakeTexture({codes::kFormatP8, 16, 16, 16, 1}, indexes, palette);
  const ByteArray file = MakeDds(texture).bytes;

  // A 16 x 16 chain has 256 + 64 + 16 + 4 + 1 index bytes; the palette is no
  // part of it, so 85 zero bytes follow the 256 indexes.
  ASSERT_EQ(file.size(), 128u + 1024u + 341u);
  EXPECT_EQ(U32At(file, 80), 0x20u);
  EXPECT_EQ(U32At(file, 88), 8u);
  EXPECT_EQ(Slice(file, 128, 1024), palette);
  EXPECT_EQ(file[1152], indexes[0]);
  EXPECT_EQ(Slice(file, 1152, 256), indexes);
}

TEST(DdsExport, PaletteTextureWithoutPaletteHasIndexesAfterHeader) {
  const ByteArray indexes = Pattern(16);
  const ByteArray file = MakeDds(MakeTexture({codes::kFormatP8, 4, 4, 4}, indexes)).bytes;
  EXPECT_EQ(Slice(file, 128, 16), indexes);
}

struct PixelFormatCase {
  std::int32_t format;
  std::int32_t alphaChannel;
  dds::PixelFormat expected;
};

TEST(DdsExport, PixelFormatFieldsPerFormat) {
  const PixelFormatCase cases[] = {
      {codes::kFormatDxt1, 0, {0x4, kDxt1Code, 0, 0, 0, 0, 0}},
      {codes::kFormatDxt1, 1, {0x5, kDxt1Code, 0, 0, 0, 0, 0}},
      {codes::kFormatDxt2, 0, {0x4, 0x32545844, 0, 0, 0, 0, 0}},
      {codes::kFormatDxt5, 0, {0x4, 0x35545844, 0, 0, 0, 0, 0}},
      {codes::kFormatA8R8G8B8, 0, {0x40, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}},
      {codes::kFormatA8R8G8B8, 1, {0x41, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}},
      {codes::kFormatX8R8G8B8, 0, {0x40, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0}},
      {codes::kFormatP8, 1, {0x20, 0, 8, 0, 0, 0, 0}},
      {0, 0, {0x40, 0, 0, 0, 0, 0, 0}},
      {0x12345678, 1, {0x41, 0, 0, 0, 0, 0, 0}},
  };
  for (const PixelFormatCase& c : cases) {
    const ByteArray file = MakeDds(MakeTexture({c.format, 4, 4, 0, c.alphaChannel}, Pattern(16))).bytes;
    const dds::PixelFormat written = dds::DecodeHeader(file).pixelFormat;
    EXPECT_EQ(written, c.expected) << "format " << c.format << " alpha " << c.alphaChannel;
    EXPECT_EQ(U32At(file, 76), 32u);
  }
}

TEST(DdsExport, MipMapCountIsTheLevelCount) {
  const std::tuple<std::int16_t, std::int16_t, std::uint32_t> cases[] = {
      {512, 128, 10}, {256, 256, 9}, {256, 64, 9}, {1, 1, 1}, {3, 1, 3}, {0, 5, 3}};
  for (const auto& [width, height, levels] : cases) {
    const ByteArray file = MakeDds(MakeTexture({codes::kFormatDxt1, width, height}, {})).bytes;
    EXPECT_EQ(U32At(file, 28), levels) << width << " x " << height;
    EXPECT_EQ(U32At(file, 16), static_cast<std::uint32_t>(width));
    EXPECT_EQ(U32At(file, 12), static_cast<std::uint32_t>(height));
  }
}

TEST(DdsExport, UnknownFormatIsFlaggedAndStillWritten) {
  const ByteArray pixels = Pattern(10);
  const DdsFile dds = MakeDds(MakeTexture({0, 4, 4}, pixels));
  EXPECT_TRUE(dds.unknownFormat);
  ASSERT_EQ(dds.bytes.size(), 138u);
  EXPECT_EQ(Slice(dds.bytes, 128, 10), pixels);
}

TEST(DdsExport, XboxPaletteTextureIsWrittenInRowOrder) {
  const ByteArray rowOrder = Pattern(16 + 4 + 1);
  const CTpkTexture texture =
      MakeTexture({codes::kFormatP8, 4, 4, 4, 0, true}, rowOrder, test_support::TestPalette());
  ASSERT_NE(ByteArray(texture.DataView().begin(), texture.DataView().end()), rowOrder);  // held swizzled
  const ByteArray file = MakeDds(texture).bytes;
  EXPECT_EQ(Slice(file, 1152, rowOrder.size()), rowOrder);
}

TEST(DdsExport, XboxDxtTextureIsWrittenAsStored) {
  const ByteArray pixels = Pattern(8);
  CTpkTexture texture = MakeTexture({codes::kFormatDxt1, 4, 4, 8}, pixels);
  texture.FmtFormatXBOX = 12;
  EXPECT_EQ(Slice(MakeDds(texture).bytes, 128, 8), pixels);
}

TEST(DdsExport, FailuresAreConversionErrors) {
  const std::pair<TextureParams, ConversionFailure> cases[] = {
      {{codes::kFormatDxt1, 0, 0}, ConversionFailure::kNoLevelCount},
      {{codes::kFormatDxt1, -4, 0}, ConversionFailure::kNoLevelCount},
      {{codes::kFormatDxt1, 4, 4, INT32_MAX}, ConversionFailure::kPaddingOverflow},
      {{codes::kFormatDxt1, 4, 4, INT32_MIN}, ConversionFailure::kPaddingOverflow},
      // A 32767 x 32767 chain of 32-bit pixels is far beyond 2 GiB.
      {{codes::kFormatA8R8G8B8, 32767, 32767}, ConversionFailure::kFileTooLarge},
  };
  for (const auto& [params, failure] : cases) {
    try {
      (void)MakeDds(MakeTexture(params, Pattern(4)));
      ADD_FAILURE() << "no error for " << params.width << " x " << params.height;
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Failure(), failure);
    }
  }
}

TEST(DdsExport, ReplacesALongerFileWhole) {
  test_support::TempFolder folder;
  const auto path = folder / "out.dds";
  WriteOutputFile(path, ByteArray(100000, 0xAB));
  const CTpkTexture texture = MakeTexture({codes::kFormatDxt1, 4, 4, 8}, Pattern(8));
  EXPECT_FALSE(ExportDDS(path, texture));
  EXPECT_EQ(ReadFileBytes(path), MakeDds(texture).bytes);
}

TEST(DdsExport, FailureLeavesTheOldFile) {
  test_support::TempFolder folder;
  const auto path = folder / "out.dds";
  const ByteArray old(300, 0xAB);
  WriteOutputFile(path, old);
  EXPECT_THROW((void)ExportDDS(path, MakeTexture({codes::kFormatDxt1, 0, 0}, Pattern(8))), ConversionError);
  EXPECT_EQ(ReadFileBytes(path), old);
}

}  // namespace
}  // namespace quillet
