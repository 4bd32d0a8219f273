#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "commands/texts/messages.h"
#include "common/le_reader.h"
#include "common/le_writer.h"
#include "pack/codec_glue.h"
#include "pack/pack_codes.h"
#include "sample_packs.h"
#include "session_test_util.h"
#include "test_pack_table.h"

namespace quillet {
namespace {

using test_support::BlockKind;
using test_support::OpenedPack;
using test_support::PixelFormat;
using test_support::Storage;
using test_support::TempFolder;

std::string Magic(const ByteArray& block) { return std::string(block.begin(), block.begin() + 4); }

test_support::PackLayout ThreeTextures(Storage storage) {
  test_support::PackLayout layout;
  layout.platform = 5;
  layout.storage = storage;
  layout.textures = {test_support::MakeTexture("A", 1, PixelFormat::kDxt1, 8, 8),
                     test_support::MakeTexture("B", 2, PixelFormat::kA8R8G8B8, 128, 128),
                     test_support::MakeTexture("C", 3, PixelFormat::kP8, 64, 64)};
  for (auto& texture : layout.textures) texture.block = BlockKind::kLz;
  return layout;
}

TEST(Save, RemakesOnlyTheBlocksOfDecodedTextures) {
  TempFolder folder;
  OpenedPack pack(ThreeTextures(Storage::kCompressed), folder);
  const ByteArray first = pack.Texture(0).GetCmpData();
  ASSERT_TRUE(pack.session.EnsureDecompressed(pack.Texture(1)));
  pack.reporter.Clear();

  EXPECT_EQ(pack.session.Save().outcome, Outcome::kDone);
  EXPECT_EQ(pack.reporter.statuses,
            (std::vector<std::string>{"Compressed data exists for texture 1 of 3",
                                      "Compressing data for texture 2 of 3",
                                      "Compressed data exists for texture 3 of 3", "", "Saving...", ""}));
  EXPECT_EQ(pack.Texture(0).GetCmpData(), first);
  EXPECT_EQ(Magic(pack.Texture(1).GetCmpData()), "RAWW");  // no palette: a stored block

  // A second save makes the block anew again.
  pack.Texture(1).SetCmpData(ByteArray{});
  EXPECT_EQ(pack.session.Save().outcome, Outcome::kDone);
  EXPECT_EQ(Magic(pack.Texture(1).GetCmpData()), "RAWW");
}

TEST(Save, UncompressedPackShowsOnlySaving) {
  TempFolder folder;
  OpenedPack pack(ThreeTextures(Storage::kPlain), folder);
  EXPECT_EQ(pack.session.Save().outcome, Outcome::kDone);
  EXPECT_EQ(pack.reporter.statuses, (std::vector<std::string>{English(msg::kSaving), ""}));
}

TEST(Save, BlockKindAndImageFollowThePack) {
  // Affix pack, no palette: a stored block of pixels and affix data.
  {
    TempFolder folder;
    OpenedPack pack(ThreeTextures(Storage::kAffix), folder);
    CTpkTexture& texture = pack.Texture(1);
    ASSERT_TRUE(pack.session.EnsureDecompressed(texture));
    ASSERT_EQ(pack.session.Save().outcome, Outcome::kDone);
    const ByteArray block = texture.GetCmpData();
    EXPECT_EQ(block.size(), 16u + 65536u + 156u);
    EXPECT_EQ(Magic(block), "RAWW");
    EXPECT_EQ(ByteArray(block.end() - 156, block.end()), texture.GetAffixData());
  }
  // Palette, headers outside the blocks: an LZ block of pixels, then palette.
  {
    TempFolder folder;
    OpenedPack pack(ThreeTextures(Storage::kCompressed), folder);
    CTpkTexture& texture = pack.Texture(2);
    ASSERT_TRUE(pack.session.EnsureDecompressed(texture));
    ASSERT_EQ(pack.session.Save().outcome, Outcome::kDone);
    EXPECT_EQ(Magic(texture.GetCmpData()), "VRAK");
    const std::size_t pixelRoom = static_cast<std::size_t>(texture.TexPaletteOffset - texture.TexMemStart);
    ByteArray expected = texture.GetData(true);
    expected.resize(pixelRoom, 0);
    const ByteArray palette = texture.GetPalette();
    expected.insert(expected.end(), palette.begin(), palette.end());
    EXPECT_EQ(DecompressData(texture.GetCmpData()), expected);
  }
}

TEST(SaveFile, ChoosesTheTargetOfLaterSaves) {
  TempFolder folder;
  OpenedPack pack(ThreeTextures(Storage::kPlain), folder);
  const ByteArray original = ReadFileBytes(pack.path);

  EXPECT_EQ(pack.session.SaveFile(folder / "copy.bin").outcome, Outcome::kDone);
  EXPECT_EQ(pack.session.Caption(), "Quillet - [copy.bin]");
  EXPECT_EQ(pack.session.FileTitle(), "copy.bin");
  pack.Texture(0).TexName = "RENAMED";
  EXPECT_EQ(pack.session.Save().outcome, Outcome::kDone);
  EXPECT_EQ(ReadFileBytes(pack.path), original);
  OpenedPack copy(folder / "copy.bin");
  EXPECT_EQ(copy.Texture(0).TexName, "RENAMED");
}

TEST(Save, RefusalLeavesTheTargetAsItWas) {
  TempFolder folder;
  OpenedPack pack(ThreeTextures(Storage::kCompressed), folder);
  const ByteArray original = ReadFileBytes(pack.path);
  pack.Texture(2).SetCmpData(ByteArray{});  // a texture of a compressed pack without block

  EXPECT_EQ(pack.session.Save().outcome, Outcome::kFailed);
  ASSERT_EQ(pack.reporter.messages.size(), 1u);
  EXPECT_EQ(pack.reporter.messages[0].icon, Icon::Error);
  EXPECT_NE(pack.reporter.messages[0].text.find("The file is unchanged."), std::string::npos);
  EXPECT_EQ(pack.reporter.statuses.back(), "");
  EXPECT_EQ(ReadFileBytes(pack.path), original);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Save, PixelDataLongerThanTheirRoomAreRefused) {
  TempFolder folder;
  OpenedPack pack(ThreeTextures(Storage::kCompressed), folder);
  const ByteArray original = ReadFileBytes(pack.path);
  CTpkTexture& texture = pack.Texture(2);
  ASSERT_TRUE(pack.session.EnsureDecompressed(texture));
  ByteArray longer = texture.GetData(true);
  longer.resize(static_cast<std::size_t>(texture.TexPaletteOffset - texture.TexMemStart) + 1);
  texture.SetData(longer, true);

  EXPECT_EQ(pack.session.Save().outcome, Outcome::kFailed);
  EXPECT_EQ(ReadFileBytes(pack.path), original);
}

// The data area of a plain pack ends in an empty region far past its last
// bytes: the zeros up to there belong to the file, on disk too.
TEST(Save, ZeroFillAtTheEndOfTheDataIsWritten) {
  TempFolder folder;
  OpenedPack pack(ThreeTextures(Storage::kPlain), folder);
  CTpkTexture& last = pack.Texture(2);
  last.SetData(ByteArray{}, true);
  last.SetPalette(ByteArray{});
  last.TexLength = 0;
  last.TexPaletteLength = 0;
  last.TexMemStart = 300000;

  ASSERT_EQ(pack.session.Save().outcome, Outcome::kDone);
  const ByteArray saved = ReadFileBytes(pack.path);
  ASSERT_GT(saved.size(), 300000u);
  EXPECT_EQ(std::uint64_t{LoadLe32(saved.data() + 4)} + 8, saved.size());
  OpenedPack again(pack.path);
  EXPECT_EQ(again.File().TextureCount(), 3);
}

// A pack whose info container has a damaged identifier opens (the loader
// finds its textures inside), but the writer keeps only the containers it
// knows: the save is refused rather than written without the textures.
TEST(Save, APackThatWouldLoseItsTexturesIsRefused) {
  TempFolder folder;
  ByteArray bytes = test_support::PackBytes(ThreeTextures(Storage::kPlain));
  ASSERT_EQ(LoadLe32(bytes.data() + 8), codes::kInfoContainer);
  StoreLe32(bytes.data() + 8, 0xBB310000u);
  const auto path = folder / "damaged.bin";
  WriteOutputFile(path, bytes);
  OpenedPack pack(path);
  ASSERT_EQ(pack.File().TextureCount(), 3);

  EXPECT_EQ(pack.session.Save().outcome, Outcome::kFailed);
  ASSERT_EQ(pack.reporter.messages.size(), 1u);
  EXPECT_EQ(
      pack.reporter.messages[0].text,
      English(msg::SaveFailed(DisplayPath(path),
                              msg::SaveRefused(msg::SaveReadBackDiffers(msg::ReadBackTextureCount(0, 3))))));
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// Every texture's pixels and palette, decoded as the commands decode them.
std::vector<std::pair<ByteArray, ByteArray>> DecodedTextures(test_support::OpenedPack& pack) {
  EXPECT_EQ(pack.session.DecodeAll().outcome, Outcome::kDone);
  std::vector<std::pair<ByteArray, ByteArray>> textures;
  for (std::int32_t i = 0; i < pack.File().TextureCount(); ++i) {
    textures.emplace_back(pack.Texture(i).GetData(true), pack.Texture(i).GetPalette());
  }
  return textures;
}

// A save after decoding every texture makes every block anew; opened again,
// each texture decodes to the same pixels, on every platform, with and
// without texture header chunk. (Blocks of platforms 3 and 4 carry no header
// copy: decoding them keeps all their bytes.)
TEST(Save, DecodingAllAndSavingKeepsEveryTexturesPixels) {
  for (const int platform : test_support::kPlatforms) {
    for (const Storage storage : test_support::CompressedStoragesOf(platform)) {
      for (BlockKind block : {BlockKind::kStored, BlockKind::kLz}) {
        SCOPED_TRACE(test_support::SampleName(platform, storage, block));
        TempFolder folder;
        OpenedPack pack(test_support::SamplePack(platform, storage, block), folder);
        const auto before = DecodedTextures(pack);
        ASSERT_EQ(pack.session.SaveFile(folder / "saved.bin").outcome, Outcome::kDone);
        OpenedPack saved(folder / "saved.bin");
        EXPECT_EQ(DecodedTextures(saved), before);
        if (storage == Storage::kHeaderless) {
          // The blocks hold all of the pixels the fixture gave them.
          const auto layout = test_support::SamplePack(platform, storage, block);
          EXPECT_EQ(before[0].first.size(),
                    layout.textures[0].pixels.size() + layout.textures[0].palette.size());
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// Many textures, so that the save shares them out over the cores: a
// checkerboard and a gradient of each format, and one of noise that no LZ
// block makes smaller.
test_support::PackLayout ManyTextures(Storage storage) {
  test_support::PackLayout layout;
  layout.platform = 5;
  layout.storage = storage;
  std::uint32_t hash = 1;
  for (int round = 0; round < 4; ++round) {
    for (const PixelFormat format :
         {PixelFormat::kDxt1, PixelFormat::kDxt5, PixelFormat::kA8R8G8B8, PixelFormat::kP8}) {
      for (const auto pattern : {test_support::Pattern::kCheckerboard, test_support::Pattern::kGradient}) {
        layout.textures.push_back(test_support::MakeTexture("T" + std::to_string(hash), hash, format, 64, 64,
                                                            round % 2 == 0, pattern));
        ++hash;
      }
    }
  }
  test_support::TextureLayout noise =
      test_support::MakeTexture("NOISE", hash, PixelFormat::kA8R8G8B8, 32, 32);
  std::uint32_t state = 12345;
  for (auto& b : noise.pixels) b = static_cast<std::uint8_t>((state = state * 1103515245u + 12345u) >> 24);
  layout.textures.push_back(noise);
  return layout;
}

TEST(Save, EveryCompressionKeepsTheContentsAndTheLevelsAreSmaller) {
  for (const Storage storage : {Storage::kCompressed, Storage::kAffix}) {
    TempFolder folder;
    std::map<Compression, std::uintmax_t> sizes;
    std::vector<ByteArray> contents;
    for (const Compression compression :
         {Compression::kReference, Compression::kFast, Compression::kDefault, Compression::kBest}) {
      OpenedPack pack(ManyTextures(storage), folder);
      const std::int32_t count = pack.File().TextureCount();
      ASSERT_EQ(pack.session.DecodeAll().outcome, Outcome::kDone);
      pack.session.SetCompression(compression);
      pack.reporter.Clear();
      const auto out = folder / ("out-" + std::string(CompressionName(compression)) + ".bin");
      ASSERT_EQ(pack.session.SaveFile(out).outcome, Outcome::kDone);
      // The statuses of one loop through the list, whatever thread made a block.
      for (std::int32_t i = 0; i < count; ++i) {
        EXPECT_EQ(pack.reporter.statuses[static_cast<std::size_t>(i)],
                  English(msg::CompressingTexture(i + 1, count)));
      }
      sizes[compression] = std::filesystem::file_size(out);
      OpenedPack saved(out);
      for (std::int32_t i = 0; i < count; ++i) {
        const ByteArray decoded = DecompressData(saved.Texture(i).CmpDataView());
        if (compression == Compression::kReference) {
          contents.push_back(decoded);
        } else {
          EXPECT_EQ(decoded, contents[static_cast<std::size_t>(i)]) << i;
          // Where the reference stores a texture, an LZ block only where
          // it is smaller: never for the noise, always for a checkerboard.
          const ByteArray block = saved.Texture(i).GetCmpData();
          EXPECT_LE(block.size(), decoded.size() + kStoredBlockHeaderLength) << i;
          if (saved.Texture(i).TexName == "NOISE") {
            EXPECT_EQ(Magic(block), "RAWW");
          } else if (i % 2 == 0) {
            EXPECT_EQ(Magic(block), "VRAK") << i;
          }
        }
      }
    }
    EXPECT_LT(sizes[Compression::kFast], sizes[Compression::kReference] * 3 / 4);
    EXPECT_LE(sizes[Compression::kDefault], sizes[Compression::kFast]);
    EXPECT_LE(sizes[Compression::kBest], sizes[Compression::kDefault]);
  }
}

}  // namespace
}  // namespace quillet
