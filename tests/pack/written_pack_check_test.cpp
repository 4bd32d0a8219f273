/*
 * Compares the bytes written for a pack with the model they came from. Each test loads a sample
 * pack and saves it to get its bytes. An untouched pair has to show no difference; after that the
 * tests alter either the model or the bytes and check the kind and text of the difference
 * reported. Because the bytes are taken before the model is altered, the two disagree only in what
 * the test changed. The last test goes through a whole save instead, where such a difference has
 * to stop the new file from replacing the old one.
 */
#include "pack/written_pack_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "common/le_writer.h"
#include "english_text.h"
#include "pack/pack_codes.h"
#include "pack_builder.h"
#include "pack_test_util.h"
#include "sample_packs.h"
#include "temp_folder.h"
#include "test_pack_table.h"

namespace quillet {
namespace {

using test_support::Storage;
using Kind = WrittenPackDifference::Kind;

// A sample pack as loaded, and its bytes as the writer writes them.
struct WrittenSample {
  std::shared_ptr<CTpkFile> model;
  ByteArray bytes;
};

// Saves at once, before a test can alter the model, so bytes records the untouched state. If
// loading gives no model, bytes stays empty and model must not be dereferenced.
WrittenSample Written(int platform, Storage storage) {
  WrittenSample sample;
  sample.model = test_support::Load(test_support::PackBytes(test_support::SamplePack(platform, storage)));
  if (sample.model) sample.bytes = test_support::Save(*sample.model);
  return sample;
}

TEST(WrittenPackCheck, EverySamplePackReadsBackAsItsModel) {
  for (const int platform : test_support::kPlatforms) {
    for (const Storage storage : test_support::StoragesOf(platform)) {
      if (storage == Storage::kHeaderless) continue;
      SCOPED_TRACE(test_support::SampleName(platform, storage, test_support::BlockKind::kStored));
      const WrittenSample sample = Written(platform, storage);
      ASSERT_NE(sample.model, nullptr);
      const auto difference = FindWrittenPackDifference(sample.bytes, *sample.model);
      // The message after << is evaluated only when the expectation fails, so the dereference
      // happens only when there is a difference.
      EXPECT_FALSE(difference) << WrittenPackDifferenceText(*difference);
    }
  }
}

// A model that differs from the bytes written for it in one way, and what the
// check says about it (given the sample's texture count).
struct ModelChange {
  const char* name;
  Storage storage;
  std::function<void(CTpkFile&)> change;
  // Receives the count from before the change, which is also the count in the written bytes.
  std::function<std::string(std::int64_t textures)> expected;
};

// Index 1 is the texture that every single-texture change in the table below edits.
std::string Texture1(TextTemplate field) { return English(msg::ReadBackTexture(1, field)); }

// The storage of a row is chosen so that its change really is one: setting CompressedData differs
// only from a plain pack, and a changed block needs a compressed one.
const ModelChange kModelChanges[] = {
    {"OneTextureMore", Storage::kPlain, [](CTpkFile& f) { f.AddTexture(0x999); },
     [](std::int64_t n) { return English(msg::ReadBackTextureCount(n, n + 1)); }},
    {"OtherPlatform", Storage::kPlain, [](CTpkFile& f) { f.FileInfo.Platform = 5; },
     [](std::int64_t) { return English(msg::kReadBackPlatform); }},
    {"CompressedInsteadOfPlain", Storage::kPlain, [](CTpkFile& f) { f.CompressedData = true; },
     [](std::int64_t) { return English(msg::kReadBackKind); }},
    {"HeadersInsideTheBlocks", Storage::kCompressed, [](CTpkFile& f) { f.InnerMeta = true; },
     [](std::int64_t) { return English(msg::kReadBackKind); }},
    {"Hash", Storage::kPlain, [](CTpkFile& f) { f.GetTexture(1).Hash ^= 1; },
     [](std::int64_t) { return Texture1(msg::kReadBackHash); }},
    {"Name", Storage::kPlain, [](CTpkFile& f) { f.GetTexture(1).TexName += "X"; },
     [](std::int64_t) { return Texture1(msg::kReadBackName); }},
    {"Height", Storage::kCompressed, [](CTpkFile& f) { f.GetTexture(1).TexHeight += 1; },
     [](std::int64_t) { return Texture1(msg::kReadBackDimensions); }},
    {"DataLength", Storage::kPlain, [](CTpkFile& f) { f.GetTexture(1).TexLength += 1; },
     [](std::int64_t) { return Texture1(msg::kReadBackDataPlace); }},
    {"Format", Storage::kPlain, [](CTpkFile& f) { f.GetTexture(1).FmtFormat = codes::kFormatP8; },
     [](std::int64_t) { return Texture1(msg::kReadBackFormat); }},
    {"BlockLength", Storage::kCompressed,
     [](CTpkFile& f) {
       // Works on a copy and puts it back one byte longer; the bytes before the added zero stay as
       // they were.
       ByteArray block = f.GetTexture(1).GetCmpData();
       block.push_back(0);
       f.GetTexture(1).SetCmpData(std::move(block));
     },
     [](std::int64_t) { return Texture1(msg::kReadBackBlock); }},
};

class WrittenPackModelChange : public ::testing::TestWithParam<ModelChange> {};

TEST_P(WrittenPackModelChange, IsFoundAsADifferenceOfContents) {
  const ModelChange& test = GetParam();
  // Platform 4 matters to the row that sets the platform to 5: with a sample of platform 5 that
  // row would change nothing.
  const WrittenSample sample = Written(4, test.storage);
  ASSERT_NE(sample.model, nullptr);
  // Has to be read before the change, because one row adds a texture. With 3 textures in the
  // bytes, that row expects a message with 3 read and 4 in the model.
  const std::int64_t textures = sample.model->TextureCount();
  test.change(*sample.model);
  const auto difference = FindWrittenPackDifference(sample.bytes, *sample.model);
  ASSERT_TRUE(difference);
  EXPECT_EQ(difference->kind, Kind::kContents);
  EXPECT_EQ(WrittenPackDifferenceText(*difference), test.expected(textures));
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WrittenPackModelChange, ::testing::ValuesIn(kModelChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain pack's data area reads back with each texture's pixel data, in the
// order the area holds them (an Xbox P8 texture's in row order), and palette.
TEST(WrittenPackCheck, APlainPacksPixelsAndPalettesAreComparedToo) {
  const std::int32_t textures = Written(3, Storage::kPlain).model->TextureCount();
  for (std::int32_t i = 0; i < textures; ++i) {
    for (const bool palette : {false, true}) {
      // Loads a new sample for each round, so that a change made to one texture is not still there
      // when the next is tested.
      const WrittenSample sample = Written(3, Storage::kPlain);
      CTpkTexture& texture = sample.model->GetTexture(i);
      if (palette && texture.TexPaletteLength <= 0) continue;
      SCOPED_TRACE(texture.TexName + (palette ? " palette" : " pixels"));
      // Passing false asks for row order, and SetData below gets the same flag, so an Xbox P8
      // texture is turned back into its held order and differs in one byte only.
      ByteArray changed = palette ? texture.GetPalette() : texture.GetData(false);
      ASSERT_FALSE(changed.empty());
      // Flips one bit of the last byte: the length stays equal, and a comparison that stopped
      // early would miss it.
      changed.back() ^= 1;
      if (palette) {
        texture.SetPalette(std::move(changed));
      } else {
        texture.SetData(std::move(changed), false);
      }
      const auto difference = FindWrittenPackDifference(sample.bytes, *sample.model);
      ASSERT_TRUE(difference);
      // A changed palette is reported with the same text as changed pixels.
      EXPECT_EQ(WrittenPackDifferenceText(*difference),
                msg::ReadBackTextureContents(i, texture.TexName, msg::kReadBackPixels));
    }
  }
}

// Files whose framing went wrong: cut short, running on, or not a pack.
TEST(WrittenPackCheck, BrokenFramingIsFoundAsSuch) {
  const WrittenSample sample = Written(3, Storage::kPlain);
  ASSERT_NE(sample.model, nullptr);
  const auto size = static_cast<std::int64_t>(sample.bytes.size());

  ByteArray longer = sample.bytes;
  longer.push_back(0);
  const ByteArray shorter(sample.bytes.begin(), sample.bytes.end() - 1);
  ByteArray noRoot = sample.bytes;
  // Keeps the length, so this file cannot be found by its size as the other two can.
  noRoot[3] = 0;
  const std::pair<const char*, ByteArray> files[] = {
      {"longer", longer}, {"shorter", shorter}, {"no root", noRoot}};
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const auto difference = FindWrittenPackDifference(bytes, *sample.model);
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->kind, Kind::kFraming);
  }
  // The loop has already asserted a difference for these bytes. The message takes the size found
  // first and the size expected second, for example 1001 and 1000.
  EXPECT_EQ(WrittenPackDifferenceText(*FindWrittenPackDifference(longer, *sample.model)),
            English(msg::ReadBackSize(size + 1, size)));
}

// A save whose new file reads back with other textures is refused, and the
// target keeps its bytes.
TEST(WrittenPackCheck, AFileThatDiffersNeverReplacesTheTarget) {
  test_support::TempFolder folder;
  const auto target = folder / "pack.bin";
  const ByteArray old = {'o', 'l', 'd'};
  WriteOutputFile(target, old);
  const WrittenSample sample = Written(4, Storage::kPlain);
  ASSERT_NE(sample.model, nullptr);
  // The hash list sits inside a container that the writer does not know.
  for (std::int32_t i = 0; i < sample.model->ChunkCount(); ++i) {
    CTpkChunk& chunk = sample.model->GetChunk(i);
    // Under the new id the hash list is not found when the file is read back, which is why the
    // message below expects 0 textures against the model's count.
    if (static_cast<std::uint32_t>(chunk.Id) == codes::kHashListChunk) chunk.Id = 0x33319999;
  }
  try {
    SavePackFile(target, *sample.model);
    // Reached only when the save returns normally, which would otherwise skip the checks in the
    // handler unnoticed.
    ADD_FAILURE() << "the save was not refused";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.Failure(), WriteFailure::kReadBackDiffers);
    EXPECT_EQ(FailureText(error), English(msg::SaveRefused(msg::SaveReadBackDiffers(
                                      msg::ReadBackTextureCount(0, sample.model->TextureCount())))));
  }
  EXPECT_EQ(ReadFileBytes(target), old);
  // The target is the one entry left, so a refused save leaves no other file behind in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace quillet
