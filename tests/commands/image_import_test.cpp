// Pictures and DDS files of other formats taken into textures through the
// commands: refusals with their messages (the texture unchanged), scaling,
// cancelling, Xbox and compressed packs, textures named by index, name or
// hash, and whole folders.
#include "commands/textures/image_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/texts/messages.h"
#include "commands/textures/texture_lookup.h"
#include "common/file_io.h"
#include "common/le_writer.h"
#include "pack/pack_codes.h"
#include "sample_packs.h"
#include "session_test_util.h"
#include "test_image_files.h"
#include "texture/dds_export.h"
#include "texture/image_file.h"
#include "texture/png_export.h"
#include "texture/texture_conversion.h"
#include "texture/texture_image.h"

namespace quillet {
namespace {

using test_support::AlphaCase;
using test_support::BlockKind;
using test_support::OpenedPack;
using test_support::PngColour;
using test_support::Storage;
using test_support::TempFolder;

// Texture 0 of the PC sample pack: "DXT1_CHECKER", 32 x 32, hash 22220001.
constexpr std::int32_t kChecker = 0;

// Always written with an alpha channel, even for an opaque picture, so the alpha case alone
// decides whether there is any transparency to lose.
ByteArray PngOf(std::int32_t width, std::int32_t height, AlphaCase alpha = AlphaCase::kOpaque) {
  return test_support::Png(test_support::TestPicture(width, height, alpha), PngColour::kRgba);
}

void Write(const std::filesystem::path& path, const ByteArray& bytes) { WriteOutputFile(path, bytes); }

// ---- Refusals ------------------------------------------------------------------

struct RefusalCase {
  // Also a key: the loop looks for the name "too large" to patch that file's width, so the two
  // strings must stay the same.
  const char* name;
  ByteArray file;
  std::int32_t texture;
  Outcome outcome;
  std::string message;  // what the message starts with
};

// A PNG ends in an IEND chunk of 12 bytes, so cutting 40 also takes 28 bytes of what comes before
// it. The signature and the size at the front stay whole, and the damage is met after them.
ByteArray DamagedPng() {
  ByteArray png = PngOf(32, 32);
  png.resize(png.size() - 40);
  return png;
}

// The least a DDS file needs: 4 bytes of magic and a 124-byte header, then 512 bytes of zero
// pixels. For 32 x 32, which is 64 blocks, that fills DXT1 at 8 bytes a block, but DXT5 needs 1024
// and so ends halfway.
ByteArray DdsOfFormat(std::uint32_t fourCc) {
  ByteArray dds(128 + 512, 0);
  dds[0] = 'D';
  dds[1] = 'D';
  dds[2] = 'S';
  dds[3] = ' ';
  StoreLe32(dds.data() + 4, 124);
  StoreLe32(dds.data() + 12, 32);
  StoreLe32(dds.data() + 16, 32);
  // Marks the pixel format as named by the four-character code stored next; the header fields that
  // are not set here stay zero.
  StoreLe32(dds.data() + 80, 0x4);
  StoreLe32(dds.data() + 84, fourCc);
  return dds;
}

// Each case gets its own folder and pack, so a refusal cannot be due to an earlier one. It must
// show exactly one message and leave the stored bytes as they were.
TEST(ImportFile, RefusalsNameWhatDoesNotFitAndLeaveTheTexture) {
  const RefusalCase cases[] = {
      {"another size", PngOf(16, 8), kChecker, Outcome::kRefused,
       English(msg::ImageSizeMismatch(16, 8, 32, 32))},
      {"unknown kind", ByteArray(300, 'x'), kChecker, Outcome::kRefused, English(msg::kImageUnknownKind)},
      {"damaged picture", DamagedPng(), kChecker, Outcome::kRefused,
       std::string(TemplateLead(msg::kImageDamaged))},
      {"too large", test_support::Png(test_support::TestPicture(1, 1, AlphaCase::kOpaque), PngColour::kRgb),
       kChecker, Outcome::kRefused, English(msg::ImageTooLarge(20000, 1, kMaxImageSide))},
      {"DDS of a format no reader knows", DdsOfFormat(0x30315844), kChecker, Outcome::kRefused,
       English(msg::kDdsSourceUnsupported)},
      {"DDS ending inside its pixels", DdsOfFormat(static_cast<std::uint32_t>(codes::kFormatDxt5)), kChecker,
       Outcome::kRefused, English(msg::kDdsDataTruncated)},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
    ByteArray file = c.file;
    // A PNG keeps its width big-endian in bytes 16 to 19, and 0x00004E20 is 20000. Byte 16 is
    // already zero. The header's checksum is not redone, so the size has to be judged before any
    // complaint about the checksum.
    if (std::string(c.name) == "too large")
      file[16 + 1] = 0, file[16 + 2] = 0x4E, file[16 + 3] = 0x20;  // 20000 wide
    // DDS files and the file of plain x bytes get the .png name too, so the expected messages come
    // about only if the kind is told from the contents.
    Write(folder / "in.png", file);
    const ByteArray before = pack.Texture(c.texture).GetData(true);
    EXPECT_EQ(pack.session.ImportFile(c.texture, folder / "in.png", {}).outcome, c.outcome);
    ASSERT_EQ(pack.reporter.messages.size(), 1u);
    // rfind with position 0 can match just at the start, so this asks whether the text begins with
    // the expected words. The damaged picture needs that, as its case gives just the lead of the
    // message.
    EXPECT_EQ(pack.reporter.messages[0].text.rfind(c.message, 0), 0u) << pack.reporter.messages[0].text;
    EXPECT_EQ(pack.Texture(c.texture).GetData(true), before);
  }
}

// A palette of another length than 1024 bytes would be written past its room
// or read back short: pictures and DDS files alike are refused.
TEST(ImportFile, APaletteOfAnotherLengthTakesNothing) {
  TempFolder folder;
  test_support::PackLayout layout = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
  const std::int32_t rings = 8;  // P8_RINGS, 32 x 16
  layout.textures[rings].palette.resize(85);
  OpenedPack pack(layout, folder);
  const CTpkTexture& texture = pack.Texture(rings);
  // Shows that the odd length came through writing and opening the pack. Without that, the
  // refusals below would prove nothing.
  ASSERT_EQ(texture.TexPaletteLength, 85);
  // The picture has the texture's own size, and the DDS file is made from the texture itself, so
  // the palette length is all that can be refused.
  Write(folder / "in.png", PngOf(texture.TexWidth, texture.TexHeight));
  Write(folder / "in.dds", MakeDds(texture).bytes);
  for (const char* file : {"in.png", "in.dds"}) {
    SCOPED_TRACE(file);
    const ByteArray before = pack.Texture(rings).GetData(true);
    const CommandResult result = pack.session.ImportFile(rings, folder / file, {});
    EXPECT_EQ(result.outcome, Outcome::kRefused);
    // The number in the message is the length found, 85, and not the 1024 that would be taken.
    EXPECT_EQ(result.message, msg::PaletteLengthNotTaken(85));
    EXPECT_EQ(pack.Texture(rings).GetData(true), before);
    EXPECT_EQ(pack.Texture(rings).PaletteView().size(), 85u);
  }
}

// A P8 texture without palette room takes the pixels of a DDS file of its
// own format and keeps the palette it shows; a picture, whose colours would
// need a palette, is refused.
TEST(ImportFile, AP8TextureWithoutPaletteTakesDdsPixelsAndNoPicture) {
  TempFolder folder;
  test_support::PackLayout layout = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
  const std::int32_t rings = 8;  // P8_RINGS, 32 x 16
  layout.textures[rings].palette.clear();
  OpenedPack pack(layout, folder);
  // A copy, so the changed pixels and palette go into the DDS file while the texture in the pack
  // stays as it was opened.
  CTpkTexture exported = pack.Texture(rings);
  ASSERT_EQ(exported.TexPaletteLength, 0);
  ByteArray pixels = exported.GetData(true);
  // XOR with a value other than zero changes each byte, so no pixel of the file equals the old one
  // and a partial import would show.
  for (std::uint8_t& index : pixels) index = static_cast<std::uint8_t>(index ^ 0x5A);
  exported.SetData(pixels, true);
  // The file carries a palette that is plainly not the texture's own. The import must take the
  // pixels and leave this palette behind.
  exported.SetPalette(ByteArray(1024, 0x77));
  Write(folder / "in.dds", MakeDds(exported).bytes);
  Write(folder / "in.png", PngOf(exported.TexWidth, exported.TexHeight));
  // Read before either import, as the standard for the palette that has to stay.
  const ByteArray palette = pack.Texture(rings).GetPalette();

  // The refused picture goes first, so the DDS import after it also shows that the refusal left
  // the texture usable.
  const CommandResult picture = pack.session.ImportFile(rings, folder / "in.png", {});
  EXPECT_EQ(picture.outcome, Outcome::kRefused);
  EXPECT_EQ(picture.message, msg::kTextureNoPalette);

  ASSERT_EQ(pack.session.ImportFile(rings, folder / "in.dds", {}).outcome, Outcome::kDone);
  EXPECT_EQ(pack.Texture(rings).GetData(true), pixels);
  EXPECT_EQ(pack.Texture(rings).GetPalette(), palette);
  ASSERT_TRUE(pack.session.SaveFile(folder / "saved.bin").Done());
  // Opened from disk, since pixels and palette could be right in memory and still be lost on the
  // way through a save.
  OpenedPack saved(folder / "saved.bin");
  EXPECT_EQ(saved.Texture(rings).GetData(true), pixels);
  EXPECT_EQ(saved.Texture(rings).GetPalette(), palette);
}

// A file that cannot be read is a failure, not a refusal as for one whose contents do not fit. The
// text is searched and not compared whole, because the folder in the path differs from run to run.
TEST(ImportFile, AMissingFileFailsWithItsName) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  EXPECT_EQ(pack.session.ImportFile(kChecker, folder / "missing.png", {}).outcome, Outcome::kFailed);
  ASSERT_EQ(pack.reporter.messages.size(), 1u);
  EXPECT_NE(pack.reporter.messages[0].text.find("missing.png could not be read"), std::string::npos);
}

TEST(ImportFile, ATextureOfUnknownFormatTakesNoPicture) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain), folder);
  Write(folder / "in.png", PngOf(8, 8));
  // The refusal names the texture's format, so no better picture would help here.
  EXPECT_EQ(pack.session.ImportFile(4, folder / "in.png", {}).outcome, Outcome::kRefused);  // ODD_FORMAT
  EXPECT_EQ(pack.reporter.MessageTexts(),
            std::vector<std::string>{English(msg::kTextureFormatNotConvertible)});
}

