/*
 * Checks the writer that turns a CTpkFile into pack bytes: tests build small packs in memory, save
 * them and compare the bytes at offsets worked out from the chunk sizes. PlainPack and
 * ThreeBlockPack give a complete starting pack, while AddChunks lays out a chunk list by hand.
 * Results are read in place with U32At or by loading the saved bytes again, and refusals go
 * through ExpectRefused. The PackWriterFiles tests save into a temporary folder and look at the
 * target, its neighbours and its permissions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "common/le_reader.h"
#include "english_text.h"
#include "pack/pack_codes.h"
#include "pack/tpk_writer.h"
#include "pack_builder.h"
#include "pack_test_util.h"
#include "temp_folder.h"

namespace quillet {
namespace {

namespace c = codes;

// One chunk for AddChunks to append. The tests give a length for padding and compressed info;
// elsewhere it may stay 0, as the writer works out the stored length itself: the data chunk of
// ThreeBlockPack has 0 here and is saved with 284.
struct ChunkEntry {
  std::uint32_t id;
  std::int32_t length = 0;
};

// The writer follows the list order, so a container must come before the chunks meant to lie in
// it. Chunks already in the file stay in front of the new ones.
void AddChunks(CTpkFile& file, const std::vector<ChunkEntry>& chunks) {
  for (const ChunkEntry& entry : chunks) {
    CTpkChunk& chunk = file.AddChunk();
    // The chunk holds its id as a signed number, but an id such as 0xB3390000 exceeds the signed
    // range. The cast keeps the 32 bits, and ChunkIds casts them back.
    chunk.Id = static_cast<std::int32_t>(entry.id);
    chunk.Length = entry.length;
  }
}

// There is no bounds check: at + 4 must not pass the end of the bytes.
std::uint32_t U32At(const ByteArray& bytes, std::size_t at) { return LoadLe32(bytes.data() + at); }

// Loads the saved bytes again, so the ids are those the loader finds. A pack that does not load
// gives an empty list, which makes the caller's comparison fail instead of using a null pointer.
std::vector<std::uint32_t> ChunkIds(const ByteArray& bytes) {
  const auto file = test_support::Load(bytes);
  std::vector<std::uint32_t> ids;
  if (!file) return ids;
  for (std::int32_t i = 0; i < file->ChunkCount(); ++i)
    ids.push_back(static_cast<std::uint32_t>(file->GetChunk(i).Id));
  return ids;
}

// A plain PC pack with one texture: root, info container (pack info, hash
// list, texture headers, format records), data container (link, data).
std::unique_ptr<CTpkFile> PlainPack(std::int32_t platform = 4) {
  auto file = std::make_unique<CTpkFile>();
  file->FileInfo.Platform = platform;
  AddChunks(*file, {{c::kRootChunk},
                    {c::kInfoContainer},
                    {c::kPackInfoChunk},
                    {c::kHashListChunk},
                    {c::kTextureHeaderChunk},
                    {c::kFormatRecordChunk},
                    {c::kDataContainer},
                    {c::kLinkChunk},
                    {c::kTextureDataChunk}});
  CTpkTexture& texture = file->AddTexture(0x55);
  // Matches the four bytes set below. A test that replaces the data but not this value keeps a
  // declared length of 4.
  texture.TexLength = 4;
  texture.SetData(ByteArray{1, 2, 3, 4}, true);
  return file;
}

// Three blocks of 100, 51 and 10 bytes, the data chunk's header at 4096.
std::unique_ptr<CTpkFile> ThreeBlockPack(std::int32_t platform) {
  // An entry of the compressed info is five 32-bit values on platform 4; platform 5 has a sixth,
  // the decompressed length.
  const std::int32_t stride = platform == 5 ? 24 : 20;
  auto file = std::make_unique<CTpkFile>();
  file->FileInfo.Platform = platform;
  // root 8, info 8, pack info 132, hash list 32, compressed info 8 + 3 x
  // stride, headers 380, formats 104, data container 8, then padding.
  const std::int32_t before = 8 + 8 + 132 + 32 + (8 + 3 * stride) + 380 + 104 + 8;
  // Platform 4 has 740 bytes before the padding and platform 5 has 752, so the padding holds 3348
  // or 3336 bytes. The last 8 taken off is the padding's own header; without it the data chunk
  // would start at 4104.
  AddChunks(*file, {{c::kRootChunk},
                    {c::kInfoContainer},
                    {c::kPackInfoChunk},
                    {c::kHashListChunk},
                    {c::kCompressedInfoChunk, 3 * stride},
                    {c::kTextureHeaderChunk},
                    {c::kFormatRecordChunk},
                    {c::kDataContainer},
                    {c::kPaddingChunk, 4096 - before - 8},
                    {c::kTextureDataChunk}});
  file->CompressedData = true;
  // 51 and 10 are not multiples of 4, so a writer that aligned each block would show: the third
  // would start at 4376 instead of 4375.
  const std::size_t sizes[] = {100, 51, 10};
  for (std::int32_t i = 0; i < 3; ++i) {
    CTpkTexture& texture = file->AddTexture(0x100 + i);
    texture.SetCmpData(ByteArray(sizes[i], static_cast<std::uint8_t>(0xB0 + i)));
    texture.CompressedDecompLength = 1000 + i;
    texture.CompressedOffset = 12345;  // neither used nor updated
    texture.CompressedUnk1 = 7;        // written as 256
  }
  return file;
}

// The payload of the data chunk is 120 fill bytes, 161 bytes of blocks and 3 zeros, 284 in all. It
// starts at 4104, so the blocks run from 4224 to 4385, and the zeros bring the file to 4388, a
// multiple of 4.
TEST(PackWriter, ThreeBlocksArePackedAfterTheFill) {
  for (std::int32_t platform : {4, 5}) {
    SCOPED_TRACE(platform);
    const auto file = ThreeBlockPack(platform);
    const ByteArray bytes = test_support::Save(*file);
    ASSERT_EQ(bytes.size(), 4388u);
    EXPECT_EQ(U32At(bytes, 4096), c::kTextureDataChunk);
    EXPECT_EQ(U32At(bytes, 4100), 284u);
    EXPECT_EQ(ByteArray(bytes.begin() + 4104, bytes.begin() + 4224), ByteArray(120, 0x11));
    EXPECT_EQ(bytes[4224], 0xB0);
    EXPECT_EQ(bytes[4323], 0xB0);
    EXPECT_EQ(bytes[4324], 0xB1);
    EXPECT_EQ(bytes[4375], 0xB2);
    EXPECT_EQ(ByteArray(bytes.begin() + 4385, bytes.end()), ByteArray(3, 0));

    // The first entry lies at 188, after the two container headers, the pack info, the hash list
    // with its three 8-byte entries and the header of the compressed info.
    const std::size_t table = 8 + 8 + 132 + 32 + 8;
    const std::size_t stride = platform == 5 ? 24 : 20;
    // Offsets count from the start of the file, not of the data chunk: 4224, then 4224 + 100, then
    // 4324 + 51.
    const std::uint32_t offsets[] = {4224, 4324, 4375};
    const std::uint32_t lengths[] = {100, 51, 10};
    for (std::size_t i = 0; i < 3; ++i) {
      std::size_t at = table + i * stride;
      EXPECT_EQ(U32At(bytes, at), 0x100 + i);
      EXPECT_EQ(U32At(bytes, at + 4), offsets[i]);
      EXPECT_EQ(U32At(bytes, at + 8), lengths[i]);
      if (platform == 5) {
        EXPECT_EQ(U32At(bytes, at + 12), 1000 + i);
      }
      // Steps past the hash, offset and length, and on platform 5 the decompressed length, to the
      // two values that end an entry on both platforms.
      at += platform == 5 ? 16 : 12;
      EXPECT_EQ(U32At(bytes, at), 256u);
      EXPECT_EQ(U32At(bytes, at + 4), 0u);
    }
    EXPECT_EQ(file->GetTexture(0).CompressedOffset, 12345);
  }
}

// The pack info ends at 8 + 8 + 132 = 148, so the padding's id and length, both 0, lie at 148 and
// 152 and the hash list moves to 156.
TEST(PackWriter, PaddingOfLengthZeroIsAHeaderOnly) {
  auto file = PlainPack();
  auto withPadding = PlainPack();
  // Insert the padding after the pack info chunk.
  CTpkFile padded;
  padded.FileInfo.Platform = 4;
  AddChunks(padded, {{c::kRootChunk},
                     {c::kInfoContainer},
                     {c::kPackInfoChunk},
                     {c::kPaddingChunk, 0},
                     {c::kHashListChunk},
                     {c::kTextureHeaderChunk},
                     {c::kFormatRecordChunk},
                     {c::kDataContainer},
                     {c::kLinkChunk},
                     {c::kTextureDataChunk}});
  padded.AddTexture(0x55).SetData(ByteArray{1, 2, 3, 4}, true);
  padded.GetTexture(0).TexLength = 4;
  const ByteArray plain = test_support::Save(*file);
  const ByteArray bytes = test_support::Save(padded);
  ASSERT_EQ(bytes.size(), plain.size() + 8);
  EXPECT_EQ(U32At(bytes, 148), 0u);
  EXPECT_EQ(U32At(bytes, 152), 0u);
  EXPECT_EQ(U32At(bytes, 156), c::kHashListChunk);
}

// Unknown chunks stand in the root, the info container and the data container. Equality with the
// plain pack means that neither their bytes nor their lengths may show up, also not in the
// container lengths.
TEST(PackWriter, UnknownChunksAreDropped) {
  auto file = PlainPack();
  CTpkFile withUnknown;
  withUnknown.FileInfo.Platform = 4;
  AddChunks(withUnknown, {{c::kRootChunk},
                          {0x12345678, 40},
                          {c::kInfoContainer},
                          {c::kPackInfoChunk},
                          {0x33310009, 12},
                          {c::kHashListChunk},
                          {0xB3390000, 30},
                          {0x77777777, 4},
                          {c::kTextureHeaderChunk},
                          {c::kFormatRecordChunk},
                          {c::kDataContainer},
                          {c::kLinkChunk},
                          {0x33320007, 4},
                          {c::kTextureDataChunk}});
  withUnknown.AddTexture(0x55).SetData(ByteArray{1, 2, 3, 4}, true);
  withUnknown.GetTexture(0).TexLength = 4;
  EXPECT_EQ(test_support::Save(withUnknown), test_support::Save(*file));
}

// On platform 3 the list is complete with the link chunk, so the padding of 4 after it is not
// written. The data container is gone from the result too, and its padding of 8 and the link chunk
// follow the format records directly.
TEST(PackWriter, XboxDataChunkMovesIntoTheRoot) {
  CTpkFile file;
  file.FileInfo.Platform = 3;
  AddChunks(file, {{c::kRootChunk},
                   {c::kInfoContainer},
                   {c::kPackInfoChunk},
                   {c::kHashListChunk},
                   {c::kTextureHeaderChunk},
                   {c::kFormatRecordChunk},
                   {c::kDataContainer},
                   {c::kPaddingChunk, 8},
                   {c::kLinkChunk},
                   {c::kPaddingChunk, 4}});
  file.AddTexture(1);
  EXPECT_EQ(ChunkIds(test_support::Save(file)),
            (std::vector<std::uint32_t>{c::kRootChunk, c::kInfoContainer, c::kPackInfoChunk,
                                        c::kHashListChunk, c::kTextureHeaderChunk, c::kFormatRecordChunk,
                                        c::kPaddingChunk, c::kLinkChunk}));
}

// Saves the same chunk list twice with only the flag changed. The first result is expected to fail
// on loading, so its layout is checked through the difference in size.
TEST(PackWriter, InnerMetaEndsTheInfoContainerAtTheCompressedInfo) {
  CTpkFile file;
  file.FileInfo.Platform = 5;
  file.InnerMeta = true;
  file.CompressedData = true;
  AddChunks(file, {{c::kRootChunk},
                   {c::kInfoContainer},
                   {c::kPackInfoChunk},
                   {c::kHashListChunk},
                   {c::kCompressedInfoChunk, 24},
                   {c::kTextureHeaderChunk},
                   {c::kPaddingChunk, 4},
                   {c::kFormatRecordChunk},
                   {c::kDataContainer},
                   {c::kLinkChunk},
                   {c::kTextureDataChunk}});
  file.AddTexture(1).SetCmpData(ByteArray{'R', 'A', 'W', 'W', 1, 0x10, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0});
  const ByteArray bytes = test_support::Save(file);
  const LoadResult loaded = LoadPackBytes(bytes);
  ASSERT_FALSE(loaded);  // the block has no header copy to read back
  EXPECT_EQ(loaded.failure, LoadFailure::kTextureDataError);
  // The texture header chunk is skipped; the padding after it lands in the root.
  file.InnerMeta = false;
  ByteArray withHeaders = test_support::Save(file);
  // Without InnerMeta the file gains a texture header chunk of 8 + 124 bytes and a format record
  // chunk of 8 + 32, 172 bytes together. The padding of 4 is in both files.
  EXPECT_EQ(withHeaders.size(), bytes.size() + 8 + 124 + 8 + 32);
}

// The writer is done with the list once it reaches the texture data chunk, so even a second info
// container behind it has no effect.
TEST(PackWriter, NothingAfterTheDataChunkIsWritten) {
  auto file = PlainPack();
  const ByteArray plain = test_support::Save(*file);
  AddChunks(*file, {{c::kPaddingChunk, 16}, {0x12345678, 4}, {c::kInfoContainer}, {c::kPaddingChunk, 8}});
  EXPECT_EQ(test_support::Save(*file), plain);
}

// The closing chunk has id 0 and length 4096, which makes 4104 bytes with its header. It stands
// outside the root, so the plain pack's bytes, root length included, must stay as they were.
TEST(PackWriter, BytesAfterTheRootBecomeOneClosingChunk) {
  auto file = PlainPack();
  const ByteArray plain = test_support::Save(*file);
  file->NullEndChunk = true;
  const ByteArray closed = test_support::Save(*file);
  ASSERT_EQ(closed.size(), plain.size() + 4104);
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), closed.begin()));
  EXPECT_EQ(U32At(closed, plain.size()), 0u);
  EXPECT_EQ(U32At(closed, plain.size() + 4), 4096u);
  EXPECT_EQ(ByteArray(closed.begin() + static_cast<std::ptrdiff_t>(plain.size()) + 8, closed.end()),
            ByteArray(4096, 0));
}

// Identifier and path share 92 bytes, split 32 and 60 on platform 3 and 28 and 64 on platform 4.
// The path therefore ends at 96 in the payload on both, and the fields after it do not move.
TEST(PackWriter, FixedStringsAreCutOrFilled) {
  for (std::int32_t platform : {3, 4}) {
    auto file = PlainPack(platform);
    file->FileInfo.Identifier = std::string(40, 'I');
    file->FileInfo.FilePath = "C:\\\xE2\x82\xAC\xE2\x98\x83";  // a euro sign, then a snowman
    file->GetTexture(0).TexName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const ByteArray bytes = test_support::Save(*file);
    const std::size_t idWidth = platform == 3 ? 32 : 28;
    const std::size_t pathWidth = platform == 3 ? 60 : 64;
    const std::size_t info = 8 + 8 + 8;
    EXPECT_EQ(ByteArray(bytes.begin() + info + 4, bytes.begin() + info + 4 + idWidth),
              ByteArray(idWidth, 'I'));
    // The path is stored as Windows-1252: the euro sign is the single byte 0x80, the snowman has
    // no code there and becomes a question mark, and zeros fill the rest.
    ByteArray path = {'C', ':', '\\', 0x80, '?'};
    path.resize(pathWidth, 0);
    EXPECT_EQ(ByteArray(bytes.begin() + info + 4 + idWidth, bytes.begin() + info + 96), path);
    EXPECT_EQ(ByteArray(bytes.begin() + info + 100, bytes.begin() + info + 124), ByteArray(24, 0));
    // This is 172: the pack info ends at 148, then come the hash list's header, its single 8-byte
    // entry and the header of the texture header chunk.
    const std::size_t header = info + 124 + 8 + 8 + 8;
    // The 26 letters are cut to the full 24 bytes of the field, which leaves no room for a closing
    // zero.
    EXPECT_EQ(std::string(bytes.begin() + header + 12, bytes.begin() + header + 36),
              "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(U32At(bytes, header + 36), 0x55u);  // the hash again
  }
}

// In the data area the first pixels cover bytes 0 to 7, the palette 10 to 13 and the second pixels
// 4 to 11. The second texture is written last, so it replaces the first one's bytes 4 to 7 and the
// first two of the palette; 12 and 13 keep 0xCC.
TEST(PackWriter, OverlappingRegionsKeepTheLaterWrite) {
  auto file = PlainPack();
  CTpkTexture& first = file->GetTexture(0);
  first.TexMemStart = 0;
  first.TexLength = 8;
  first.SetData(ByteArray(8, 0xAA), true);
  first.TexPaletteLength = 4;
  first.TexPaletteOffset = 10;
  first.SetPalette(ByteArray(4, 0xCC));
  CTpkTexture& second = file->AddTexture(0x66);
  second.TexMemStart = 4;
  second.TexLength = 8;
  second.SetData(ByteArray(8, 0xBB), true);
  file->GetChunk(0);
  const ByteArray bytes = test_support::Save(*file);
  const auto reloaded = test_support::Load(bytes);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->GetTexture(0).GetData(true),
            (ByteArray{0xAA, 0xAA, 0xAA, 0xAA, 0xBB, 0xBB, 0xBB, 0xBB}));
  EXPECT_EQ(reloaded->GetTexture(0).GetPalette(), (ByteArray{0xBB, 0xBB, 0xCC, 0xCC}));
  EXPECT_EQ(reloaded->GetTexture(1).TexMemStart, 4);
  EXPECT_EQ(reloaded->GetTexture(0).TexMemStart, 0);
}

// The four palette bytes and the two pixel bytes start at the same place, so the pixels go over
// the first half of the palette. In the other order the palette would read back as four times
// 0xCC.
TEST(PackWriter, PaletteIsWrittenBeforeItsTexturesPixels) {
  auto file = PlainPack();
  CTpkTexture& texture = file->GetTexture(0);
  texture.SetData(ByteArray{0xDD, 0xDD}, true);
  texture.TexPaletteLength = 4;
  texture.SetPalette(ByteArray(4, 0xCC));
  const auto reloaded = test_support::Load(test_support::Save(*file));
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->GetTexture(0).GetPalette(), (ByteArray{0xDD, 0xDD, 0xCC, 0xCC}));
}

// The data area of a pack without textures is empty: the chunk holds the fill
// only, and the chunks around it keep their places.
TEST(PackWriter, EmptyDataAreaEndsAtItsOrigin) {
  CTpkFile file;
  file.FileInfo.Platform = 4;
  AddChunks(file, {{c::kRootChunk},
                   {c::kInfoContainer},
                   {c::kPackInfoChunk},
                   {c::kHashListChunk},
                   {c::kTextureHeaderChunk},
                   {c::kFormatRecordChunk},
                   {c::kDataContainer},
                   {c::kLinkChunk},
                   {c::kTextureDataChunk}});
  const ByteArray bytes = test_support::Save(file);
  ASSERT_EQ(U32At(bytes, bytes.size() - 128), c::kTextureDataChunk);
  EXPECT_EQ(U32At(bytes, bytes.size() - 124), 120u);
  // The root length leaves out the root's own 8-byte header.
  EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);
}

// An empty region far into the data area still makes the area, and so the
// file, that long: every chunk length matches the bytes that are there.
TEST(PackWriter, EmptyRegionFarAwayExtendsTheFile) {
  auto file = PlainPack();
  CTpkTexture& texture = file->GetTexture(0);
  texture.SetData(ByteArray{}, true);
  texture.TexLength = 0;
  texture.TexMemStart = 1001;
  const ByteArray bytes = test_support::Save(*file);
  EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);
  // 120 bytes of fill and 1001 up to the region make 1121, rounded up to 1124. With its 8-byte
  // header the chunk starts 1132 bytes before the end.
  EXPECT_EQ(U32At(bytes, bytes.size() - 1132), c::kTextureDataChunk);
  EXPECT_EQ(U32At(bytes, bytes.size() - 1128), 120u + 1001u + 3u);  // to a file offset of 4n
  EXPECT_NE(test_support::Load(bytes), nullptr);
}

// A save that changed the CTpkFile, for example by storing new lengths in it, could give other
// bytes the second time.
TEST(PackWriter, SavingTwiceGivesTheSameBytes) {
  const auto file = PlainPack();
  const ByteArray first = WritePackBytes(*file);
  EXPECT_EQ(WritePackBytes(*file), first);
}

// A texture added beyond what the compressed-info chunk holds makes it grow
// by its entry; the chunk keeps its length as long as the entries fit.
TEST(PackWriter, CompressedInfoGrowsForAddedTextures) {
  for (std::int32_t platform : {4, 5}) {
    SCOPED_TRACE(platform);
    const std::uint32_t stride = platform == 5 ? 24 : 20;
    const auto file = ThreeBlockPack(platform);
    // After the root, info container, pack info and hash list (8 bytes a texture).
    const auto infoLengthAt = [](std::size_t textures) { return 8 + 8 + 132 + 8 + 8 * textures + 4; };
    EXPECT_EQ(U32At(test_support::Save(*file), infoLengthAt(3)), 3 * stride);
    // The chunk's length was set for three entries, so it has to grow from 60 to 80 bytes on
    // platform 4 and from 72 to 96 on platform 5. The hash list before it grows by 8 as well,
    // which moves the length field from 184 to 192.
    CTpkTexture& added = file->AddTexture(0x200);
    added.SetCmpData(ByteArray(7, 0xB9));
    const ByteArray bytes = test_support::Save(*file);
    EXPECT_EQ(U32At(bytes, infoLengthAt(4)), 4 * stride);
    EXPECT_EQ(U32At(bytes, infoLengthAt(4) + 4 + 3 * stride), 0x200u);  // the fourth entry's hash
  }
}

// ---- Refusals ----------------------------------------------------------------

struct Refusal {
  const char* name;
  // Breaks one thing in a complete pack. A plain function pointer is enough because the lambdas
  // capture nothing.
  void (*damage)(CTpkFile&);
  WriteFailure failure;
};

// Catches WriteError alone; an exception of another type leaves this function and fails the test.
void ExpectRefused(CTpkFile& file, WriteFailure failure) {
  try {
    test_support::Save(file);
    ADD_FAILURE() << "not refused";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.Failure(), failure) << FailureText(error);
    // Searching backwards from position 0 can match at the start only, so a result of 0 means that
    // the text begins with the SaveRefused message.
    EXPECT_EQ(FailureText(error).English().rfind(English(msg::SaveRefused({})), 0), 0u) << FailureText(error);
  }
}

TEST(PackWriter, RefusesWhatItCannotWrite) {
  const Refusal refusals[] = {
      // As when the chunk lies after the format records or outside the info
      // container: the blocks would be dropped.
      {"compressed pack without compressed info",
       [](CTpkFile& f) {
         // Gives the chunk an id that the writer drops, so the list keeps its length and order and
         // lacks just the compressed info.
         for (std::int32_t i = 0; i < f.ChunkCount(); ++i) {
           if (static_cast<std::uint32_t>(f.GetChunk(i).Id) == c::kCompressedInfoChunk)
             f.GetChunk(i).Id = 0x33310009;
         }
       },
       WriteFailure::kCompressedInfoMissing},
      {"texture without block", [](CTpkFile& f) { f.GetTexture(1).SetCmpData(ByteArray{}); },
       WriteFailure::kTextureWithoutBlock},
      {"unsupported platform", [](CTpkFile& f) { f.FileInfo.Platform = 6; },
       WriteFailure::kUnsupportedPlatform},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    auto file = ThreeBlockPack(5);
    refusal.damage(*file);
    ExpectRefused(*file, refusal.failure);
  }
}

// The lists stop before a root, within the info container, after the format records and within the
// data container. The failure is the same at each of these stages.
TEST(PackWriter, RefusesAChunkListThatEndsTooEarly) {
  const std::vector<std::vector<ChunkEntry>> lists = {
      {},
      {{c::kPaddingChunk, 4}},
      {{c::kRootChunk},
       {c::kInfoContainer},
       {c::kPackInfoChunk},
       {c::kHashListChunk},
       {c::kFormatRecordChunk}},
      {{c::kRootChunk}, {c::kInfoContainer}, {c::kPackInfoChunk}, {c::kHashListChunk}},
      // PC: a data container without data chunk; Xbox: no data chunk at all.
      {{c::kRootChunk},
       {c::kInfoContainer},
       {c::kFormatRecordChunk},
       {c::kDataContainer},
       {c::kPaddingChunk, 4}},
      {{c::kRootChunk},
       {c::kInfoContainer},
       {c::kFormatRecordChunk},
       {c::kDataContainer},
       {c::kLinkChunk},
       {c::kPaddingChunk, 4}},
  };
  for (std::int32_t platform : {3, 4}) {
    for (const auto& list : lists) {
      if (platform == 3 && list.size() == 6) continue;  // complete on the Xbox
      CTpkFile file;
      file.FileInfo.Platform = platform;
      AddChunks(file, list);
      ExpectRefused(file, WriteFailure::kChunkListEnded);
    }
  }
}

TEST(PackWriter, RefusesNegativeOffsets) {
  auto file = PlainPack();
  file->GetTexture(0).TexMemStart = -1;
  ExpectRefused(*file, WriteFailure::kDataBeforeArea);
  // Takes away the first cause, so the second refusal can come from the palette offset alone.
  file->GetTexture(0).TexMemStart = 0;
  file->GetTexture(0).TexPaletteOffset = -4;
  file->GetTexture(0).SetPalette(ByteArray{1});
  test_support::Save(*file);  // no palette length: the offset is not used
  file->GetTexture(0).TexPaletteLength = 1;
  ExpectRefused(*file, WriteFailure::kDataBeforeArea);
}

TEST(PackWriter, RefusesAFileLargerThan2GiB) {
  auto file = PlainPack();
  // This is 16 bytes below 2 GiB. The offset still fits a signed 32-bit number, but the chunks and
  // the fill before the data area push the end of the file past the limit.
  file->GetTexture(0).TexMemStart = 0x7FFFFFF0;
  ExpectRefused(*file, WriteFailure::kTooLarge);
  auto small = PlainPack();
  // The second argument lowers the limit to 200 bytes, so a small pack is enough: everything up to
  // the end of its format records already takes 336.
  EXPECT_THROW(WritePackBytes(*small, 200), WriteError);
}

// Pixel data shorter than the levels of their size lose bytes between row and
// swizzled order: saved, they would open as other pixels.
TEST(PackWriter, RefusesAnXboxP8TextureWhosePixelsWouldChange) {
  auto file = PlainPack(3);
  CTpkTexture& texture = file->GetTexture(0);
  texture.FmtFormatXBOX = 11;
  texture.FmtFormat = c::kFormatP8;
  // Five bytes of an 8 x 8 level: rows 0, 1 and 2 are swizzled to 0, 1 and 4,
  // so row 2 and swizzled byte 2 have no partner inside the data, and the two
  // orders do not take each other back.
  texture.TexWidth = 8;
  texture.TexHeight = 8;
  texture.SetData(ByteArray{1, 2, 3, 4, 5}, true);
  ExpectRefused(*file, WriteFailure::kSwizzleChangesData);
}

// No width or height is set here, unlike in the test before. A size such as 1 x 1, for which
// LevelCount gives 1, would remove the cause of this refusal.
TEST(PackWriter, RefusesAnXboxP8TextureWithoutLevelCount) {
  auto file = PlainPack(3);
  CTpkTexture& texture = file->GetTexture(0);
  texture.FmtFormatXBOX = 11;
  texture.FmtFormat = c::kFormatP8;
  ExpectRefused(*file, WriteFailure::kNoLevelCount);
}

// GoogleTest makes a new fixture object for each test, so no test sees another's folder_.
class PackWriterFiles : public ::testing::Test {
 protected:
  // Counts the entries directly in the folder. A result of 1 after a save shows that no second
  // file was left beside the target.
  std::size_t FileCount() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}));
  }

  test_support::TempFolder folder_;
};

TEST_F(PackWriterFiles, ARefusedSaveLeavesTheTargetAsItWas) {
  const auto target = folder_ / "pack.bin";
  const ByteArray old = {'o', 'l', 'd'};
  WriteOutputFile(target, old);
  auto file = ThreeBlockPack(4);
  file->GetTexture(0).SetCmpData(ByteArray{});
  EXPECT_THROW(SavePackFile(target, *file), WriteError);
  EXPECT_EQ(ReadFileBytes(target), old);
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(PackWriterFiles, SavingOverTheOpenedFileReplacesIt) {
  const auto target = folder_ / "pack.bin";
  const auto file = PlainPack();
  file->NullEndChunk = true;
  const ByteArray expected = test_support::Save(*file);
  ByteArray source = expected;
  // Keeps the closing chunk's 8-byte header and 7 of its 4096 bytes, so the header claims more
  // than is there. The pack must still load, and saving it must write the closing chunk in full.
  source.resize(source.size() - 4096 + 7);  // other bytes after the root
  WriteOutputFile(target, source);
  const LoadResult loaded = LoadPackFile(target);
  ASSERT_TRUE(loaded) << LoadFailureText(loaded);
  SavePackFile(target, *loaded.file);
  EXPECT_EQ(ReadFileBytes(target), expected);
  EXPECT_EQ(FileCount(), 1u);
}

#if !defined(_WIN32)
TEST_F(PackWriterFiles, SavingOverAFileKeepsItsPermissions) {
  using std::filesystem::perms;
  const auto target = folder_ / "pack.bin";
  WriteOutputFile(target, ByteArray{'o', 'l', 'd'});
  // This is 0640, while a new file often gets 0644, so a save that swaps in a new file without
  // carrying the permissions over would show.
  const perms own = perms::owner_read | perms::owner_write | perms::group_read;
  std::filesystem::permissions(target, own);
  SavePackFile(target, *PlainPack());
  EXPECT_EQ(std::filesystem::status(target).permissions() & perms::all, own);
}
#endif

// A save to a file streams the pack out in pieces, seeking back for lengths
// and table entries; the file must hold exactly the bytes of a save to memory,
// also for blocks larger than the pieces and for a file made longer than its
// last write.
TEST_F(PackWriterFiles, AFileSaveHoldsTheBytesOfASaveToMemory) {
  using test_support::PixelFormat;
  std::vector<std::shared_ptr<CTpkFile>> packs;
  for (const test_support::Storage storage :
       {test_support::Storage::kPlain, test_support::Storage::kCompressed}) {
    test_support::PackLayout layout;
    layout.platform = 5;
    layout.storage = storage;
    layout.trailingBytes = 1;
    // LARGE takes 1024 x 512 x 4 bytes, 2 MiB for its first level, and stands between two small
    // textures, so the writer has to go on correctly after it.
    layout.textures = {test_support::MakeTexture("SMALL", 1, PixelFormat::kDxt1, 8, 8),
                       test_support::MakeTexture("LARGE", 2, PixelFormat::kA8R8G8B8, 1024, 512),
                       test_support::MakeTexture("SMALL2", 3, PixelFormat::kP8, 16, 16)};
    const LoadResult loaded = LoadPackBytes(test_support::PackBytes(layout));
    ASSERT_TRUE(loaded) << LoadFailureText(loaded);
    const ByteArray canonical = test_support::PackBytes(test_support::Canonical(layout));
    // Compares the save to memory with the expected layout first, so the file comparison below has
    // a checked result to rest on.
    EXPECT_EQ(test_support::Save(*loaded.file), canonical);
    packs.push_back(loaded.file);
  }
  // The empty region starts 1001 bytes into the data area, so the file must reach beyond the last
  // texture byte written. This is the pack that has to be made longer at the end.
  std::shared_ptr<CTpkFile> extended = PlainPack();
  extended->GetTexture(0).SetData(ByteArray{}, true);
  extended->GetTexture(0).TexLength = 0;
  extended->GetTexture(0).TexMemStart = 1001;
  packs.push_back(std::move(extended));

  for (std::size_t i = 0; i < packs.size(); ++i) {
    SCOPED_TRACE("pack " + std::to_string(i));
    const auto target = folder_ / ("pack" + std::to_string(i) + ".bin");
    SavePackFile(target, *packs[i]);
    EXPECT_EQ(ReadFileBytes(target), test_support::Save(*packs[i]));
  }
}

}  // namespace
}  // namespace quillet
