/*
 * Checks the DDS import by feeding it files that the exporter wrote for the same texture and that
 * a test then altered. The table-driven tests share one path: build a texture, export it with
 * `MakeDds`, change header fields or the file's length, flip the data bytes after the 128-byte
 * header, import, then compare what the texture holds. Unsuitable files must come back as a
 * `DdsRefusal` with the texture untouched, while unusable textures and missing files must throw.
 * The last part exports and re-imports textures over a range of formats and sizes, with the
 * expected data lengths computed here rather than taken from the exporter.
 */
#include "texture/dds_import.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "common/le_writer.h"
#include "conversion_test_util.h"
#include "english_text.h"
#include "temp_folder.h"
#include "texture/conversion_error.h"
#include "texture/dds_export.h"
#include "texture/dds_format.h"

namespace quillet {
namespace {

using test_support::MakeTexture;
using test_support::Pattern;
using test_support::TextureParams;

// Copies the bytes out, so that a snapshot taken before an import keeps its contents whatever the
// import does to the texture's own buffer.
ByteArray Held(ByteSpan view) { return ByteArray(view.begin(), view.end()); }

// Sets one header field. Offsets count from the start of the file, its four magic bytes included:
// 12 is the height, 16 the width, 28 the level count, 80 the pixel format flags, 84 the FourCC, 88
// the bits per pixel, and 92, 96, 100 and 104 the red, green, blue and alpha masks.
void PutU32At(ByteArray& file, std::size_t offset, std::uint32_t value) {
  LeWriter out(file);
  out.Seek(offset);
  out.PutU32(value);
}

// A texture of each kind and the file its own export writes for it.
CTpkTexture Dxt1Texture() { return MakeTexture({codes::kFormatDxt1, 256, 256, 32768}, Pattern(43704)); }
// Holds the top level only, 8 x 8 x 4 = 256 bytes. The full chain is 85 pixels or 340 bytes, so
// the export adds 84 zero bytes.
CTpkTexture ArgbTexture(std::int32_t format) { return MakeTexture({format, 8, 8, 32}, Pattern(8 * 8 * 4)); }
// Exports to 128 header bytes, 1024 palette bytes, 64 indexes and 21 zeros that complete the chain
// of 85: 1237 bytes, with the indexes starting at 1152.
CTpkTexture PaletteTexture() {
  return MakeTexture({codes::kFormatP8, 8, 8, 8}, Pattern(64), test_support::TestPalette());
}

// One altered file and the refusal it must give. The texture is a function, so each test builds
// its own and an import cannot affect another case.
struct RefusalCase {
  const char* name;
  std::function<CTpkTexture()> texture;
  // Turns the texture's own export into the file under test.
  std::function<void(ByteArray&)> damage;
  DdsRefusal expected;
  // GoogleTest finds this by argument-dependent lookup; without it, a failure would show the raw
  // bytes of the struct instead of the case's name.
  friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

class DdsImportRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DdsImportRefusal, RefusesAndLeavesTheTextureUnchanged) {
  const RefusalCase& c = GetParam();
  CTpkTexture texture = c.texture();
  ByteArray file = MakeDds(texture).bytes;
  // Runs before the data bytes are flipped, so the loop below sees the final length. It leaves the
  // header alone and does nothing for a file cut to 128 bytes or less.
  c.damage(file);
  // The file's data differ from the texture's, so any change would show.
  for (std::size_t i = 128; i < file.size(); ++i) file[i] ^= 0x5A;
  const ByteArray dataBefore = Held(texture.DataView());
  const ByteArray paletteBefore = Held(texture.PaletteView());