// ---- Scaling and cancelling ---------------------------------------------------------

TEST(ImportFile, ScalesWhenAskedToOrWhenTheUserAgrees) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  Write(folder / "wide.png", PngOf(64, 40));
  // Told to scale, the command must not ask: it finishes and shows nothing, though 64 x 40 and 4 x
  // 2 have different proportions.
  EXPECT_EQ(pack.session.ImportFile(7, folder / "wide.png", {ResizeChoice::kScale, false}).outcome,
            Outcome::kDone);
  EXPECT_TRUE(pack.reporter.messages.empty());
  // The scaler is called directly for the expected picture. XRGB keeps 8 bits for each colour and
  // the picture is opaque, so the texture can be compared byte for byte.
  const RgbaImage scaled = ScaleImage(test_support::TestPicture(64, 40, AlphaCase::kOpaque), 4, 2);
  EXPECT_EQ(TextureToImage(pack.Texture(7))->rgba, scaled.rgba);  // XRGB, 4 x 2

  // Asked to ask: the question comes back, and nothing is shown or changed.
  const ByteArray before = pack.Texture(kChecker).GetData(true);
  // With kAsk the command ends as cancelled and hands the question back in its result. The caller
  // puts it to the user and has to call again with another choice to get the picture in.
  const CommandResult asked =
      pack.session.ImportFile(kChecker, folder / "wide.png", {ResizeChoice::kAsk, false});
  EXPECT_EQ(asked.outcome, Outcome::kCancelled);
  // The question names both sizes and the texture, and says what scaling does
  // to the picture's shape.
  EXPECT_EQ(asked.question,
            "The image is 64 \xC3\x97 40 pixels and the texture " + pack.Texture(kChecker).TexName +
                " is 32 \xC3\x97 32. Scale the image to 32 \xC3\x97 32? Its proportions will change.");
  // Both 64 x 64 and 32 x 32 are square, so here the question says the proportions stay, whereas
  // 64 x 40 into 32 x 32 changes them. The bytes C3 97 are the multiplication sign in UTF-8; the
  // space after them ends the hex escape.
  EXPECT_EQ(English(msg::ScaleImageQuestion(64, 64, "T", 32, 32)),
            "The image is 64 \xC3\x97 64 pixels and the texture T is 32 \xC3\x97 32. Scale the image to "
            "32 \xC3\x97 32? Its proportions stay as they are.");
  EXPECT_TRUE(pack.reporter.messages.empty());
  EXPECT_EQ(pack.Texture(kChecker).GetData(true), before);
}

