// Pictures of every kind read back exactly, converted into every pixel format
// (PC and Xbox) with every kind of alpha, and decoded again within what each
// format can hold; mipmaps made in linear light; PNG export.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <span>
#include <string>
#include <tuple>

#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "common/le_writer.h"
#include "conversion_test_util.h"
#include "english_text.h"
#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "test_image_files.h"
#include "texture/bmp_export.h"
#include "texture/dds_export.h"
#include "texture/dds_image.h"
#include "texture/dxt_blocks.h"
#include "texture/image_file.h"
#include "texture/mip_levels.h"
#include "texture/png_export.h"
#include "texture/stb_image_glue.h"
#include "texture/texture_conversion.h"
#include "texture/texture_image.h"

namespace quillet {
namespace {

using test_support::AlphaCase;
using test_support::PngColour;

// ---- Comparing pictures -------------------------------------------------------

// Colour multiplied by alpha: what a picture shows, whatever the colour of
// pixels that cannot be seen.
double Shown(const std::uint8_t* p, int c) {
  // A pixel of alpha 0 yields 0 for any colour, so differences in hidden pixels cost nothing; 200
  // at alpha 128 counts as about 100.4.
  return static_cast<double>(p[c]) * static_cast<double>(p[3]) / 255.0;
}

// Peak signal-to-noise ratio over the shown colour (and alpha), in dB; 99 for
// identical pictures.
double Psnr(const RgbaImage& a, const RgbaImage& b, bool withAlpha) {
  // The loop runs over the pixel count of a and reads b at the same offsets, so both pictures must
  // have the same size. Alpha enters the mean as a fourth sample of each pixel only when asked
  // for.
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.PixelCount(); ++i) {
    const std::uint8_t* p = a.rgba.data() + 4 * i;
    const std::uint8_t* q = b.rgba.data() + 4 * i;
    for (int c = 0; c < 3; ++c, ++count) sum += std::pow(Shown(p, c) - Shown(q, c), 2);
    if (withAlpha) {
      sum += std::pow(static_cast<double>(p[3]) - static_cast<double>(q[3]), 2);
      ++count;
    }
  }
  // A sum of 0 would otherwise divide by zero below. Pictures that differ only in the colour of
  // fully transparent pixels also end here.
  if (sum == 0) return 99;
  // The squared peak over the mean squared error: a mean squared error of about 163, or some 13
  // steps of 255, gives the 26 dB that the DXT formats must reach.
  return 10 * std::log10(255.0 * 255.0 / (sum / static_cast<double>(count)));
}

::testing::AssertionResult SamePixels(const RgbaImage& got, const RgbaImage& want) {
  // The sizes are compared first because the loop below indexes both pictures with the byte count
  // of got.
  if (got.width != want.width || got.height != want.height) {
    return ::testing::AssertionFailure() << "size " << got.width << " x " << got.height << ", expected "
                                         << want.width << " x " << want.height;
  }
  for (std::size_t i = 0; i < got.rgba.size(); ++i) {
    if (got.rgba[i] != want.rgba[i]) {
      return ::testing::AssertionFailure() << "pixel " << i / 4 << " channel " << i % 4 << " is "
                                           << int{got.rgba[i]} << ", expected " << int{want.rgba[i]};
    }
  }
  return ::testing::AssertionSuccess();
}

// Takes the picture by value, so the caller's picture keeps its alpha. Index 3 and each fourth
// byte after it are the alpha bytes.
RgbaImage Opaque(RgbaImage image) {
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

// ---- Reading -------------------------------------------------------------------

struct ReadCase {
  const char* name;
  // A plain function pointer; the lambdas in the table capture nothing and so convert to it, which
  // keeps a case cheap to copy into the combined test parameters.
  ByteArray (*file)(const RgbaImage&);
  AlphaCase alpha;  // the picture written
  // Passed on to TestPicture; set for the grey PNG kinds, which store one brightness value per
  // pixel and could not give back a coloured picture.
  bool grey;
  int tolerance;  // largest difference of a channel (JPEG only)
};

// kConvertKinds picks rows of this table by index, so a row put in or moved before the last one
// changes which kinds the conversion tests use. Add new rows at the end.
const ReadCase kReadCases[] = {
    {"PngRgba8", [](const RgbaImage& i) { return test_support::Png(i, PngColour::kRgba); }, AlphaCase::kSoft,
     false, 0},
    {"PngRgba16", [](const RgbaImage& i) { return test_support::Png(i, PngColour::kRgba, 16); },
     AlphaCase::kSoft, false, 0},
    {"PngRgb8", [](const RgbaImage& i) { return test_support::Png(i, PngColour::kRgb); }, AlphaCase::kOpaque,
     false, 0},
    {"PngRgb16", [](const RgbaImage& i) { return test_support::Png(i, PngColour::kRgb, 16); },
     AlphaCase::kOpaque, false, 0},
    {"PngGrey8", [](const RgbaImage& i) { return test_support::Png(i, PngColour::kGrey); },
     AlphaCase::kOpaque, true, 0},
    {"PngGrey16", [](const RgbaImage& i) { return test_support::Png(i, PngColour::kGrey, 16); },
     AlphaCase::kOpaque, true, 0},
    {"PngGreyAlpha", [](const RgbaImage& i) { return test_support::Png(i, PngColour::kGreyAlpha); },
     AlphaCase::kSoft, true, 0},
    {"PngPaletteCutOut", [](const RgbaImage& i) { return test_support::Png(i, PngColour::kPalette); },
     AlphaCase::kCutOut, false, 0},
    {"TgaPlainBottomUp", [](const RgbaImage& i) { return test_support::Tga(i, true, false, false); },
     AlphaCase::kSoft, false, 0},
    {"TgaPlainTopDown", [](const RgbaImage& i) { return test_support::Tga(i, true, false, true); },
     AlphaCase::kSoft, false, 0},
    {"TgaRleBottomUp", [](const RgbaImage& i) { return test_support::Tga(i, true, true, false); },
     AlphaCase::kCutOut, false, 0},
    {"TgaRleTopDown24", [](const RgbaImage& i) { return test_support::Tga(i, false, true, true); },
     AlphaCase::kOpaque, false, 0},
    {"Bmp24", [](const RgbaImage& i) { return test_support::Bmp(i, false); }, AlphaCase::kOpaque, false, 0},
    {"Bmp32Alpha", [](const RgbaImage& i) { return test_support::Bmp(i, true); }, AlphaCase::kSoft, false, 0},
    {"Jpeg", [](const RgbaImage& i) { return test_support::Jpeg(i, 95); }, AlphaCase::kOpaque, false, 24},
};

class ReadImageTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadImageTest, GivesThePicture) {
  const ReadCase& c = GetParam();
  // Odd sizes, and fewer pixels than a palette holds.
  const RgbaImage picture = test_support::TestPicture(15, 13, c.alpha, c.grey);
  // ReadImage gets bytes and no file name, so the kind has to be told from the content. The
  // picture has 195 pixels, fewer than the 256 entries of a palette, and a 24-bit BMP row of 45
  // bytes needs 3 bytes of padding, which a reader must skip.
  const RgbaImage read = ReadImage(c.file(picture));
  // These stop the test at a wrong size, so that the byte loop below does not run past the end of
  // the smaller picture.
  ASSERT_EQ(read.width, picture.width);
  ASSERT_EQ(read.height, picture.height);
  // Lossless kinds must match byte for byte; JPEG loses detail by design, so each of its channels
  // may be off by up to the tolerance of its row.
  if (c.tolerance == 0) {
    EXPECT_TRUE(SamePixels(read, picture));
  } else {
    for (std::size_t i = 0; i < read.rgba.size(); ++i) {
      EXPECT_LE(std::abs(int{read.rgba[i]} - int{picture.rgba[i]}), c.tolerance) << "byte " << i;
    }
  }
}

// The name becomes the end of the test's name, so googletest needs it to be unique in the table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ReadImageTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadImage, TheBmpExportOfATextureReadsBack) {
  const RgbaImage picture = test_support::TestPicture(8, 4, AlphaCase::kOpaque);
  ByteArray bgra;
  for (std::size_t i = 0; i < picture.PixelCount(); ++i) {
    const std::uint8_t* p = picture.rgba.data() + 4 * i;
    // A8R8G8B8 is a little-endian 32-bit value, so its bytes lie in memory as blue, green, red,
    // alpha.
    bgra.insert(bgra.end(), {p[2], p[1], p[0], p[3]});
  }
  const CTpkTexture texture = test_support::MakeTexture({codes::kFormatA8R8G8B8, 8, 4, 32}, bgra);
  // Opaque takes whatever alpha the BMP reader reports out of the comparison; the picture itself
  // is opaque already, so only colour and row order are checked.
  EXPECT_TRUE(SamePixels(Opaque(ReadImage(MakeBmp(texture))), picture));
}

