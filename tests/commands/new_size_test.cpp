// Textures that take the size of the picture imported into them: every format
// on every kind of pack (pixels, levels, the fields that stay), the bytes that
// follow the size where the pack confirms them and where it does not, new
// textures, sizes refused, Import All, and the odd textures real packs hold.
#include "commands/textures/new_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/texts/messages.h"
#include "commands/texts/size_messages.h"
#include "commands/textures/image_import.h"
#include "common/file_io.h"
#include "common/le_writer.h"
#include "pack/format_names.h"
#include "pack/pack_codes.h"
#include "pack/size_bytes.h"
#include "pack/texture_resize.h"
#include "pack/texture_template.h"
#include "pack/tpk_loader.h"
#include "sample_packs.h"
#include "session_test_util.h"
#include "test_image_files.h"
#include "texture/dds_export.h"
#include "texture/texture_image.h"

namespace quillet {
namespace {

using test_support::BlockKind;
using test_support::kPlatformPc4;
using test_support::kPlatformPc5;
using test_support::kPlatformXbox;
using test_support::OpenedPack;
using test_support::PackKind;
using test_support::Storage;
using test_support::TempFolder;

// Opaque pictures of few colours: P8, A8R8G8B8 and X8R8G8B8 keep them exactly.
RgbaImage PictureOf(TextureSize size) { return test_support::FewColours(size.width, size.height, 200); }

void WritePicture(const std::filesystem::path& path, TextureSize size) {
  WriteOutputFile(path, test_support::Png(PictureOf(size), test_support::PngColour::kRgba));
}

// Twice as wide and half as high, as far as the format lets it.
TextureSize NewSizeOf(const CTpkTexture& texture) {
  return {2 * texture.TexWidth, std::max(SmallestNewSide(texture.FmtFormat), texture.TexHeight / 2)};
}

std::int32_t FullChain(TextureSize size) {
  std::int32_t levels = 1;
  for (std::int32_t side = std::max(size.width, size.height); side > 1; side /= 2) ++levels;
  return levels;
}

std::vector<std::int32_t> UnknownValuesOf(const CTpkTexture& texture) {
  std::vector<std::int32_t> values;
  for (const UnknownValue& value : UnknownValues()) values.push_back(texture.*value.field);
  return values;
}

std::shared_ptr<const CTpkTexture> Decoded(OpenedPack& pack, std::int32_t index) {
  return pack.session.Decode(index).texture;
}

// ---- Every format on every kind of pack ----------------------------------------------

class NewSizeOnEveryPack : public ::testing::TestWithParam<PackKind> {};

// Each texture of known format takes a picture twice as wide and half as
// high: its size, levels (a full chain where it had more than one), data
// length and pitch follow; its name, hash, format and values of unknown
// meaning stay (the sample packs confirm no byte that follows the size). The
// pack saves, opens again with the same textures, and exports whole.
TEST_P(NewSizeOnEveryPack, TexturesTakeThePicturesSizeAndSurviveASave) {
  const PackKind& kind = GetParam();
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(kind.platform, kind.storage, kind.block), folder);
  ASSERT_TRUE(FindSizeBytes(pack.File()).empty());
  const std::int32_t count = pack.File().TextureCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const CTpkTexture before = pack.Texture(i).WithPixels({}, {});
    if (before.FmtFormatUnknown) continue;
    SCOPED_TRACE(before.TexName);
    const TextureSize size = NewSizeOf(before);
    const auto png = folder / ("t" + std::to_string(i) + ".png");
    WritePicture(png, size);
    const CommandResult result = pack.session.ImportFile(i, png, {ResizeChoice::kNewSize});
    ASSERT_EQ(result.outcome, Outcome::kDone) << result.message;
    EXPECT_TRUE(pack.reporter.messages.empty());

