// Xbox P8 textures whose data do not fill their levels (they end inside one,
// or run past the last), and textures taller than wide, whose levels the
// swizzle reads along the rows: for such data the two pixel orders do not
// carry the same bytes. Each alone in a plain and in a compressed pack:
// opened and saved, or decoded and saved, every byte stays; a picture taken
// in goes into a plain pack as it is, into a block only where the swizzle
// holds it whole (else the save is refused, naming the texture); the exports
// show what the data hold.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/folder/pack_folder.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "english_text.h"
#include "pack/codec_glue.h"
#include "pack/tpk_loader.h"
#include "session_test_util.h"
#include "test_image_files.h"
#include "texture/image_file.h"

namespace quillet {
namespace {

using test_support::OpenedPack;
using test_support::Storage;
using test_support::TempFolder;

struct OddP8 {
  std::string name;
  int width;
  int height;
  std::size_t length;
  // Whether the swizzled order of a block holds rows of this length whole
  // (it does not where they end inside a level, or the texture is taller
  // than wide), the odd bytes of a plain pack or a picture's levels.
  bool swizzleHoldsRows;
};

const OddP8 kOddTextures[] = {
    {"ENDS_IN_THE_TOP_LEVEL", 8, 8, 40, false},   {"A_FEW_BYTES", 8, 8, 5, false},
    {"WIDE_ENDS_IN_TOP_LEVEL", 16, 4, 50, false}, {"ENDS_IN_THE_SECOND_LEVEL", 16, 16, 300, false},
    {"TWO_WHOLE_LEVELS", 8, 8, 80, true},         {"PAST_THE_LEVELS", 8, 8, 90, true},
    {"WIDE_WITH_ITS_LEVELS", 16, 8, 171, true},   {"TALL", 2, 8, 16, false},
    {"TALL_WITH_ITS_LEVELS", 4, 16, 86, false},   {"ODD_SIDES", 3, 5, 15, false},
};

struct OddCase {
  OddP8 texture;
  Storage storage;
};

std::vector<OddCase> OddCases() {
  std::vector<OddCase> cases;
  for (const OddP8& texture : kOddTextures) {
    for (const Storage storage : {Storage::kPlain, Storage::kCompressed}) cases.push_back({texture, storage});
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<OddCase>& info) {
  return info.param.texture.name + (info.param.storage == Storage::kPlain ? "_Plain" : "_Compressed");
}

bool Plain(const OddCase& c) { return c.storage == Storage::kPlain; }

// Bytes that no picture gives: in a plain pack as its data area holds them, in
// a block as it holds them.
ByteArray OddBytes(std::size_t length) {
  ByteArray bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

test_support::PackLayout LayoutOf(const OddCase& c, std::size_t paletteLength = 1024) {
  test_support::PackLayout layout;
  layout.platform = 3;
  layout.storage = c.storage;
  test_support::TextureLayout texture = test_support::MakeTexture(
      c.texture.name, 0x0DD00001, test_support::PixelFormat::kP8, c.texture.width, c.texture.height, true);
  texture.pixels = OddBytes(c.texture.length);
  texture.storedAsGiven = true;
  texture.block = test_support::BlockKind::kLz;
  texture.palette.resize(paletteLength);
  layout.textures.push_back(std::move(texture));
  return layout;
}

// What the pack's file stores for its one texture: the decoded block, or
// (plain) the whole file, whose data area holds the pixels as they are.
ByteArray Stored(const std::filesystem::path& path) {
  const ByteArray file = ReadFileBytes(path);
  const LoadResult loaded = LoadPackBytes(file);
  if (!loaded || !loaded.file->CompressedData) return file;
  return DecodeBlock(loaded.file->GetTexture(0).CmpDataView()).value_or(ByteArray{});
}

std::optional<ByteArray> Exported(Session& session, const std::filesystem::path& path, ExportKind kind) {
  if (!session.ExportTexture(0, path, kind).Done()) return std::nullopt;
  return ReadFileBytes(path);
}

class OddXboxP8 : public ::testing::TestWithParam<OddCase> {};

TEST_P(OddXboxP8, OpenedAndSavedKeepsEveryByte) {
  TempFolder folder;
  OpenedPack pack(LayoutOf(GetParam()), folder);
  const CommandResult saved = pack.session.SaveFile(folder / "saved.bin");
  ASSERT_TRUE(saved.Done()) << saved.message;
  EXPECT_EQ(ReadFileBytes(folder / "saved.bin"), ReadFileBytes(pack.path));
}

TEST_P(OddXboxP8, DecodedAndSavedKeepsEveryByte) {
  TempFolder folder;
  OpenedPack pack(LayoutOf(GetParam()), folder);
  ASSERT_TRUE(pack.session.DecodeAll().Done());
  const CommandResult saved = pack.session.SaveFile(folder / "saved.bin");
  ASSERT_TRUE(saved.Done()) << saved.message;
  EXPECT_EQ(Stored(folder / "saved.bin"), Stored(pack.path));
}

// Into DDS files, and with a palette that no DDS file holds into raw data,
// which keep the swizzled order: a plain pack's rows that this order does not
// hold whole are refused with a message that names the texture.
TEST_P(OddXboxP8, UnpackedAndPackedIsTheSavedPackOrRefused) {
  const OddCase& c = GetParam();
  for (const std::size_t paletteLength : {1024, 512}) {
    SCOPED_TRACE(std::to_string(paletteLength) + " bytes of palette");
    TempFolder folder;
    OpenedPack pack(LayoutOf(c, paletteLength), folder);
    ASSERT_TRUE(pack.session.SaveFile(folder / "saved.bin").Done());
    if (paletteLength != 1024 && Plain(c) && !c.texture.swizzleHoldsRows) {
      try {
        UnpackPack(pack.session, folder / "unpacked", ExportKind::kDds);
        ADD_FAILURE() << "unpacked";
      } catch (const PackFolderError& error) {
        EXPECT_EQ(error.what(), msg::NoRawDataHoldsTexture(c.texture.name));
      }
      continue;
    }
    UnpackPack(pack.session, folder / "unpacked", ExportKind::kDds);
    BuiltPack built = BuildPackFromFolder(folder / "unpacked", {});
    test_support::FakeReporter reporter;
    Session packed(reporter);
    packed.OpenBuilt(std::move(built.file), folder / "packed.bin");
    const CommandResult saved = packed.SaveFile(folder / "packed.bin");
    ASSERT_TRUE(saved.Done()) << saved.message;
    EXPECT_EQ(ReadFileBytes(folder / "packed.bin"), ReadFileBytes(folder / "saved.bin"));
  }
}

// A picture at the texture's size, one of a new square size and one of a
// new size taller than wide, of colours enough that no two of its pixels
// share an index by chance. What the texture then shows is what the saved
// pack shows.
TEST_P(OddXboxP8, APictureTakenInIsSavedWholeOrRefused) {
  const OddCase& c = GetParam();
  struct Picture {
    const char* what;
    int width;
    int height;
    bool swizzleHoldsIt;
  };
  const Picture pictures[] = {{"same size", c.texture.width, c.texture.height, c.texture.swizzleHoldsRows},
                              {"square", 32, 32, true},
                              {"tall", 8, 32, false}};
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.what);
    TempFolder folder;
    OpenedPack pack(LayoutOf(c), folder);
    const auto file = folder / "picture.png";
    WriteOutputFile(file, test_support::Png(test_support::FewColours(picture.width, picture.height, 256),
                                            test_support::PngColour::kRgb));
    const CommandResult imported = pack.session.ImportFile(0, file, {ResizeChoice::kNewSize});
    ASSERT_TRUE(imported.Done()) << imported.message;
    const std::optional<ByteArray> shown = Exported(pack.session, folder / "shown.dds", ExportKind::kDds);
    ASSERT_TRUE(shown);

    const auto out = folder / "saved.bin";
    const CommandResult saved = pack.session.SaveFile(out);
    if (Plain(c) || picture.swizzleHoldsIt) {
      ASSERT_TRUE(saved.Done()) << saved.message;
      OpenedPack reopened(out);
      EXPECT_EQ(Exported(reopened.session, folder / "reopened.dds", ExportKind::kDds), shown);
    } else {
      EXPECT_EQ(saved.outcome, Outcome::kFailed);
      EXPECT_NE(saved.message.English().find(English(msg::SaveTextureSwizzleDropsPixels(0, c.texture.name))),
                std::string::npos)
          << saved.message;
      EXPECT_FALSE(std::filesystem::exists(out));
    }
  }
}

// DDS files carry every byte, a plain pack's exactly as its file holds them.
// A PNG picture shows the top level with the pixels the data hold, those
// they do not hold black, as the panel shows them. A BMP file, which has no
// way to show a pixel the data do not hold, is refused for a top level the
// data end inside.
TEST_P(OddXboxP8, ExportsShowWhatTheDataHold) {
  const OddCase& c = GetParam();
  TempFolder folder;
  OpenedPack pack(LayoutOf(c), folder);
  const ByteArray bytes = OddBytes(c.texture.length);
  const ByteArray palette = pack.Texture(0).GetPalette();

  const std::optional<ByteArray> dds = Exported(pack.session, folder / "t.dds", ExportKind::kDds);
  ASSERT_TRUE(dds);
  const std::size_t pixelsAt = 128 + palette.size();
  ASSERT_GE(dds->size(), pixelsAt + bytes.size());
  if (Plain(c)) {
    EXPECT_EQ(ByteArray(dds->begin() + pixelsAt, dds->begin() + pixelsAt + bytes.size()), bytes);
  }

  const std::optional<ByteArray> png = Exported(pack.session, folder / "t.png", ExportKind::kPng);
  ASSERT_TRUE(png);
  const RgbaImage picture = ReadImage(*png);
  ASSERT_EQ(picture.width, c.texture.width);
  ASSERT_EQ(picture.height, c.texture.height);
  if (Plain(c)) {
    for (std::size_t i = 0; i < picture.PixelCount(); ++i) {
      const std::uint8_t* shown = picture.rgba.data() + 4 * i;
      const std::uint8_t* entry = i < bytes.size() ? palette.data() + 4 * std::size_t{bytes[i]} : nullptr;
      const std::vector<int> expected =
          entry ? std::vector<int>{entry[2], entry[1], entry[0], 255} : std::vector<int>{0, 0, 0, 255};
      ASSERT_EQ((std::vector<int>{shown[0], shown[1], shown[2], shown[3]}), expected) << "pixel " << i;
    }
  }

  const bool topLevelHeld = c.texture.length >= static_cast<std::size_t>(c.texture.width * c.texture.height);
  const CommandResult bmp = pack.session.ExportTexture(0, folder / "t.bmp", ExportKind::kBmp);
  EXPECT_EQ(bmp.Done(), topLevelHeld) << bmp.message;
  if (!topLevelHeld) {
    EXPECT_NE(bmp.message.English().find(English(msg::kBmpDataShort)), std::string::npos) << bmp.message;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OddXboxP8, ::testing::ValuesIn(OddCases()), CaseName);

}  // namespace
}  // namespace quillet