TEST(ImportFile, CancellingLeavesTheTextureAsItWas) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  Write(folder / "in.png", PngOf(32, 32));
  const ByteArray before = pack.Texture(kChecker).GetData(true);
  // The reporter asks to cancel once it holds more figures than this, so 0 means right after the
  // first progress figure, with the work already begun.
  pack.reporter.cancelAfterProgress = 0;
  EXPECT_EQ(pack.session.ImportFile(kChecker, folder / "in.png", {}).outcome, Outcome::kCancelled);
  // The user is told of the cancel, and nothing else is shown.
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{English(msg::kConversionCancelled)});
  EXPECT_EQ(pack.Texture(kChecker).GetData(true), before);
}

TEST(ImportFile, ShowsProgressUpToTheWholeAndEndsIt) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  Write(folder / "in.png", PngOf(32, 32));
  ASSERT_EQ(pack.session.ImportFile(kChecker, folder / "in.png", {}).outcome, Outcome::kDone);
  // Guards the index below: with fewer than two figures the unsigned subtraction would wrap
  // around.
  ASSERT_GE(pack.reporter.progress.size(), 2u);
  // The last figure but one has to be the whole, done equal to total. The final pair of zeros is
  // the signal that ends the progress display.
  const auto last = pack.reporter.progress[pack.reporter.progress.size() - 2];
  EXPECT_EQ(last.first, last.second);
  EXPECT_EQ(pack.reporter.progress.back(), std::make_pair(std::int64_t{0}, std::int64_t{0}));
}