    const CTpkTexture& after = pack.Texture(i);
    const std::int32_t levels = HeldLevels(before) > 1 ? FullChain(size) : 1;
    EXPECT_EQ((TextureSize{after.TexWidth, after.TexHeight}), size);
    EXPECT_EQ(HeldLevels(after), levels);
    EXPECT_EQ(after.TexLength,
              codes::ChainBytes(*codes::FindPixelFormat(after.FmtFormat), size.width, size.height, levels));
    EXPECT_EQ(after.TexPitchOrLinearSize,
              PitchOrLinearSizeLike(before, before.FmtFormat, size.width, size.height)
                  .value_or(before.TexPitchOrLinearSize));
    EXPECT_EQ(after.TexName, before.TexName);
    EXPECT_EQ(after.Hash, before.Hash);
    EXPECT_EQ(after.Format(), before.Format());
    EXPECT_EQ(UnknownValuesOf(after), UnknownValuesOf(before));
    EXPECT_EQ(result.note, NewSizeNote(after, {}, {}));
    EXPECT_TRUE(pack.session.IsChanged(i));
  }

  const auto saved = folder / "saved.bin";
  ASSERT_EQ(pack.session.SaveFile(saved).outcome, Outcome::kDone) << pack.reporter.MessageTexts().back();
  OpenedPack reopened(saved);
  for (std::int32_t i = 0; i < count; ++i) {
    const CTpkTexture& held = pack.Texture(i);
    const CTpkTexture& read = reopened.Texture(i);
    SCOPED_TRACE(held.TexName);
    EXPECT_EQ(read.Header(), held.Header());
    EXPECT_EQ(read.Format(), held.Format());
    if (held.FmtFormatUnknown) continue;
    const auto shown = TextureToImage(*Decoded(reopened, i));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rgba, TextureToImage(held)->rgba);
    const codes::PixelFormatInfo& format = *codes::FindPixelFormat(held.FmtFormat);
    if (!codes::IsDxt(format.layout)) {
      EXPECT_EQ(shown->rgba, PictureOf({read.TexWidth, read.TexHeight}).rgba);
    }
  }
  std::filesystem::create_directories(folder / "exported");
  EXPECT_EQ(reopened.session.ExportAll(folder / "exported", ExportKind::kDds).outcome, Outcome::kDone)
      << reopened.reporter.MessageTexts().back();
}

INSTANTIATE_TEST_SUITE_P(Packs, NewSizeOnEveryPack, ::testing::ValuesIn(test_support::PackKindsWithHeaders()),
                         test_support::PackKindName);

// ---- Bytes that follow the size ----------------------------------------------------

class SizeBytesOfEveryPack : public ::testing::TestWithParam<PackKind> {};

// Where the pack confirms them, the bytes are set from the new size (and kept
// in the header copy of packs whose blocks carry one), and the note lists
// them; a texture whose own byte did not follow the pack's keeps it.
TEST_P(SizeBytesOfEveryPack, AreSetWhereThePackConfirmsThem) {
  const PackKind& kind = GetParam();
  TempFolder folder;
  OpenedPack pack(test_support::SizeFollowingPack(kind.platform, kind.storage, 1), folder);
  const std::vector<SizeByte> confirmed = FindSizeBytes(pack.File());
  std::vector<std::string> found;
  for (const SizeByte& size : confirmed)
    found.push_back(std::string(size.value->name) + "." + std::to_string(size.byte));
  EXPECT_EQ(found, (std::vector<std::string>{"TexF5.0", "TexF5.1", "TexF5.2", "FmtD2.0"}));

  // Texture 0 follows the pack; texture 1 holds 0x77 where the others hold
  // log2 of their width.
  for (const std::int32_t i : {0, 1}) {
    const CTpkTexture before = pack.Texture(i).WithPixels({}, {});
    SCOPED_TRACE(before.TexName);
    const TextureSize size{before.TexWidth * 4, before.TexHeight * 2};
    WritePicture(folder / "in.png", size);
    const CommandResult result = pack.session.ImportFile(i, folder / "in.png", {ResizeChoice::kNewSize});
    ASSERT_EQ(result.outcome, Outcome::kDone) << result.message;
    const CTpkTexture& after = pack.Texture(i);
    const bool mipmaps = HeldLevels(before) > 1;
    std::int32_t expected = test_support::SizeFollowingValue(size.width, size.height, mipmaps);
    if (i == 1) expected = (expected & ~0xFF) | 0x77;
    EXPECT_EQ(after.TexF5, expected);
    EXPECT_EQ(after.FmtD2, mipmaps ? FullChain(size) : 1);
    CTpkTexture same = after.WithPixels({}, {});
    same.TexF5 = before.TexF5;
    same.FmtD2 = before.FmtD2;
    EXPECT_EQ(UnknownValuesOf(same), UnknownValuesOf(before));
    const std::vector<SizeByte> kept = i == 0 ? std::vector<SizeByte>{} : std::vector<SizeByte>{confirmed[0]};
    std::vector<SizeByte> set = confirmed;
    if (i == 1) set.erase(set.begin());
    EXPECT_EQ(result.note,
              English(msg::NewSizeTaken(after.TexName, msg::SizeText(size.width, size.height),
                                        HeldLevels(after), SizeBytesText(set), SizeBytesText(kept), true)));
  }
  const auto saved = folder / "saved.bin";
  ASSERT_EQ(pack.session.SaveFile(saved).outcome, Outcome::kDone);
  OpenedPack reopened(saved);
  EXPECT_EQ(reopened.Texture(0).Header(), pack.Texture(0).Header());
  EXPECT_EQ(reopened.Texture(0).Format(), pack.Texture(0).Format());
}