// Shared by the two refusal tests: the one for ReadImage matches the start of the text, the one
// for ReadDdsImage the whole of it.
struct RefusalCase {
  const char* name;
  ByteArray file;
  std::string message;  // what the refusal starts with
};

ByteArray TruncatedPng() {
  ByteArray png = test_support::Png(test_support::TestPicture(16, 16, AlphaCase::kSoft), PngColour::kRgba);
  // The first half keeps the PNG signature, so the file must be refused as a damaged picture and
  // not as one of unknown kind.
  png.resize(png.size() / 2);
  return png;
}

ByteArray PngOfSize(std::uint32_t width, std::uint32_t height) {
  ByteArray png = test_support::Png(test_support::TestPicture(1, 1, AlphaCase::kOpaque), PngColour::kRgba);
  // IHDR's width and height, big-endian, after the signature and chunk head.
  for (int i = 0; i < 4; ++i) {
    // The signature takes 8 bytes, the chunk's length and type 8 more, so the width starts at 16
    // and the height at 20. A width of 16385 is written as 00 00 40 01. The chunk's checksum is
    // not worked out again, so these cases rely on the size being judged without it.
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  return png;
}

// A JPEG whose Huffman table announces 257 codes, more than the decoder's
// table holds; the rest of the file is sound.
ByteArray JpegWithOversizedHuffmanTable() {
  ByteArray jpeg = test_support::Jpeg(test_support::TestPicture(8, 8, AlphaCase::kOpaque), 90);
  // The search starts behind the two-byte start marker and stops at the first Huffman table. The
  // bad table goes in front of that one, so the decoder meets it before any sound table.
  for (std::size_t at = 2; at + 4 < jpeg.size(); ++at) {
    if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC4) {
      ByteArray table = {0xFF, 0xC4, 0x01, 0x13, 0x00};  // length 2 + 17 + 256, class 0, id 0
      // 255 codes of 8 bits leave one prefix free, which has room for the 2 codes of 16 bits, so
      // only the total of 257 is out of range. The segment carries 256 symbol bytes, in step with
      // its announced length of 0x0113 = 275.
      for (int i = 0; i < 16; ++i) table.push_back(i == 15 ? 2 : (i == 7 ? 255 : 0));  // 257 codes
      table.resize(table.size() + 256, 0x01);
      jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(at), table.begin(), table.end());
      break;
    }
  }
  return jpeg;
}