  const auto refusal = ImportDDS(ByteSpan(file), texture);
  // Has to stop the test on failure, because the next line dereferences the optional.
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(*refusal, c.expected);
  EXPECT_EQ(Held(texture.DataView()), dataBefore);
  EXPECT_EQ(Held(texture.PaletteView()), paletteBefore);
}

// Each row breaks one check and, where there is one, a later check as well,
// so that the row also shows which check runs first.
INSTANTIATE_TEST_SUITE_P(
    InCheckOrder, DdsImportRefusal,
    ::testing::Values(
        RefusalCase{"BitmapFile", Dxt1Texture,
                    [](ByteArray& f) {
                      // Only two of the four magic bytes change; the rest of the file is still a
                      // valid export.
                      f[0] = 'B';
                      f[1] = 'M';
                    },
                    DdsRefusal::kNotDds},
        RefusalCase{"EmptyFile", Dxt1Texture, [](ByteArray& f) { f.clear(); }, DdsRefusal::kNotDds},
        RefusalCase{"ThreeBytes", Dxt1Texture, [](ByteArray& f) { f.resize(3); }, DdsRefusal::kNotDds},
        RefusalCase{"EndsInHeader", Dxt1Texture, [](ByteArray& f) { f.resize(127); },
                    DdsRefusal::kHeaderTruncated},
        RefusalCase{"HeightBeforeWidth", Dxt1Texture,
                    [](ByteArray& f) {
                      // Both sides are wrong for a 256 x 256 texture, and the height is the one
                      // reported.
                      PutU32At(f, 12, 128);
                      PutU32At(f, 16, 128);
                    },
                    DdsRefusal::kHeightMismatch},
        RefusalCase{"WidthBeforeLevels", Dxt1Texture,
                    [](ByteArray& f) {
                      // A 512 x 256 picture does have 10 levels, so this header agrees with
                      // itself; against the texture's 256 and 9 both fields are wrong, and the
                      // width must be reported.
                      PutU32At(f, 16, 512);
                      PutU32At(f, 28, 10);
                    },
                    DdsRefusal::kWidthMismatch},
        RefusalCase{"OneLevelFor256", Dxt1Texture, [](ByteArray& f) { PutU32At(f, 28, 1); },
                    DdsRefusal::kMipCountMismatch},
        RefusalCase{"TenLevelsFor256", Dxt1Texture, [](ByteArray& f) { PutU32At(f, 28, 10); },
                    DdsRefusal::kMipCountMismatch},
        RefusalCase{"Dxt5IntoDxt1", Dxt1Texture, [](ByteArray& f) { PutU32At(f, 84, 0x35545844); },
                    DdsRefusal::kWrongDxtFormat},
        RefusalCase{"Dxt1LevelsBeforeFormat", Dxt1Texture,
                    [](ByteArray& f) {
                      // One level fewer than the 9 of a 256 x 256 texture, together with a FourCC
                      // that is not DXT1: the level count is checked first.
                      PutU32At(f, 28, 8);
                      PutU32At(f, 84, 0);
                    },
                    DdsRefusal::kMipCountMismatch},
        RefusalCase{"NoAlphaMaskIntoA8R8G8B8", [] { return ArgbTexture(codes::kFormatA8R8G8B8); },
                    [](ByteArray& f) { PutU32At(f, 104, 0); }, DdsRefusal::kFormatError},
        RefusalCase{"AlphaMaskIntoX8R8G8B8", [] { return ArgbTexture(codes::kFormatX8R8G8B8); },
                    [](ByteArray& f) { PutU32At(f, 104, 0xFF000000); }, DdsRefusal::kFormatError},
        RefusalCase{"SwappedRedAndBlueMasks", [] { return ArgbTexture(codes::kFormatA8R8G8B8); },
                    [](ByteArray& f) {
                      // Red and blue trade places while the bit count, green and alpha masks stay
                      // right, so only a check of the single masks can notice.
                      PutU32At(f, 92, 0xFF);
                      PutU32At(f, 100, 0xFF0000);
                    },
                    DdsRefusal::kFormatError},
        RefusalCase{"SixteenBitsIntoA8R8G8B8", [] { return ArgbTexture(codes::kFormatA8R8G8B8); },
                    [](ByteArray& f) { PutU32At(f, 88, 16); }, DdsRefusal::kFormatError},
        RefusalCase{"RgbFileIntoPalette", PaletteTexture,
                    [](ByteArray& f) {
                      // The palette flag at 80 stays set; the bit count of 32 and the red mask are
                      // what make the file unfit for a P8 texture.
                      PutU32At(f, 88, 32);
                      PutU32At(f, 92, 0xFF0000);
                    },
                    DdsRefusal::kFormatError},
        RefusalCase{"UnknownTextureFormat",
                    [] {
                      // The format code 0 belongs to the texture, and the file is its unaltered
                      // export, so the refusal comes from the texture's format and not from
                      // damage.
                      return MakeTexture({0, 8, 8}, Pattern(64));
                    },
                    [](ByteArray&) {}, DdsRefusal::kUnknownFormat},
        RefusalCase{"FormatBeforeLength", [] { return ArgbTexture(codes::kFormatA8R8G8B8); },
                    [](ByteArray& f) {
                      // Leaves 72 of the 256 data bytes and clears the alpha mask. The format
                      // error must win over the missing data.
                      PutU32At(f, 104, 0);
                      f.resize(200);
                    },
                    DdsRefusal::kFormatError},
        RefusalCase{"HeaderOnly", Dxt1Texture, [](ByteArray& f) { f.resize(128); },
                    DdsRefusal::kDataTruncated},
        RefusalCase{"OneByteShortOfPixels", Dxt1Texture, [](ByteArray& f) { f.resize(128 + 43704 - 1); },
                    DdsRefusal::kDataTruncated},
        RefusalCase{"EndsInPalette", PaletteTexture, [](ByteArray& f) { f.resize(128 + 1000); },
                    DdsRefusal::kDataTruncated},
        RefusalCase{"PaletteButShortOfIndexes", PaletteTexture,
                    [](ByteArray& f) { f.resize(128 + 1024 + 63); }, DdsRefusal::kDataTruncated}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of `RefusalCase`: `change` alters the file in a way that the import must
// tolerate.
struct AcceptCase {
  const char* name;
  std::function<CTpkTexture()> texture;
  std::function<void(ByteArray&)> change;
  friend void PrintTo(const AcceptCase& c, std::ostream* out) { *out << c.name; }
};

class DdsImportAccept : public ::testing::TestWithParam<AcceptCase> {};

// Fields that the import does not check may hold anything; surplus bytes
// after the data are not used.
TEST_P(DdsImportAccept, TakesTheFirstTexLengthBytesIn) {
  const AcceptCase& c = GetParam();
  CTpkTexture texture = c.texture();
  ByteArray file = MakeDds(texture).bytes;
  c.change(file);
  const bool hasPalette = texture.FmtFormat == codes::kFormatP8;
  // 1152 is the 128-byte header plus a palette of 256 entries of 4 bytes.
  const std::size_t dataStart = hasPalette ? 1152 : 128;
  for (std::size_t i = 128; i < file.size(); ++i) file[i] ^= 0x5A;
  // A view into `file`, which must not be resized from here on. For `Dxt1Texture` it covers the
  // 43704 bytes from offset 128, whether or not padding or surplus bytes follow.
  const ByteSpan expectedData =
      ByteSpan(file).subspan(dataStart, static_cast<std::size_t>(texture.TexLength));

  EXPECT_EQ(ImportDDS(ByteSpan(file), texture), std::nullopt);
  EXPECT_EQ(texture.GetData(false), Held(expectedData));
  if (hasPalette) {
    EXPECT_EQ(Held(texture.PaletteView()), Held(ByteSpan(file).subspan(128, 1024)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DdsImportAccept,
    ::testing::Values(
        AcceptCase{"OwnExport", Dxt1Texture, [](ByteArray&) {}},
        AcceptCase{"SurplusData", Dxt1Texture, [](ByteArray& f) { f.resize(f.size() + 5000, 0x77); }},
        AcceptCase{"NoPaddingNeeded", Dxt1Texture, [](ByteArray& f) { f.resize(128 + 43704); }},
        AcceptCase{"RgbFlagsWithRightFourCc", Dxt1Texture, [](ByteArray& f) { PutU32At(f, 80, 0x40); }},
        AcceptCase{"UncheckedFieldsChanged", Dxt1Texture,
                   [](ByteArray& f) {
                     // The header size, flags, pitch, depth, first and last words of the reserved
                     // block (32 to 75), pixel format size, the four caps fields and the last
                     // reserved word. Height, width, level count and FourCC are left out because a
                     // wrong value there is refused.
                     for (std::size_t offset : {4, 8, 20, 24, 32, 72, 76, 108, 112, 116, 120, 124}) {
                       PutU32At(f, offset, 0xDEADBEEF);
                     }
                   }},
        AcceptCase{"NoAlphaMaskIntoX8R8G8B8", [] { return ArgbTexture(codes::kFormatX8R8G8B8); },
                   [](ByteArray& f) { PutU32At(f, 104, 0); }},
        AcceptCase{"AnyFourCcIntoA8R8G8B8", [] { return ArgbTexture(codes::kFormatA8R8G8B8); },
                   [](ByteArray& f) {
                     // Flags and FourCC now claim DXT5, yet the bit count and masks still describe
                     // A8R8G8B8, and those decide for an uncompressed texture.
                     PutU32At(f, 84, 0x35545844);
                     PutU32At(f, 80, 0x4);
                   }},
        AcceptCase{"PaletteAndIndexes", PaletteTexture, [](ByteArray& f) { f.resize(128 + 1024 + 64); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Lengths 0 to 3 lack the magic, 4 to 127 end in the header, and 128 to 1215 end in the palette or
// the indexes. From 1216 on the import succeeds, although the last 21 bytes of the export may
// still be missing.
TEST(DdsImport, EveryCutOfAFileIsRefusedUntilItHoldsPaletteAndPixels) {
  const CTpkTexture original = PaletteTexture();
  const ByteArray file = MakeDds(original).bytes;
  const std::size_t needed = 128 + 1024 + 64;
  for (std::size_t length = 0; length <= file.size(); ++length) {
    // A fresh copy for each length, since a successful import overwrites the texture.
    CTpkTexture texture = original;
    // A copy of exactly `length` bytes, so that a read past it would show.
    const ByteArray cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
    const auto refusal = ImportDDS(ByteSpan(cut), texture);
    const DdsRefusal expected = length < 4     ? DdsRefusal::kNotDds
                                : length < 128 ? DdsRefusal::kHeaderTruncated
                                               : DdsRefusal::kDataTruncated;
    if (length < needed) {
      EXPECT_EQ(refusal, expected) << length;
    } else {
      EXPECT_EQ(refusal, std::nullopt) << length;
    }
  }
}

TEST(DdsImport, UsesTexLengthNotTheHeldLength) {
  // Pixel data longer than `TexLength` come back cut to `TexLength` bytes.
  CTpkTexture texture = MakeTexture({codes::kFormatDxt1, 4, 4, 8}, Pattern(8));
  // `TexLength` has to remain 8 here. `Pattern(20)` begins with the same eight bytes as
  // `Pattern(8)`, which is why the shorter pattern is expected at the end.
  texture.SetData(Pattern(20), true);
  const ByteArray file = MakeDds(texture).bytes;
  EXPECT_EQ(ImportDDS(ByteSpan(file), texture), std::nullopt);
  EXPECT_EQ(texture.GetData(true), Pattern(8));
}

// The file is a good export in each case, so the fault lies in the texture, and that is reported
// by an exception instead of a refusal.
TEST(DdsImport, TexturesThatCannotTakeAFileAreErrors) {
  const ByteArray file = MakeDds(Dxt1Texture()).bytes;
  // Neither side is positive in these rows. One side of 0 would not be enough: the export tests
  // count 3 levels for 0 x 5.
  const std::pair<TextureParams, ConversionFailure> cases[] = {
      {{codes::kFormatDxt1, 0, 0}, ConversionFailure::kNoLevelCount},
      {{codes::kFormatDxt1, 0, -256}, ConversionFailure::kNoLevelCount},
  };
  for (const auto& [params, failure] : cases) {
    CTpkTexture texture = MakeTexture(params, {});
    try {
      (void)ImportDDS(ByteSpan(file), texture);
      // Reached only if the import returns, whether with a refusal or not.
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Failure(), failure);
    }
  }
  // Everything but the length still matches the file, so the negative `TexLength` alone must cause
  // the error.
  CTpkTexture negativeLength = Dxt1Texture();
  negativeLength.TexLength = -1;
  EXPECT_THROW((void)ImportDDS(ByteSpan(file), negativeLength), ConversionError);
}

TEST(DdsImport, EveryRefusalHasItsOwnText) {
  // Most texts are spelled out, so a change of wording fails here; the two for truncated files are
  // compared with their message constants, which checks only the mapping. Nothing walks the enum,
  // so a new refusal needs a row added by hand.
  const std::pair<DdsRefusal, std::string_view> cases[] = {
      {DdsRefusal::kNotDds, "Not a valid DDS file!"},
      {DdsRefusal::kHeaderTruncated, msg::kDdsHeaderTruncated.source},
      {DdsRefusal::kHeightMismatch, "Texture height does not match!"},
      {DdsRefusal::kWidthMismatch, "Texture width does not match!"},
      {DdsRefusal::kMipCountMismatch, "Not enough MipMap levels in texture!"},
      {DdsRefusal::kWrongDxtFormat, "Texture is not in the proper DXT format!"},
      {DdsRefusal::kUnknownFormat, "Dont know how to import this format!"},
      {DdsRefusal::kFormatError, "Texture has a format error!"},
      {DdsRefusal::kDataTruncated, msg::kDdsDataTruncated.source},
  };
  for (const auto& [refusal, text] : cases) EXPECT_EQ(DdsRefusalText(refusal).source, text);
}

TEST(DdsImport, ReadsAReadOnlyFileAndLeavesItUnchanged) {
  test_support::TempFolder folder;
  const auto path = folder / "in.dds";
  CTpkTexture texture = PaletteTexture();
  ByteArray file = MakeDds(texture).bytes;
  for (std::size_t i = 128; i < file.size(); ++i) file[i] ^= 0x5A;
  WriteOutputFile(path, file);
  // Replaces all permissions, so an import that opened the file for writing would normally fail.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  // Taken after the last write of the test itself, so a later time can only come from the import.
  const auto writeTime = std::filesystem::last_write_time(path);

  EXPECT_EQ(ImportDDS(path, texture), std::nullopt);
  EXPECT_EQ(ReadFileBytes(path), file);
  EXPECT_EQ(std::filesystem::last_write_time(path), writeTime);
  // Shows that the import really happened: the palette in the file was flipped and differs from
  // the one the texture began with.
  EXPECT_EQ(Held(texture.PaletteView()), Held(ByteSpan(file).subspan(128, 1024)));
}

TEST(DdsImport, MissingFileIsAFileError) {
  test_support::TempFolder folder;
  CTpkTexture texture = Dxt1Texture();
  // A file that cannot be read is neither a refusal nor a `ConversionError`.
  EXPECT_THROW((void)ImportDDS(folder / "missing.dds", texture), FileError);
}

// ---- Round trips -------------------------------------------------------------

struct RoundTripCase {
  TextureParams params;
  // False keeps the top level only. For a side of 1 both settings give the same data.
  bool fullChain;
  // Defined further down, after `RoundTripName`, which it calls.
  friend void PrintTo(const RoundTripCase& c, std::ostream* out);
};

// Bytes of one level: DXT in whole 4 x 4 blocks, the others per pixel.
std::size_t LevelLength(std::int32_t format, std::int64_t width, std::int64_t height) {
  const bool dxt1 = format == codes::kFormatDxt1;
  // The codes are FourCCs with the digit in the highest byte, so DXT2 to DXT5 follow each other in
  // numeric order.
  const bool dxt = dxt1 || (format >= codes::kFormatDxt2 && format <= codes::kFormatDxt5);
  // Rounds each side up to whole blocks: a 1 x 1 DXT1 level takes (4 / 4) x (4 / 4) x 8 = 8 bytes,
  // a 32 x 32 DXT5 level 8 x 8 x 16 = 1024.
  if (dxt) return static_cast<std::size_t>(((width + 3) / 4) * ((height + 3) / 4) * (dxt1 ? 8 : 16));
  const std::int64_t bytesPerPixel = format == codes::kFormatP8 ? 1 : 4;
  return static_cast<std::size_t>(width * height * bytesPerPixel);
}

// Builds names such as "DXT1A_32_Chain" or "XboxP8_4_TopLevel". GoogleTest requires them to be
// unique and made of letters, digits and underscores, so whatever sets two cases apart must appear
// here; the width is enough because the sizes are square.
std::string RoundTripName(const RoundTripCase& c) {
  std::string format;
  switch (c.params.format) {
    case codes::kFormatA8R8G8B8:
      format = "A8R8G8B8";
      break;
    case codes::kFormatX8R8G8B8:
      format = "X8R8G8B8";
      break;
    case codes::kFormatP8:
      format = c.params.xbox ? "XboxP8" : "P8";
      break;
    default:
      // The highest byte of a DXT code is its digit as a character: 0x31545844 >> 24 is 0x31, "1".
      format = std::string("DXT") + static_cast<char>(c.params.format >> 24);
  }
  if (c.params.alphaChannel != 0) format += "A";
  return format + "_" + std::to_string(c.params.width) + (c.fullChain ? "_Chain" : "_TopLevel");
}

// Gives 56 cases: nine formats at three sizes, each with and without the full chain, and DXT1 with
// alpha at size 32 only.
std::vector<RoundTripCase> RoundTripCases() {
  // The zeros stand in the places of width, height and pitch; the loop below sets the sides and
  // the test sets the pitch.
  const TextureParams formats[] = {{codes::kFormatDxt1},     {codes::kFormatDxt1, 0, 0, 0, 1},
                                   {codes::kFormatDxt2},     {codes::kFormatDxt3},
                                   {codes::kFormatDxt4},     {codes::kFormatDxt5},
                                   {codes::kFormatA8R8G8B8}, {codes::kFormatX8R8G8B8},
                                   {codes::kFormatP8},       {codes::kFormatP8, 0, 0, 0, 0, true}};
  std::vector<RoundTripCase> cases;
  // Less than one DXT block, exactly one block, and a chain of six levels.
  for (std::int16_t side : {1, 4, 32}) {
    for (bool fullChain : {false, true}) {
      for (TextureParams params : formats) {
        if (params.alphaChannel == 1 && side != 32) continue;
        params.width = side;
        params.height = side;
        cases.push_back({params, fullChain});
      }
    }
  }
  return cases;
}

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << RoundTripName(c); }

class DdsRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(DdsRoundTrip, ExportThenImportKeepsDataAndPalette) {
  const RoundTripCase& c = GetParam();
  // Square sizes: the top level, or every level down to 1 x 1.
  std::size_t length = 0;
  // With the full chain, side 32 runs through 32, 16, 8, 4, 2 and 1, which makes 1365 bytes for P8
  // and 87 blocks or 696 bytes for DXT1. Without it, the step to 0 ends the loop after one pass.
  for (std::int64_t side = c.params.width; side >= 1; side = c.fullChain ? side / 2 : 0) {
    length += LevelLength(c.params.format, side, side);
  }
  TextureParams params = c.params;
  // The size of the whole top level, so the export pads a top-level-only texture with as many
  // zeros again, and the import has to leave them out.
  params.pitch = static_cast<std::int32_t>(LevelLength(params.format, params.width, params.height));
  const bool hasPalette = params.format == codes::kFormatP8;
  const CTpkTexture original =
      MakeTexture(params, Pattern(length, 9), hasPalette ? test_support::TestPalette() : ByteArray{});

  // Import into the same texture with other contents.
  CTpkTexture target =
      MakeTexture(params, Pattern(length, 200), hasPalette ? test_support::TestPalette(77) : ByteArray{});
  // The seeds make `original` and `target` differ in every byte of data and palette up to here, so
  // equality afterwards can only come from the import.
  const ByteArray file = MakeDds(original).bytes;
  ASSERT_EQ(ImportDDS(ByteSpan(file), target), std::nullopt);
  EXPECT_EQ(Held(target.DataView()), Held(original.DataView()));  // as held: swizzled for Xbox P8
  EXPECT_EQ(target.GetData(false), original.GetData(false));
  EXPECT_EQ(Held(target.PaletteView()), Held(original.PaletteView()));
}

INSTANTIATE_TEST_SUITE_P(Formats, DdsRoundTrip, ::testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) { return RoundTripName(info.param); });

}  // namespace
}  // namespace quillet