INSTANTIATE_TEST_SUITE_P(Packs, SizeBytesOfEveryPack,
                         ::testing::ValuesIn(test_support::PackKindsWithHeaders()),
                         test_support::PackKindName);

// A pack of squares does not tell width from height: a square size sets the
// byte, another shape keeps it.
TEST(SizeBytes, OfAPackOfSquaresFollowASquareSizeOnly) {
  TempFolder folder;
  test_support::PackLayout layout = test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain);
  layout.textures.clear();
  for (const int side : {8, 16, 32, 64}) {
    layout.textures.push_back(test_support::MakeTexture("SQUARE_" + std::to_string(side),
                                                        0x55550000u + static_cast<std::uint32_t>(side),
                                                        test_support::PixelFormat::kA8R8G8B8, side, side));
    layout.textures.back().kept.texF1 = side == 8 ? 3 : side == 16 ? 4 : side == 32 ? 5 : 6;
  }
  OpenedPack pack(layout, folder);
  const std::vector<SizeByte> confirmed = FindSizeBytes(pack.File());
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0].facts, (std::vector<SizeFact>{SizeFact::kLog2Width, SizeFact::kLog2Height}));

  WritePicture(folder / "square.png", {128, 128});
  ASSERT_TRUE(pack.session.ImportFile(0, folder / "square.png", {ResizeChoice::kNewSize}).Done());
  EXPECT_EQ(pack.Texture(0).TexF1, 7);
  WritePicture(folder / "wide.png", {256, 64});
  const CommandResult wide = pack.session.ImportFile(1, folder / "wide.png", {ResizeChoice::kNewSize});
  ASSERT_TRUE(wide.Done());
  EXPECT_EQ(pack.Texture(1).TexF1, 4);
  EXPECT_EQ(wide.note, English(msg::NewSizeTaken("SQUARE_16", msg::SizeText(256, 64), 1, Text(),
                                                 SizeBytesText(confirmed), true)));
}

// A new texture takes the bytes that follow the size from its own size; the
// note says so where its template had another size.
TEST(SizeBytes, OfANewTextureFollowItsSize) {
  TempFolder folder;
  OpenedPack pack(test_support::SizeFollowingPack(test_support::kPlatformPc4, Storage::kCompressed), folder);
  WritePicture(folder / "new.png", {128, 32});
  AddOptions options;
  options.like = 1;  // DXT5_WIDE, 64 x 16 with mipmaps
  const CommandResult added = pack.session.AddTexture(folder / "new.png", {"NEW_WIDE", 0x00001234u}, options);
  ASSERT_TRUE(added.Done()) << added.message;
  const CTpkTexture& made = pack.Texture(*added.select);
  EXPECT_EQ(made.TexF5, test_support::SizeFollowingValue(128, 32, true));
  EXPECT_EQ(made.FmtD2, 8);
  EXPECT_NE(added.note.English().find(
                English(msg::AddedSizeBytesSet("NEW_WIDE", SizeBytesText(FindSizeBytes(pack.File()))))),
            std::string::npos)
      << added.note;
}

// ---- Sizes refused -------------------------------------------------------------------