// The same behind fill bytes, which the decoder takes before any marker.
ByteArray FilledJpegWithOversizedHuffmanTable() {
  ByteArray jpeg = JpegWithOversizedHuffmanTable();
  // The file now starts with six FF bytes before D8, so a check that expects FF D8 at offset 0
  // does not recognise it; the refusal must still be the same.
  jpeg.insert(jpeg.begin(), 5, 0xFF);
  return jpeg;
}

// A PNG file whose data chunk announces 1.5 GiB: refused before the decoder
// sets aside room for it.
ByteArray PngWithHugeChunk() {
  ByteArray png = test_support::Png(test_support::TestPicture(4, 4, AlphaCase::kOpaque), PngColour::kRgba);
  const std::size_t idat = 8 + 25;  // the signature, then IHDR (12 + 13 bytes)
  // Chunk lengths are big-endian, so the first byte counts units of 16 MiB: 0x60 makes the length
  // 0x60000000 plus the real one, far more than the file holds. This relies on the data chunk
  // following IHDR directly.
  png[idat] = 0x60;
  return png;
}

TEST(ReadImage, RefusesWithAMessage) {
  // The 200 bytes of 'B' share the first letter of a BMP's "BM" but not the second. A square
  // picture of side 16384 at 4 bytes a pixel is exactly 1 GiB, so the limit on the sides also
  // bounds the memory for the pixels.
  const RefusalCase cases[] = {
      {"unknown kind", ByteArray(200, 'B'), English(msg::kImageUnknownKind)},
      {"empty file", ByteArray{}, English(msg::kImageUnknownKind)},
      {"truncated PNG", TruncatedPng(), std::string(TemplateLead(msg::kImageDamaged))},
      {"wider than 16384", PngOfSize(16385, 1), English(msg::ImageTooLarge(16385, 1, kMaxImageSide))},
      {"taller than 16384", PngOfSize(2, 100000), English(msg::ImageTooLarge(2, 100000, kMaxImageSide))},
      {"no pixels", PngOfSize(0, 5), English(msg::kImageEmpty)},
      {"more than 1 GiB of pixels", PngOfSize(20000, 20000),
       English(msg::ImageTooLarge(20000, 20000, kMaxImageSide))},
      {"PNG chunk past the end", PngWithHugeChunk(), English(msg::ImageDamaged(msg::kImageChunkPastEnd))},
      {"JPEG Huffman table of 257 codes", JpegWithOversizedHuffmanTable(),
       English(msg::ImageDamaged(msg::kImageHuffmanTableTooLarge))},
      {"the same after fill bytes", FilledJpegWithOversizedHuffmanTable(),
       English(msg::ImageDamaged(msg::kImageHuffmanTableTooLarge))},
  };
  for (const RefusalCase& c : cases) {
    // Caught by hand rather than with EXPECT_THROW because the message is checked too. ADD_FAILURE
    // does not end the test, so the remaining cases still run; an exception of another type leaves
    // the loop and fails the test.
    try {
      ReadImage(c.file);
      ADD_FAILURE() << c.name << ": read";
    } catch (const ImageError& error) {
      // Searching backwards from position 0 can match only at the very start, so a result of 0
      // means that the text begins with the expected message.
      EXPECT_EQ(FailureText(error).English().rfind(c.message, 0), 0u) << c.name << ": " << FailureText(error);
    }
  }
}