// ---- Packs of every kind --------------------------------------------------------------

class PicturesIntoEveryPack : public ::testing::TestWithParam<std::tuple<int, Storage>> {};

// Every texture of known format takes a picture; after a save and a reopen it
// shows the picture (as its format holds it), and a DDS export of the result
// imports again byte for byte.
TEST_P(PicturesIntoEveryPack, PicturesGoInAndSurviveASave) {
  const auto [platform, storage] = GetParam();
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(platform, storage, BlockKind::kLz), folder);
  const std::int32_t count = pack.File().TextureCount();
  // Holds what each texture shows right after its import, not the picture that went in: formats
  // that lose detail never give that back exactly, but a save must not change it further.
  std::vector<ByteArray> shown(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = pack.Texture(i);
    // Textures of unknown format take no picture. Their entry stays empty, and the second loop
    // skips them by the same test.
    if (texture.FmtFormatUnknown) continue;
    SCOPED_TRACE(texture.TexName);
    const auto png = folder / ("t" + std::to_string(i) + ".png");
    // Made to the texture's own size, so nothing is scaled, and with soft transparency, so that
    // losing it is noticed.
    Write(png, PngOf(texture.TexWidth, texture.TexHeight, AlphaCase::kSoft));
    ASSERT_EQ(pack.session.ImportFile(i, png, {}).outcome, Outcome::kDone);
    // P8 textures are opaque: the picture's transparency is said to be lost.
    const std::vector<std::string> warned = texture.FmtFormat == codes::kFormatP8
                                                ? std::vector<std::string>{English(msg::kP8MadeOpaque)}
                                                : std::vector<std::string>{};
    EXPECT_EQ(pack.reporter.MessageTexts(), warned);
    // Each texture's messages are checked alone; without this, the warning for a P8 texture would
    // count against the next one.
    pack.reporter.Clear();
    shown[static_cast<std::size_t>(i)] = MakePng(texture);
  }
  const auto saved = folder / "saved.bin";
  ASSERT_EQ(pack.session.SaveFile(saved).outcome, Outcome::kDone);
  OpenedPack reopened(saved);
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = reopened.Texture(i);
    if (texture.FmtFormatUnknown) continue;
    SCOPED_TRACE(texture.TexName);
    // Either the call decompresses the data now or it was decompressed already. This comes before
    // the pixels are read, since a compressed pack is opened with its data still packed.
    ASSERT_TRUE(reopened.session.EnsureDecompressed(texture) || texture.DataIsDecompressed);
    EXPECT_EQ(MakePng(texture), shown[static_cast<std::size_t>(i)]);
    const ByteArray before = texture.GetData(true);
    // Exporting and importing the same texture must end where it began. The one file is
    // overwritten for each texture in turn.
    Write(folder / "again.dds", MakeDds(texture).bytes);
    ASSERT_EQ(reopened.session.ImportFile(i, folder / "again.dds", {}).outcome, Outcome::kDone);
    EXPECT_EQ(texture.GetData(true), before);
  }
}

