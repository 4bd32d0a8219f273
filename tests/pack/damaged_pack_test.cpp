/*
 * Feeds the loader packs with a single thing wrong and checks that each is refused with the right
 * failure and message, and that packs just inside the limits still load. Most cases either write a
 * chunk tree by hand with ChunkBuilder or take a sound sample pack and overwrite one field. The
 * overwriting helpers find that field by loading the sample first, so they must look up the
 * position before they break the bytes. The table of cases drives one parameterised test; the file
 * tests at the end cover failures that arise before any chunk is read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "common/le_reader.h"
#include "common/le_writer.h"
#include "english_text.h"
#include "pack/pack_codes.h"
#include "pack/tpk_loader.h"
#include "pack_builder.h"
#include "pack_test_util.h"
#include "sample_packs.h"
#include "temp_folder.h"

namespace quillet {
namespace {

namespace c = codes;
using test_support::BlockKind;
using test_support::ChunkBuilder;
using test_support::Storage;

// The payload offset of the first chunk with `id`, as the loader records it.
std::size_t PayloadOf(const ByteArray& bytes, std::uint32_t id) {
  // The bytes must still be loadable here. If they are not, or the chunk is absent, the test is
  // marked as failed and 0 is returned so that the caller can run on.
  const auto file = test_support::Load(bytes);
  for (std::int32_t i = 0; file && i < file->ChunkCount(); ++i) {
    if (static_cast<std::uint32_t>(file->GetChunk(i).Id) == id)
      return static_cast<std::size_t>(file->GetChunk(i).Offset);
  }
  ADD_FAILURE() << "no chunk " << std::hex << id;
  return 0;
}

// The wide parameter takes negative numbers and file sizes alike; the cast keeps the low 32 bits,
// so -1 is stored as FF FF FF FF.
void Put32(ByteArray& bytes, std::size_t at, std::int64_t value) {
  StoreLe32(bytes.data() + at, static_cast<std::uint32_t>(value));
}

ByteArray Sample(int platform, Storage storage, BlockKind block = BlockKind::kStored) {
  return test_support::PackBytes(test_support::SamplePack(platform, storage, block));
}

// Makes `depth` containers, counting the root, with one leaf in the innermost. The high bit in
// each id marks a container, and every Begin needs its End: depth - 1 in the loop and one for the
// root.
ByteArray Nested(int depth) {
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  for (int i = 1; i < depth; ++i) out.Begin(0x80000000u + static_cast<std::uint32_t>(i));
  out.Leaf(0x1234, ByteArray(4, 0));
  for (int i = 1; i < depth; ++i) out.End();
  out.End();
  return out.Take();
}

// Packs of the samples with one field broken, by where the field lies.
ByteArray WithTexLength(int platform, std::int64_t length) {
  ByteArray bytes = Sample(platform, Storage::kPlain);
  // Offset 56 of a texture header record is the length of the pixel data; the first record belongs
  // to texture 0.
  Put32(bytes, PayloadOf(bytes, c::kTextureHeaderChunk) + 56, length);
  return bytes;
}

ByteArray WithCompressedEntry(int platform, Storage storage, BlockKind block, std::size_t field,
                              std::int64_t value) {
  ByteArray bytes = Sample(platform, storage, block);
  // `field` is a byte offset into the first 20-byte entry: 4 is the position of the block, 8 its
  // compressed length.
  Put32(bytes, PayloadOf(bytes, c::kCompressedInfoChunk) + field, value);
  return bytes;
}

ByteArray WithFirstBlockByte(std::uint8_t value) {
  ByteArray bytes = Sample(5, Storage::kAffix);
  const std::size_t entry = PayloadOf(bytes, c::kCompressedInfoChunk);
  // The entry gives the block's position from the start of the file, so it can index the bytes
  // directly. Changing the first byte there spoils the block's magic.
  bytes[LoadLe32(bytes.data() + entry + 4)] = value;
  return bytes;
}

ByteArray XboxP8WithoutSize() {
  ByteArray bytes = Sample(3, Storage::kPlain);  // texture 0 is P8
  const std::size_t header = PayloadOf(bytes, c::kTextureHeaderChunk);
  // Width and height are 16-bit fields at 68 and 70, so this one 32-bit write clears both.
  Put32(bytes, header + 68, 0);
  return bytes;
}

// Many textures, then many empty format record chunks, each of which reads a
// record for every texture.
ByteArray RepeatedRecords() {
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  ByteArray info(124, 0);
  info[0] = 4;
  out.Leaf(c::kPackInfoChunk, info);
  out.Leaf(c::kHashListChunk, ByteArray(8 * 4096, 1));
  // A header without payload costs 8 bytes, yet calls for 4096 records: 40000 chunks make about
  // 164 million record reads from a file of some 350 KB.
  for (int i = 0; i < 40000; ++i) out.Header(c::kFormatRecordChunk, 0);
  out.End();
  return out.Take();
}

ByteArray PackInfoOfPlatform4() {
  ByteArray info(124, 0);
  // The platform is a little-endian 32-bit number at the start, so setting its low byte is enough.
  info[0] = 4;
  return info;
}

// Textures whose compressed-info entries all point at one block of 1 MiB:
// each would keep a copy of its own, 40 times the file in all.
ByteArray OneBlockForEveryTexture() {
  constexpr int kTextures = 40;
  constexpr std::int32_t kBlockLength = 1 << 20;
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  out.Leaf(c::kPackInfoChunk, PackInfoOfPlatform4());
  out.Leaf(c::kHashListChunk, ByteArray(8 * kTextures, 1));
  out.Begin(c::kCompressedInfoChunk);
  // Positions are noted after Begin, so they point behind the chunk header, at the payload.
  const std::size_t entries = out.Position();
  for (int i = 0; i < kTextures; ++i) {
    // The third number is the compressed length. The second, the block's position, stays 0 until
    // the data chunk below has been laid out.
    for (std::int32_t value : {0, 0, kBlockLength, 0, 0}) out.I32(value);
  }
  out.End();
  out.Begin(c::kTextureDataChunk);
  const std::size_t block = out.Position();
  out.Fill(0, kBlockLength);
  out.End();
  out.End();
  // Entries are five 32-bit numbers, 20 bytes, with the position at offset 4: entry 2 is patched
  // at entries + 44.
  for (int i = 0; i < kTextures; ++i) out.PatchU32(entries + 20 * i + 4, static_cast<std::uint32_t>(block));
  return out.Take();
}

// A hash list of a million textures and nothing else: 8 bytes of file for
// each texture, which takes far more than that in memory.
ByteArray MillionTextures() {
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  out.Leaf(c::kPackInfoChunk, PackInfoOfPlatform4());
  // 8 << 20 bytes at 8 bytes for each hash give 1,048,576 textures.
  out.Leaf(c::kHashListChunk, ByteArray(8 << 20, 1));
  out.End();
  return out.Take();
}

// `make` runs inside the test body, so the larger packs are built only when their own case runs
// and not while the table is initialised.
struct DamagedCase {
  const char* name;
  std::function<ByteArray()> make;
  LoadFailure failure;
};

const DamagedCase kDamagedCases[] = {
    {"NegativeLeafLength",
     [] {
       ChunkBuilder out;
       out.Begin(c::kRootChunk);
       // The payload would start at 16 and end at 15, before its own start.
       out.Header(0x1111, -1);
       out.End();
       return out.Take();
     },
     LoadFailure::kDamagedChunk},
    {"NegativeContainerLength",
     [] {
       ChunkBuilder out;
       out.Begin(c::kRootChunk);
       // The payload starts at 16, so a length of -16 puts the container's end at 0; a walk that
       // trusted it would go back to the root.
       out.Header(0x80000001, -16);
       out.Fill(0, 16);
       out.End();
       return out.Take();
     },
     LoadFailure::kDamagedChunk},
    {"NegativeRootLength",
     [] {
       ChunkBuilder out;
       out.Header(c::kRootChunk, -8);
       return out.Take();
     },
     LoadFailure::kDamagedChunk},
    {"LeafPastTheEnd",
     [] {
       ChunkBuilder out;
       out.Begin(c::kRootChunk);
       // Only 100 of the announced 124 bytes are in the file, and a leaf, unlike a container, may
       // not run past the end.
       out.Header(c::kPackInfoChunk, 124);
       out.Fill(0, 100);
       out.End();
       return out.Take();
     },
     LoadFailure::kDamagedChunk},
    {"LeafHeaderCutOffByTheEnd",
     [] {
       ChunkBuilder out;
       out.Header(c::kRootChunk, 1000);
       // The root claims 1000 bytes, but just the id of the next chunk follows, without its
       // length.
       out.U32(0x1111);
       return out.Take();
     },
     LoadFailure::kDamagedChunk},
    {"NestedTooDeep", [] { return Nested(65); }, LoadFailure::kNestedTooDeep},
    {"NegativeTexLength", [] { return WithTexLength(4, -1); }, LoadFailure::kTextureDataError},
    {"TexLengthLargerThanTheFile", [] { return WithTexLength(5, 0x7FFFFFFF); },
     LoadFailure::kTextureDataError},
    {"CompressedLengthLargerThanTheFile",
     [] { return WithCompressedEntry(4, Storage::kCompressed, BlockKind::kStored, 8, 0x40000000); },
     LoadFailure::kTextureDataError},
    {"NegativeCompressedOffset",
     [] { return WithCompressedEntry(3, Storage::kCompressed, BlockKind::kStored, 4, -100); },
     LoadFailure::kTextureDataError},
    {"AffixBlockOfUnknownKind", [] { return WithFirstBlockByte('X'); }, LoadFailure::kTextureDataError},
    {"AffixBlockShorterThanTheHeaderCopy",
     [] { return WithCompressedEntry(5, Storage::kAffix, BlockKind::kStored, 8, 16 + 155); },
     LoadFailure::kTextureDataError},
    {"AffixLzBlockDamaged", [] { return WithCompressedEntry(5, Storage::kAffix, BlockKind::kLz, 8, 17); },
     LoadFailure::kTextureDataError},
    {"XboxP8WithoutLevelCount", XboxP8WithoutSize, LoadFailure::kTextureDataError},
    {"RecordsReadOverAndOver", RepeatedRecords, LoadFailure::kDamagedOversized},
    {"OneBlockKeptByEveryTexture", OneBlockForEveryTexture, LoadFailure::kTextureDataError},
    {"HashListOfAMillionTextures", MillionTextures, LoadFailure::kDamagedOversized},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamagedCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedPack : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedPack, IsRefusedWithItsMessage) {
  const ByteArray bytes = GetParam().make();
  // The clock starts once the pack is built, so the time limit covers the loading and not the
  // making of large inputs.
  const auto start = std::chrono::steady_clock::now();
  const LoadResult loaded = LoadPackBytes(bytes);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(loaded.failure, GetParam().failure);
  // The text made from the whole result must equal the one for the bare failure: none of these
  // refusals adds a detail, as an unsupported platform does with its number.
  EXPECT_EQ(LoadFailureText(loaded), LoadFailureText(GetParam().failure));
  EXPECT_FALSE(LoadFailureText(loaded).empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));  // no endless walk
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Refusals, DamagedPack, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedPackMessages, TextsAndIcons) {
  EXPECT_EQ(LoadFailureText(LoadFailure::kTextureDataError), msg::kTextureDataError);
  EXPECT_EQ(LoadFailureIcon(LoadFailure::kTextureDataError), Icon::Error);
  EXPECT_EQ(LoadFailureText(LoadFailure::kDamagedChunk), msg::kDamagedChunk);
  EXPECT_EQ(LoadFailureText(LoadFailure::kNestedTooDeep), msg::kNestedTooDeep);
  EXPECT_EQ(LoadFailureIcon(LoadFailure::kNotTextureFile), Icon::Warning);
}

// This is the last accepted depth; the table refuses 65. The 64 containers and the one leaf make
// 65 chunks.
TEST(DamagedPackLimits, SixtyFourContainersDeepStillLoad) {
  const auto file = test_support::Load(Nested(64));
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->ChunkCount(), 65);
}

// Sound data that runs partly past the end reads zeros; only lengths that
// could not fit in the file at all are refused.
TEST(DamagedPackLimits, BlockRunningPartlyPastTheEndReadsZeros) {
  ByteArray bytes = Sample(4, Storage::kCompressed);
  const std::size_t entry = PayloadOf(bytes, c::kCompressedInfoChunk);
  // The block now starts 2 bytes before the end and claims 10, so 2 real bytes are followed by 8
  // zeros. A length of 10 could fit in the file, which is why it is not refused.
  Put32(bytes, entry + 4, static_cast<std::int64_t>(bytes.size()) - 2);
  Put32(bytes, entry + 8, 10);
  const auto file = test_support::Load(bytes);
  ASSERT_NE(file, nullptr);
  const ByteArray block = file->GetTexture(0).GetCmpData();
  EXPECT_EQ(block, (ByteArray{bytes[bytes.size() - 2], bytes[bytes.size() - 1], 0, 0, 0, 0, 0, 0, 0, 0}));
}

class DamagedPackFiles : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so the tests do not share a folder.
  test_support::TempFolder folder_;
};

TEST_F(DamagedPackFiles, AFolderIsNotReadable) {
  const LoadResult loaded = LoadPackFile(folder_.Path());
  EXPECT_FALSE(loaded);
  EXPECT_EQ(loaded.failure, LoadFailure::kFileUnreadable);
  EXPECT_EQ(LoadFailureText(loaded), msg::kFileUnreadable);
}

TEST_F(DamagedPackFiles, AnEmptyFileIsNotAPack) {
  { std::ofstream(folder_ / "empty.bin", std::ios::binary); }
  const LoadResult loaded = LoadPackFile(folder_ / "empty.bin");
  EXPECT_FALSE(loaded);
  // The file can be opened and read, so the failure is about its content and not about access.
  EXPECT_EQ(loaded.failure, LoadFailure::kNotTextureFile);
}

TEST_F(DamagedPackFiles, AFileOfTwoGiBIsRefusedUnread) {
  const auto path = folder_ / "huge.bin";
  { std::ofstream(path, std::ios::binary) << "x"; }
  std::error_code error;
  // 2^31 bytes is one more than a signed 32-bit number can hold. The overload with an error code
  // does not throw, so a file system that cannot do this leads to a skip.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 31, error);  // sparse
  if (error) GTEST_SKIP() << "cannot make a sparse file here";
  const LoadResult loaded = LoadPackFile(path);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(loaded.failure, LoadFailure::kFileTooLarge);
}

}  // namespace
}  // namespace quillet