TEST(NewSize, SizesATextureMayNotTakeAreRefusedNamingTheNearest) {
  struct Case {
    const char* name;
    std::int32_t texture;  // of the PC sample pack
    TextureSize picture;
    std::vector<TextureSize> nearest;
  };
  const Case cases[] = {
      {"no power of two", 8, {300, 200}, {{256, 128}, {512, 256}}},  // P8_RINGS
      {"one side too small for DXT", 0, {2, 8}, {{4, 8}}},           // DXT1_CHECKER
      {"one pixel for DXT", 3, {1, 1}, {{4, 4}}},                    // DXT3
      {"wider than 4096", 6, {8192, 16}, {{4096, 16}}},              // ARGB
      {"both sides off", 7, {5000, 3}, {{4096, 2}, {4096, 4}}},      // XRGB
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
    const CTpkTexture before = pack.Texture(c.texture);
    WritePicture(folder / "in.png", c.picture);
    const CommandResult result =
        pack.session.ImportFile(c.texture, folder / "in.png", {ResizeChoice::kNewSize});
    EXPECT_EQ(result.outcome, Outcome::kRefused);
    EXPECT_EQ(NearestAllowedSizes(before.FmtFormat, c.picture), c.nearest);
    ASSERT_EQ(pack.reporter.messages.size(), 1u);
    const auto text = [](TextureSize s) { return msg::SizeText(s.width, s.height); };
    EXPECT_EQ(pack.reporter.messages[0].text,
              English(msg::NewSizeRefused(c.picture.width, c.picture.height,
                                          FormatDisplayName(before.FmtFormat, before.FmtAlphaChannel),
                                          SmallestNewSide(before.FmtFormat), 4096, text(c.nearest.front()),
                                          c.nearest.size() > 1 ? text(c.nearest.back()) : Text())));
    EXPECT_EQ(pack.Texture(c.texture).Header(), before.Header());
    EXPECT_EQ(pack.Texture(c.texture).GetData(true), before.GetData(true));
    EXPECT_FALSE(pack.session.IsChanged(c.texture));
  }
}

// A texture whose new data fit where it was keeps its place; one that grows
// past the next texture's data goes after every texture.
TEST(NewSize, ATextureKeepsItsPlaceWhereItFitsElseGoesAfterTheOthers) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  const CTpkTexture shrinking = pack.Texture(8);  // P8_RINGS, 32 x 16
  WritePicture(folder / "small.png", {8, 4});
  ASSERT_TRUE(pack.session.ImportFile(8, folder / "small.png", {ResizeChoice::kNewSize}).Done());
  EXPECT_EQ(pack.Texture(8).TexMemStart, shrinking.TexMemStart);
  EXPECT_EQ(pack.Texture(8).TexPaletteOffset,
            shrinking.TexMemStart + 43);  // right after its 43 bytes of levels

  // DXT5_GRADIENT_NAME_24_CH lies between others.
  std::int64_t end = 0;
  for (std::int32_t i = 0; i < pack.File().TextureCount(); ++i) {
    if (i == 5) continue;
    const CTpkTexture& texture = pack.Texture(i);
    end = std::max<std::int64_t>(end, std::int64_t{texture.TexMemStart} + texture.TexLength);
    if (texture.TexPaletteLength > 0) {
      end = std::max<std::int64_t>(end, std::int64_t{texture.TexPaletteOffset} + texture.TexPaletteLength);
    }
  }
  WritePicture(folder / "large.png", {256, 256});
  ASSERT_TRUE(pack.session.ImportFile(5, folder / "large.png", {ResizeChoice::kNewSize}).Done());
  EXPECT_GE(pack.Texture(5).TexMemStart, end);
  ASSERT_TRUE(pack.session.SaveFile(folder / "saved.bin").Done());
}

// A DDS file of the texture's own format at another size goes in byte for
// byte: its DXT blocks are not made again.
TEST(NewSize, ADdsFileOfTheTexturesFormatGoesInAsItIs) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  CTpkTexture larger = pack.Texture(0).WithPixels({}, {});  // DXT1_CHECKER, 32 x 32 with levels
  TakeNewSize(larger, {64, 16});
  ByteArray blocks(static_cast<std::size_t>(larger.TexLength));
  for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i] = static_cast<std::uint8_t>(i * 37 + i / 7);
  larger.SetData(blocks, true);
  WriteOutputFile(folder / "larger.dds", MakeDds(larger).bytes);
  ASSERT_TRUE(pack.session.ImportFile(0, folder / "larger.dds", {ResizeChoice::kNewSize}).Done());
  EXPECT_EQ(pack.Texture(0).TexWidth, 64);
  EXPECT_EQ(pack.Texture(0).GetData(true), blocks);
}