// Four packs cover three platform numbers and all three ways of storing that the tests here use.
// GoogleTest wants the generated names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Packs, PicturesIntoEveryPack,
    ::testing::Values(std::make_tuple(3, Storage::kPlain), std::make_tuple(3, Storage::kCompressed),
                      std::make_tuple(4, Storage::kPlain), std::make_tuple(5, Storage::kAffix)),
    [](const auto& info) {
      return test_support::SampleName(std::get<0>(info.param), std::get<1>(info.param), BlockKind::kLz);
    });

TEST(ImportFile, XboxP8PixelsAreStoredSwizzled) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain), folder);
  CTpkTexture& road = pack.Texture(0);  // ROAD_P8, 32 x 32 with levels
  ASSERT_TRUE(road.IsSwizzled());
  // The 100 asked for stays under the 256 entries of a P8 palette, so the picture can be held
  // exactly and compared byte for byte at the end.
  const RgbaImage picture = test_support::FewColours(32, 32, 100);
  Write(folder / "few.png", test_support::Png(picture, PngColour::kRgb));
  ASSERT_EQ(pack.session.ImportFile(0, folder / "few.png", {}).outcome, Outcome::kDone);
  // The two calls give the stored order and the plain order of the pixels. Were they equal, the
  // picture would have been stored unswizzled, although the texture is still read as swizzled.
  EXPECT_NE(road.GetData(true), road.GetData(false));
  EXPECT_EQ(TextureToImage(road)->rgba, picture.rgba);
}

// ---- Textures named by index, name or hash ------------------------------------------