// The decoder itself, as built, refuses the table too, whatever a check before
// it misses.
TEST(ReadImage, TheDecoderRefusesAnOversizedHuffmanTable) {
  for (const ByteArray& jpeg : {JpegWithOversizedHuffmanTable(), FilledJpegWithOversizedHuffmanTable()}) {
    int width = 0;
    int height = 0;
    // Calls the decoder directly, without ReadImage and the checks it makes first, so this fails
    // if the decoder is swapped for one without its own bound on the table.
    std::uint8_t* pixels = stb::LoadRgba(jpeg, width, height);
    EXPECT_EQ(pixels, nullptr);
    // EXPECT_EQ goes on after a failure, so a picture that was decoded against expectation still
    // has to be freed here.
    if (pixels != nullptr) stb::FreeImage(pixels);
    // This is the short reason text of stb_image. A build that sets STBI_FAILURE_USERMSG gives
    // another wording and would fail here.
    EXPECT_STREQ(stb::FailureReason(), "bad DHT header");
  }
}

// A scan that names Huffman tables the file never defined (the writer defines
// tables 0 and 1; this names 3) decodes from zeroed tables or is refused: the
// decoder never reads memory that nothing wrote.
TEST(ReadImage, AScanOfUndefinedHuffmanTablesReadsOrIsRefused) {
  ByteArray jpeg = test_support::Jpeg(test_support::TestPicture(16, 16, AlphaCase::kOpaque), 90);
  std::size_t scan = 0;
  for (std::size_t at = 2; at + 1 < jpeg.size() && scan == 0; ++at) {
    if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA) scan = at;
  }
  // The search starts at offset 2, so 0 can only mean that no scan marker was found, and the edits
  // below would then damage the file's head instead.
  ASSERT_NE(scan, 0u);
  // After the marker, the length and the count: a selector and a table byte per component.
  for (std::size_t component = 0; component < jpeg[scan + 4]; ++component)
    jpeg[scan + 6 + 2 * component] = 0x33;
  // Each component now names table 3 twice: the high half of 0x33 selects the DC table, the low
  // half the AC table. With three components the changed bytes are at 6, 8 and 10 after the
  // marker. Pixel values are not checked, since the file no longer defines them.
  try {
    const RgbaImage image = ReadImage(jpeg);
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.height, 16);
  } catch (const ImageError& error) {
    EXPECT_EQ(FailureText(error).English().rfind(std::string(TemplateLead(msg::kImageDamaged)), 0), 0u)
        << FailureText(error);
  }
}

// ---- DDS files of any format ---------------------------------------------------------

TEST(ReadDdsImage, RefusesWhatItCannotRead) {
  // DXT1 stores each 4 x 4 block in 8 bytes, so the 8 x 8 level takes 32 bytes; the other 8 are
  // enough for the 4 x 4 level.
  CTpkTexture texture = test_support::MakeTexture({codes::kFormatDxt1, 8, 8}, ByteArray(40));
  ByteArray dds = MakeDds(texture).bytes;
  ByteArray dx10 = dds;
  // The four-character format code lies at 84: 4 bytes of magic, 72 of header before the pixel
  // format, and 8 within it.
  StoreLe32(dx10.data() + 84, static_cast<std::uint32_t>(codes::FourCc('D', 'X', '1', '0')));
  ByteArray truncated = dds;
  // Keeps the 128 bytes of magic and header, which are sound, and 16 of the 32 bytes that the top
  // level needs, so the refusal must come from the data length and not from the header.
  truncated.resize(128 + 16);
  const RefusalCase cases[] = {
      {"DX10 header", dx10, English(msg::kDdsSourceUnsupported)},
      {"truncated", truncated, English(msg::kDdsDataTruncated)},
      {"header only", ByteArray(dds.begin(), dds.begin() + 60), English(msg::kDdsHeaderTruncated)},
  };
  for (const RefusalCase& c : cases) {
    try {
      ReadDdsImage(c.file);
      ADD_FAILURE() << c.name << ": read";
    } catch (const ImageError& error) {
      // The whole text is compared here, not just its start.
      EXPECT_EQ(FailureText(error), c.message) << c.name;
    }
  }
}

// ---- Conversion into every format ------------------------------------------------

struct FormatCase {
  const char* name;
  std::int32_t format;
  // Makes a difference to Expected only for DXT1, where 0 means that the texture is opaque and 1
  // that it keeps one bit of alpha.
  std::int32_t alphaChannel;
  // Read for the lossy formats; the exact ones are compared byte for byte, and their 99 is what
  // Psnr gives for identical pictures.
  double minPsnr;  // of the shown colour
  bool exact;      // no loss at all (where the format holds the alpha case)
};