// A texture of a format Quillet does not know takes no picture and no size.
TEST(NewSize, ATextureOfUnknownFormatTakesNoOtherSize) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain), folder);
  CTpkTexture other = pack.Texture(2).WithPixels({}, {});  // SKY_DXT1
  TakeNewSize(other, {16, 16});
  other.SetData(ByteArray(static_cast<std::size_t>(other.TexLength), 0), true);
  WriteOutputFile(folder / "other.dds", MakeDds(other).bytes);
  WritePicture(folder / "other.png", {16, 16});
  for (const char* file : {"other.dds", "other.png"}) {
    const CommandResult result =
        pack.session.ImportFile(4, folder / file, {ResizeChoice::kNewSize});  // ODD_FORMAT
    EXPECT_EQ(result.outcome, Outcome::kRefused) << file;
    EXPECT_EQ(result.message, msg::kTextureFormatNotConvertible) << file;
  }
  EXPECT_EQ(pack.Texture(4).TexWidth, 8);
}

// ---- Import All ----------------------------------------------------------------------

// Asked to ask, Import All asks before it begins where files have another size
// than their textures, and imports nothing; given the answer, each texture
// takes its file's size where it may, and each line says what became of it.
TEST(NewSize, ImportAllAsksFirstThenGivesTexturesThePicturesSizes) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed, BlockKind::kLz),
                  folder);
  const auto in = folder / "in";
  std::filesystem::create_directories(in);
  WritePicture(in / "DXT3.png", {32, 32});        // DXT3 is 16 x 16
  WritePicture(in / "P8_RINGS.png", {300, 200});  // no power of two
  WritePicture(in / "XRGB.png", {4, 2});          // its own size

  const ImportAllReport asked = pack.session.ImportAll(in, {ResizeChoice::kAsk});
  EXPECT_EQ(asked.question, English(msg::ImportAllSizeQuestion(2, "DXT3.png", msg::SizeText(32, 32), "DXT3",
                                                               msg::SizeText(16, 16))));
  EXPECT_TRUE(asked.offersNewSize);
  EXPECT_TRUE(asked.entries.empty());
  EXPECT_FALSE(pack.session.AnyChanged());

  const ImportAllReport report = pack.session.ImportAll(in, {ResizeChoice::kNewSize});
  std::vector<std::string> lines;
  for (const ImportAllEntry& entry : report.entries) lines.push_back(entry.line.English());
  const CTpkTexture& rings = pack.Texture(8);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "DXT3.png: imported: " + NewSizeNote(pack.Texture(3), {}, {}).English(),
                       "P8_RINGS.png: refused: " +
                           English(msg::NewSizeRefused(300, 200, "P8", 1, 4096, msg::SizeText(256, 128),
                                                       msg::SizeText(512, 256))),
                       "XRGB.png: imported",
                   }));
  EXPECT_EQ(pack.Texture(3).TexWidth, 32);
  EXPECT_EQ(rings.TexWidth, 32);
  ASSERT_TRUE(pack.session.SaveFile(folder / "saved.bin").Done());
  OpenedPack reopened(folder / "saved.bin");
  EXPECT_EQ(TextureToImage(*Decoded(reopened, 3))->width, 32);
}

// ---- Odd textures --------------------------------------------------------------------

// The payload offset of the pack's texture header chunk.
std::size_t TextureHeadersAt(const ByteArray& bytes) {
  const LoadResult loaded = LoadPackBytes(bytes);
  for (std::int32_t i = 0; loaded && i < loaded.file->ChunkCount(); ++i) {
    if (static_cast<std::uint32_t>(loaded.file->GetChunk(i).Id) == codes::kTextureHeaderChunk) {
      return static_cast<std::size_t>(loaded.file->GetChunk(i).Offset);
    }
  }
  ADD_FAILURE() << "no texture header chunk";
  return 0;
}