TEST(TextureLookup, FindsByIndexNameOrHash) {
  TempFolder folder;
  test_support::PackLayout layout = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
  // The rename gives two textures one name if case is ignored, and it leaves the hash alone, so
  // texture 3 can still be found by that.
  layout.textures[3].name = "dxt1_checker";  // the name of texture 0, in other case
  OpenedPack pack(layout, folder);
  struct Case {
    const char* argument;
    std::optional<std::int32_t> index;
    std::string refusal;
  };
  // Plain digits are a decimal index: "008" is 8, and with nine textures "9" is one too many. The
  // 20-digit number is refused and not wrapped around. 0x with exactly 8 digits is a hash; the
  // rest are whole names in any case, so "Arg" does not find a longer name.
  const Case cases[] = {
      {"2", 2, ""},
      {"008", 8, ""},
      {"9", std::nullopt, English(msg::NoSuchTexture("9", 9))},
      {"99999999999999999999", std::nullopt, English(msg::NoSuchTexture("99999999999999999999", 9))},
      {"xrgb", 7, ""},
      {"Arg", std::nullopt, English(msg::NoTextureNamed("Arg"))},
      {"0x22220004", 3, ""},  // renamed, and still found by its hash
      {"0X22220008", 7, ""},
      {"0xa2220003", 2, ""},
      {"0x12345678", std::nullopt, English(msg::NoTextureWithHash("0x12345678"))},
      {"0x2222", std::nullopt, English(msg::NoTextureNamed("0x2222"))},  // not 8 digits: a name
      {"DXT1_CHECKER", std::nullopt, English(msg::TextureNameShared("DXT1_CHECKER", "0, 3"))},
  };
  // Both halves are checked each time: an index comes with an empty refusal, and a refusal comes
  // without an index.
  for (const Case& c : cases) {
    const TextureLookup lookup = FindTextureByArgument(pack.File(), c.argument);
    EXPECT_EQ(lookup.index, c.index) << c.argument;
    EXPECT_EQ(lookup.refusal, c.refusal) << c.argument;
  }
}

// ---- Whole folders ------------------------------------------------------------------

TEST(ImportAll, MatchesFilesByHashNameOrBareHashAndSaysWhatBecameOfEach) {
  TempFolder folder;
  test_support::PackLayout layout = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
  // The names differ in case alone, so twin.png fits both textures and must be refused with both
  // indices, not given to the first.
  layout.textures[4].name = "TWIN";
  layout.textures[5].name = "twin";
  OpenedPack pack(layout, folder);
  const auto in = folder / "in";
  std::filesystem::create_directories(in);
  Write(in / "Renamed (22220001).png", PngOf(32, 32));  // by the hash in brackets
  // Neither the name nor the extension has the case one would expect, and the file must still be
  // matched and read as a picture.
  Write(in / "xrgb.TGA",
        test_support::Tga(test_support::TestPicture(4, 2, AlphaCase::kOpaque), false, true, false));
  // The whole file name is a hash, without brackets or 0x in front. It belongs to texture 3, which
  // is 16 x 16.
  Write(in / "22220004.bmp", test_support::Bmp(test_support::TestPicture(16, 16, AlphaCase::kOpaque), false));
  Write(in / "nothing.png", PngOf(4, 4));         // no such texture
  Write(in / "twin.png", PngOf(4, 4));            // two textures of that name
  Write(in / "DXT1_ALPHA.png", PngOf(3, 3));      // of another size
  Write(in / "readme.txt", ByteArray{'h', 'i'});  // not a picture: not looked at
  // Texture 1 is DXT1_ALPHA, 16 x 8, whose file is 3 x 3; its bytes must outlast the refusal.
  const ByteArray refusedBefore = pack.Texture(1).GetData(true);

  const ImportAllReport report = pack.session.ImportAll(in, {});
  std::vector<std::string> lines;
  for (const ImportAllEntry& entry : report.entries) lines.push_back(entry.line.English());
  // The entries come sorted by byte value, digits before capitals before small letters, so the
  // report does not depend on the order in which the system lists the folder.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "22220004.bmp: imported",
                       "DXT1_ALPHA.png: refused: " + English(msg::ImageSizeMismatch(3, 3, 16, 8)),
                       "Renamed (22220001).png: imported",
                       "nothing.png: skipped: no such texture",
                       "twin.png: refused: " + English(msg::TextureNameShared("twin", "4, 5")),
                       "xrgb.TGA: imported",
                   }));
  // The counts add up to six of the seven files in the folder: readme.txt appears in neither the
  // lines nor the figures.
  EXPECT_EQ(report.imported, 3);
  EXPECT_EQ(report.skipped, 1);
  EXPECT_EQ(report.refused, 2);
  // Two files that named a texture were refused, which is enough to make this false.
  EXPECT_FALSE(report.AllMatchedImported());
  EXPECT_EQ(pack.Texture(1).GetData(true), refusedBefore);
  EXPECT_EQ(TextureToImage(pack.Texture(7))->rgba, test_support::TestPicture(4, 2, AlphaCase::kOpaque).rgba);
}