// Tests below pick rows by index: 5 is DXT5, 6 is A8R8G8B8, 8 is P8, and the first six are the DXT
// formats. Keep this order when adding a format. P8 counts as exact because the pictures compared
// exactly have at most 128 pixels or, in the larger one, few colours.
const FormatCase kFormats[] = {
    {"Dxt1", codes::kFormatDxt1, 0, 26, false},
    {"Dxt1Alpha", codes::kFormatDxt1, 1, 26, false},
    {"Dxt2", codes::kFormatDxt2, 0, 26, false},
    {"Dxt3", codes::kFormatDxt3, 0, 26, false},
    {"Dxt4", codes::kFormatDxt4, 0, 26, false},
    {"Dxt5", codes::kFormatDxt5, 0, 26, false},
    {"A8R8G8B8", codes::kFormatA8R8G8B8, 0, 99, true},
    {"X8R8G8B8", codes::kFormatX8R8G8B8, 0, 99, true},
    {"P8", codes::kFormatP8, 0, 99, true},
};

// What the format can keep of the picture's alpha.
RgbaImage Expected(const RgbaImage& picture, const FormatCase& format) {
  // Alpha is lost in X8R8G8B8, in P8 as these tests use it, and in DXT1 without its alpha flag, so
  // the decoded picture has to come out opaque there.
  const bool opaque = format.format == codes::kFormatX8R8G8B8 || format.format == codes::kFormatP8 ||
                      (format.format == codes::kFormatDxt1 && format.alphaChannel == 0);
  if (opaque) return Opaque(picture);
  RgbaImage expected = picture;
  if (format.format == codes::kFormatDxt1) {
    // One bit of alpha is set from 128 upwards: 127 becomes 0 and 128 becomes 255. The colour
    // stays as it was, and Psnr ignores it where alpha is 0.
    for (std::size_t i = 3; i < expected.rgba.size(); i += 4)
      expected.rgba[i] = expected.rgba[i] >= 128 ? 255 : 0;
  }
  return expected;
}

// A texture of `format` with a full chain of levels and room for it.
CTpkTexture EmptyTexture(const FormatCase& format, std::int16_t width, std::int16_t height, bool xbox) {
  CTpkTexture texture = test_support::MakeTexture(
      {format.format, width, height, 0, format.alphaChannel, xbox}, {},
      format.format == codes::kFormatP8 ? test_support::TestPalette() : ByteArray{});
  // Serves only to get the number of levels. TexLength is set after it, so callers must take a new
  // TargetOf from the finished texture before converting.
  ConversionTarget target = TargetOf(texture);
  std::int64_t length = 0;
  for (std::int32_t level = 0; level < target.levels; ++level) {
    // The shorter side reaches 0 before the longer one is down to 1, so each side is held at 1: at
    // 16 x 8, level 4 is 1 x 1 and not 1 x 0.
    const std::int64_t w = std::max(1, width >> level);
    const std::int64_t h = std::max(1, height >> level);
    DxtEncoding encoding;
    // DxtEncodingOf both answers whether the format is a DXT one and fills in encoding, which is
    // read only after a yes. Five levels from 16 x 8 add up to 171 pixels, so 684 bytes in
    // A8R8G8B8; in DXT1 they take 64 + 16 + 8 + 8 + 8 = 104, as a level smaller than a block still
    // fills one.
    length += DxtEncodingOf(format.format, encoding) ? DxtLevelBytes(encoding.kind, w, h)
                                                     : w * h * (format.format == codes::kFormatP8 ? 1 : 4);
  }
  texture.TexLength = static_cast<std::int32_t>(length);
  return texture;
}

void Store(CTpkTexture& texture, ConvertedSurface converted) {
  texture.SetData(std::move(converted.data), false);
  // An empty palette means that the conversion made none, and the texture keeps the one it has.
  if (!converted.palette.empty()) texture.SetPalette(std::move(converted.palette));
}

// The parameters are file kind, format, alpha and Xbox or PC: 7 x 9 x 3 x 2 = 378 tests. The alpha
// in the ReadCase is not used here; the third parameter takes its place, so a kind also meets
// alpha that its file may not hold.
class ConvertTest : public ::testing::TestWithParam<std::tuple<ReadCase, FormatCase, AlphaCase, bool>> {};