// P8 data whose length is no multiple of 4, a palette a few bytes past the
// pixels, and (Xbox) P8 data that do not fill the texture's size: each takes a
// new size, and the pack saves, opens again and exports whole.
TEST(NewSize, OddTexturesTakeNewSizesOnEveryLayout) {
  using test_support::PixelFormat;
  // The blocks of header copies are stored: the length below is changed in
  // the file's bytes.
  const PackKind kinds[] = {{kPlatformPc4, Storage::kPlain, BlockKind::kStored},
                            {kPlatformPc5, Storage::kCompressed, BlockKind::kLz},
                            {kPlatformPc5, Storage::kAffix, BlockKind::kStored},
                            {kPlatformXbox, Storage::kPlain, BlockKind::kStored},
                            {kPlatformXbox, Storage::kCompressed, BlockKind::kLz}};
  for (const PackKind& kind : kinds) {
    SCOPED_TRACE(test_support::SampleName(kind.platform, kind.storage, kind.block));
    test_support::PackLayout layout = test_support::SamplePack(kind.platform, kind.storage, kind.block);
    layout.textures.resize(2);
    for (const char* name : {"P8_ODD_LENGTH", "P8_PALETTE_GAP"}) {
      test_support::TextureLayout odd = test_support::MakeTexture(
          name, 0x66660000u + static_cast<std::uint32_t>(layout.textures.size()), PixelFormat::kP8, 16, 16);
      odd.pixels.insert(odd.pixels.end(), {1, 2, 3});
      odd.block = kind.block;
      layout.textures.push_back(std::move(odd));
    }
    if (kind.platform == 3) {
      test_support::TextureLayout shortData =
          test_support::MakeTexture("P8_SHORT", 0x66660009u, PixelFormat::kP8, 32, 32);
      shortData.pixels.resize(600);
      shortData.block = kind.block;
      layout.textures.push_back(std::move(shortData));
    }
    const test_support::BuiltPack built = test_support::BuildPack(layout);
    ByteArray bytes = built.bytes;
    // P8_PALETTE_GAP: its pixels end 3 bytes before its palette. Its length
    // is in the texture header chunk, or in the header copy that ends its
    // stored block.
    const test_support::BuiltTexture& gap = built.textures[3];
    const std::size_t gapLength =
        kind.storage == Storage::kAffix
            ? static_cast<std::size_t>(gap.blockOffset) + gap.block.size() - codes::kAffixLength + 56
            : TextureHeadersAt(bytes) + 3 * codes::kTextureHeaderLength + 56;
    StoreLe32(bytes.data() + gapLength, 256);
    TempFolder folder;
    WriteOutputFile(folder / "odd.bin", bytes);
    OpenedPack pack(folder / "odd.bin");
    ASSERT_EQ(pack.Texture(3).TexPaletteOffset - pack.Texture(3).TexMemStart, 259);

    for (std::int32_t i = 0; i < pack.File().TextureCount(); ++i) {
      const CTpkTexture before = pack.Texture(i).WithPixels({}, {});
      if (before.FmtFormatUnknown) continue;
      SCOPED_TRACE(before.TexName);
      const TextureSize size{before.TexWidth * 2, before.TexHeight * 2};
      WritePicture(folder / "in.png", size);
      ASSERT_EQ(pack.session.ImportFile(i, folder / "in.png", {ResizeChoice::kNewSize}).outcome,
                Outcome::kDone);
      EXPECT_EQ(pack.Texture(i).TexWidth, size.width);
    }
    const CommandResult saved = pack.session.SaveFile(folder / "saved.bin");
    ASSERT_TRUE(saved.Done()) << saved.message;
    OpenedPack reopened(folder / "saved.bin");
    for (std::int32_t i = 0; i < pack.File().TextureCount(); ++i) {
      EXPECT_EQ(reopened.Texture(i).Header(), pack.Texture(i).Header()) << i;
    }
    std::filesystem::create_directories(folder / "exported");
    EXPECT_EQ(reopened.session.ExportAll(folder / "exported", ExportKind::kPng).outcome, Outcome::kDone);
  }
}

}  // namespace
}  // namespace quillet