TEST(ImportAll, ACancelStopsAtTheFileAndCountsTheFilesNotTried) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  // All three files name texture 0 by its hash, so whichever was being converted at the cancel,
  // that one texture shows whether anything got in.
  for (const char* name : {"a (22220001).png", "b (22220001).png", "c (22220001).png"})
    Write(folder / name, PngOf(32, 32));
  const ByteArray before = pack.Texture(0).GetData(true);
  // The reporter needs more than one figure before it asks to cancel, so this takes effect after
  // the second.
  pack.reporter.cancelAfterProgress = 1;  // while the first picture is converted
  const ImportAllReport report = pack.session.ImportAll(folder.Path(), {});
  EXPECT_TRUE(report.cancelled);
  // The file being converted at the cancel counts as not tried as well: 3, not 2. It gets no entry
  // and is not among the refused.
  EXPECT_EQ(report.notTried, 3);
  EXPECT_TRUE(report.entries.empty());
  EXPECT_EQ(report.refused, 0);
  EXPECT_EQ(pack.Texture(0).GetData(true), before);
  EXPECT_FALSE(pack.session.IsChanged(0));
}

TEST(ImportAll, SaysWhereAP8TextureLostThePicturesTransparency) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  const CTpkTexture& p8 = pack.Texture(8);
  ASSERT_EQ(p8.FmtFormat, codes::kFormatP8);
  // Named after the texture alone, so it is matched by name. Its cut-out transparency is something
  // a P8 texture cannot keep.
  Write(folder / (p8.TexName + ".png"), PngOf(p8.TexWidth, p8.TexHeight, AlphaCase::kCutOut));
  const ImportAllReport report = pack.session.ImportAll(folder.Path(), {});
  ASSERT_EQ(report.entries.size(), 1u);
  // The warning becomes part of the file's own line, and the file still counts as imported.
  EXPECT_EQ(report.entries[0].line, p8.TexName + ".png: imported: " + English(msg::kP8MadeOpaque));
  EXPECT_EQ(report.imported, 1);
}

TEST(ImportAll, NamesTheTexturesItChanged) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  Write(folder / "XRGB (22220008).png", PngOf(4, 2));
  const ImportAllReport report = pack.session.ImportAll(folder.Path(), {});
  EXPECT_EQ(report.imported, 1);
  // The report gives the textures by index: the hash 22220008 belongs to texture 7.
  EXPECT_EQ(report.changed, std::vector<std::int32_t>{7});
  EXPECT_TRUE(pack.session.IsChanged(7));
  // ImportAll leaves the telling to its report, where a single import would show messages through
  // the reporter.
  EXPECT_TRUE(pack.reporter.messages.empty());
}

TEST(ExportAllPng, WritesEveryTextureAsNameAndHash) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kCompressed, BlockKind::kLz),
                  folder);
  // The pack's fifth texture has a format of no known layout: the export stops there.
  EXPECT_EQ(pack.session.ExportAll(folder.Path(), ExportKind::kPng).outcome, Outcome::kRefused);
  EXPECT_EQ(pack.reporter.MessageTexts(), std::vector<std::string>{English(msg::kPngUnsupportedFormat)});
  const ByteArray road = ReadFileBytes(folder / "ROAD_P8 (11110001).png");
  // The pack is compressed, so texture 0 is decoded before its picture is made. PNG loses nothing,
  // so the two must agree byte for byte.
  EXPECT_EQ(ReadImage(road).rgba, TextureToImage(*pack.session.Decode(0).texture)->rgba);
}

}  // namespace
}  // namespace quillet