TEST_P(ConvertTest, DecodesToThePictureWithinWhatTheFormatHolds) {
  const auto& [kind, format, alpha, xbox] = GetParam();
  // The picture as read from its file is the source; reading itself is
  // checked above.
  const RgbaImage source = ReadImage(kind.file(test_support::TestPicture(16, 8, alpha, kind.grey)));
  CTpkTexture texture = EmptyTexture(format, 16, 8, xbox);
  auto converted = ConvertImage(source, TargetOf(texture), {});
  ASSERT_TRUE(converted);
  // EmptyTexture added up the level sizes on its own, so this checks the converter's layout of the
  // whole chain before the data are stored.
  ASSERT_EQ(converted->data.size(), static_cast<std::size_t>(texture.TexLength));
  Store(texture, std::move(*converted));

  // Only the top level is decoded and compared; the lower ones have their own tests below.
  const RgbaImage decoded = *TextureToImage(texture);
  const RgbaImage expected = Expected(source, format);
  if (format.exact) {
    EXPECT_TRUE(SamePixels(decoded, expected));
  } else {
    EXPECT_GE(Psnr(decoded, expected, true), format.minPsnr);
  }
  // Psnr is an average, so a few pixels with the wrong alpha could hide in it; for DXT1 each alpha
  // value is therefore compared by itself.
  if (format.format == codes::kFormatDxt1) {
    // One-bit alpha exactly where the texture keeps it; opaque otherwise.
    for (std::size_t i = 3; i < decoded.rgba.size(); i += 4)
      ASSERT_EQ(decoded.rgba[i], expected.rgba[i]) << i / 4;
  }
}

// By index: PngRgba8, PngGreyAlpha, PngPaletteCutOut, TgaRleBottomUp, Bmp24, Bmp32Alpha and Jpeg.
const ReadCase kConvertKinds[] = {kReadCases[0],  kReadCases[6],  kReadCases[7], kReadCases[10],
                                  kReadCases[12], kReadCases[13], kReadCases[14]};

std::string ConvertCaseName(const ::testing::TestParamInfo<ConvertTest::ParamType>& info) {
  // Indexed by the value of AlphaCase, so the names must stay in the order of that enum. A full
  // name reads like PngRgba8_Dxt1_Opaque_Pc.
  static const char* const kAlpha[] = {"Opaque", "CutOut", "Soft"};
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
         kAlpha[static_cast<int>(std::get<2>(info.param))] + (std::get<3>(info.param) ? "_Xbox" : "_Pc");
}

INSTANTIATE_TEST_SUITE_P(All, ConvertTest,
                         ::testing::Combine(::testing::ValuesIn(kConvertKinds), ::testing::ValuesIn(kFormats),
                                            ::testing::Values(AlphaCase::kOpaque, AlphaCase::kCutOut,
                                                              AlphaCase::kSoft),
                                            ::testing::Bool()),
                         ConvertCaseName);

TEST(ReadDdsImage, ReadsTheExportOfEveryFormat) {
  const RgbaImage picture = test_support::TestPicture(8, 8, AlphaCase::kSoft);
  for (const FormatCase& format : kFormats) {
    CTpkTexture texture = EmptyTexture(format, 8, 8, false);
    Store(texture, *ConvertImage(picture, TargetOf(texture), {}));
    const RgbaImage fromDds = ReadDdsImage(MakeDds(texture).bytes);
    // Both sides decode the same stored data, so they must match exactly even for the lossy
    // formats; the original picture plays no part in the comparison.
    EXPECT_TRUE(SamePixels(fromDds, *TextureToImage(texture))) << format.name;
  }
}

// ---- Levels ----------------------------------------------------------------------

TEST(ConvertImage, EveryLevelIsScaledFromTheWholePicture) {
  const FormatCase argb = kFormats[6];
  const RgbaImage picture = test_support::TestPicture(16, 8, AlphaCase::kSoft);
  CTpkTexture texture = EmptyTexture(argb, 16, 8, false);
  Store(texture, *ConvertImage(picture, TargetOf(texture), {}));
  const ByteArray data = texture.GetData(false);
  // The result starts at level 1, hence one picture fewer than there are levels and the index
  // level - 1 below.
  const std::vector<RgbaImage> lower = LevelMaker(picture).LowerLevels(TargetOf(texture).levels - 1);
  std::size_t offset = 0;
  for (std::int32_t level = 0; level < TargetOf(texture).levels; ++level) {
    const std::int32_t w = std::max(1, 16 >> level);
    const std::int32_t h = std::max(1, 8 >> level);
    const RgbaImage& want = level == 0 ? picture : lower[static_cast<std::size_t>(level - 1)];
    const auto got = SurfaceToImage(codes::kFormatA8R8G8B8, ByteSpan(data).subspan(offset), {}, w, h);
    EXPECT_TRUE(SamePixels(*got, want)) << "level " << level;
    // Levels follow each other without gaps: 512, 128, 32, 8 and 4 bytes for 16 x 8. The check
    // after the loop makes sure that nothing is left over.
    offset += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  }
  EXPECT_EQ(offset, data.size());
}

// Both ways of making smaller pictures: the import's resize and the levels.
RgbaImage HalvedByResize(const RgbaImage& picture) {
  // A side of 1 would halve to 0, so it is held at 1, as in the chain of levels.
  return ScaleImage(picture, std::max(1, picture.width / 2), std::max(1, picture.height / 2));
}
RgbaImage HalvedAsLevel(const RgbaImage& picture) { return LevelMaker(picture).LowerLevels(1).front(); }

TEST(ConvertImage, LevelsAreMadeInLinearLightWithColourWeightedByAlpha) {
  for (const auto halve : {HalvedByResize, HalvedAsLevel}) {
    // Black and white average to the sRGB value of half the light (188), not
    // to 128; a transparent red pixel gives none of its colour to the blue
    // next to it.
    RgbaImage checker(2, 2);
    // Two black and two white pixels hold half the light, 0.5 in linear terms, which the sRGB
    // curve turns into about 188.
    checker.rgba = {0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255};
    const RgbaImage grey = halve(checker);
    EXPECT_NEAR(grey.rgba[0], 188, 2);
    EXPECT_EQ(grey.rgba[3], 255);

    RgbaImage cutOut(2, 1);
    // Alpha averages to 127.5, hence about 128. Colour is weighted by alpha, so the hidden red
    // must add exactly 0 and the blue stay at 255; a plain average would mix in half of the red.
    cutOut.rgba = {255, 0, 0, 0, 0, 0, 255, 255};
    const RgbaImage blue = halve(cutOut);
    EXPECT_EQ(blue.rgba[0], 0);
    EXPECT_EQ(blue.rgba[2], 255);
    EXPECT_NEAR(blue.rgba[3], 128, 2);
  }
}

TEST(ConvertImage, LevelsKeepAnEvenColourAndComeCloseToTheResize) {
  // Sides odd, even and unequal: every level of one colour is that colour,
  // opaque stays opaque, and a picture's levels differ from the resize's
  // result by little (the two filters differ a little at the edges).
  for (const auto& [w, h] : {std::pair{37, 12}, std::pair{64, 64}, std::pair{1, 9}}) {
    RgbaImage even(w, h);
    for (std::size_t i = 0; i < even.rgba.size(); i += 4) {
      // Three different colour values, so swapped channels would show in the comparison.
      even.rgba[i] = 200, even.rgba[i + 1] = 30, even.rgba[i + 2] = 90, even.rgba[i + 3] = 255;
    }
    // The number of halvings until the longer side is 1: 37 has 6 bits, so there are 5 lower
    // levels of widths 18, 9, 4, 2 and 1, while the height goes 6, 3, 1, 1, 1.
    const std::int32_t count =
        static_cast<std::int32_t>(std::bit_width(static_cast<unsigned>(std::max(w, h)))) - 1;
    const std::vector<RgbaImage> levels = LevelMaker(even).LowerLevels(count);
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(count));
    for (std::int32_t level = 1; level <= count; ++level) {
      const RgbaImage& got = levels[static_cast<std::size_t>(level - 1)];
      EXPECT_EQ(got.width, std::max(1, w >> level));
      EXPECT_EQ(got.height, std::max(1, h >> level));
      RgbaImage want(got.width, got.height);
      for (std::size_t i = 0; i < want.rgba.size(); i += 4)
        std::copy_n(even.rgba.data(), 4, want.rgba.data() + i);
      EXPECT_TRUE(SamePixels(got, want)) << w << " x " << h << ", level " << level;
    }

    const RgbaImage picture = test_support::TestPicture(w * 4, h * 4, AlphaCase::kSoft);
    // 35 dB allows a mean squared error of about 20, or between 4 and 5 steps of 255.
    EXPECT_GT(Psnr(HalvedAsLevel(picture), HalvedByResize(picture), true), 35) << w << " x " << h;
  }
}

TEST(ConvertImage, DataAreCutOrPaddedToTheTexturesLength) {
  const FormatCase argb = kFormats[6];
  const RgbaImage picture = test_support::TestPicture(4, 4, AlphaCase::kOpaque);
  CTpkTexture texture = EmptyTexture(argb, 4, 4, false);
  for (const std::int32_t length : {10, 4 * 4 * 4 + 4 * 4 + 4 + 9}) {
    // Has to be set before TargetOf reads the texture. 10 bytes end inside the top level; the full
    // chain of 4 x 4 takes 64 + 16 + 4 = 84 bytes, so the longer case has 9 bytes left over, which
    // must be zero.
    texture.TexLength = length;
    const auto converted = ConvertImage(picture, TargetOf(texture), {});
    ASSERT_EQ(converted->data.size(), static_cast<std::size_t>(length));
    // Data start with the blue byte, which is the third byte of an RGBA pixel.
    EXPECT_EQ(converted->data[0], picture.rgba[2]);
    if (length > 84) {
      EXPECT_TRUE(test_support::AllZero(ByteSpan(converted->data).subspan(84)));
    }
  }
}

TEST(ConvertImage, StopsWhenProgressSaysSo) {
  const RgbaImage picture = test_support::TestPicture(64, 64, AlphaCase::kOpaque);
  CTpkTexture texture = EmptyTexture(kFormats[5], 64, 64, false);
  int calls = 0;
  const auto converted =
      ConvertImage(picture, TargetOf(texture), {}, [&](std::int64_t done, std::int64_t total) {
        EXPECT_LE(done, total);
        // The first call says go on and the second says stop. A count of exactly 2 shows that the
        // converter does not call again after a refusal, and the empty result that it hands out no
        // half-made surface.
        return ++calls < 2;
      });
  EXPECT_FALSE(converted);
  EXPECT_EQ(calls, 2);
}

TEST(ConvertImage, FastAndClusterFitBothHoldThePicture) {
  // Every DXT format, on a size that leaves part-filled blocks at the edges.
  const RgbaImage picture = test_support::TestPicture(30, 18, AlphaCase::kSoft);
  // At 30 x 18 the last column and the last row of blocks hold only two pixels across or down, so
  // the rest of each such block has to be filled without spoiling the pixels that count.
  for (const FormatCase& format : std::span(kFormats).first(6)) {
    for (const bool fast : {false, true}) {
      CTpkTexture texture = EmptyTexture(format, 30, 18, false);
      Store(texture, *ConvertImage(picture, TargetOf(texture), {fast}));
      const RgbaImage got = *TextureToImage(texture);
      const std::string name = std::string(format.name) + (fast ? ", fast" : "");
      EXPECT_GE(Psnr(got, Expected(picture, format), true), format.minPsnr) << name;
      if (format.format != codes::kFormatDxt3) continue;
      // DXT3 keeps each alpha rounded to the nearest of its 16 steps.
      for (std::size_t i = 3; i < got.rgba.size(); i += 4) {
        // Rounds a * 15 / 255 to the nearest whole step in integers, then spreads the step back by
        // 17: 100 gives 3255 / 510 = 6, so 102.
        ASSERT_EQ(got.rgba[i], (30 * picture.rgba[i] + 255) / 510 * 17) << name << ", pixel " << i / 4;
      }
    }
  }
}

TEST(ConvertImage, P8OfManyColoursIsQuantisedWithinTheEntries) {
  for (const std::int32_t entries : {16, 256}) {
    const RgbaImage picture = test_support::TestPicture(32, 32, AlphaCase::kOpaque);
    CTpkTexture texture = EmptyTexture(kFormats[8], 32, 32, false);
    // A palette entry takes 4 bytes, so the lengths are 64 and 1024. It is set before TargetOf,
    // through which the converter learns how many entries it may use.
    texture.TexPaletteLength = entries * 4;
    Store(texture, *ConvertImage(picture, TargetOf(texture), {}));
    const ByteArray data = texture.GetData(false);
    // An index equal to or above the number of entries would point past the end of the palette.
    EXPECT_LT(*std::max_element(data.begin(), data.end()), entries);
    EXPECT_GE(Psnr(*TextureToImage(texture), picture, false), entries == 256 ? 30 : 20) << entries;
  }
}

TEST(ConvertImage, P8WithNoMoreColoursThanEntriesIsExactAndPngRoundTripsIt) {
  // The picture has 512 pixels, more than a palette has entries, so an exact result depends on
  // repeated colours sharing an entry.
  const RgbaImage picture = test_support::FewColours(32, 16, 200);
  CTpkTexture texture = EmptyTexture(kFormats[8], 32, 16, true);
  Store(texture, *ConvertImage(picture, TargetOf(texture), {}));
  EXPECT_TRUE(SamePixels(*TextureToImage(texture), picture));
  const ByteArray png = MakePng(texture);
  Store(texture, *ConvertImage(ReadImage(png), TargetOf(texture), {}));
  // Compares the bytes of the files, not just the pixels: converting the exported PNG again must
  // give a texture that exports identically.
  EXPECT_EQ(MakePng(texture), png);
}

// ---- PNG export ------------------------------------------------------------------

TEST(MakePng, ReadsBackAsTheTexturesTopLevel) {
  for (const FormatCase& format : kFormats) {
    for (const bool xbox : {false, true}) {
      CTpkTexture texture = EmptyTexture(format, 12, 8, xbox);
      Store(texture,
            *ConvertImage(test_support::TestPicture(12, 8, AlphaCase::kSoft), TargetOf(texture), {}));
      // The reference is the decoded texture and not the source picture, so the loss from
      // compression does not count and the match can be exact.
      EXPECT_TRUE(SamePixels(ReadImage(MakePng(texture)), *TextureToImage(texture))) << format.name << xbox;
    }
  }
}

TEST(MakePng, RefusesUnknownFormatsAndShortData) {
  // The 64 bytes would be enough for 4 x 4 pixels of 4 bytes, so the format code is what must be
  // refused here; the second texture has a known format but is one byte short.
  const CTpkTexture unknown = test_support::MakeTexture({12345, 4, 4}, ByteArray(64));
  const CTpkTexture shortData = test_support::MakeTexture({codes::kFormatA8R8G8B8, 4, 4}, ByteArray(63));
  EXPECT_THROW(MakePng(unknown), ImageError);
  EXPECT_THROW(MakePng(shortData), ImageError);
}

}  // namespace
}  // namespace quillet
