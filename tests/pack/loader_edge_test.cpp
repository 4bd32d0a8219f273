/*
 * Pins down how the loader walks the chunk tree and what it takes from each chunk when the input
 * is unusual but mostly still loadable. The helpers build payloads byte by byte, ChunkBuilder
 * wraps them in chunk headers, and the tests compare the loaded chunks, pack info and textures
 * with values worked out by hand. Order inside a pack matters: the pack info sets the platform,
 * the hash list creates the textures, and later records fill those textures in. The last tests use
 * PlainPack, a one-texture pack, to check where pixel data are read from and in which order they
 * come back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/texts/failure_text.h"
#include "common/le_writer.h"
#include "pack/pack_codes.h"
#include "pack/tpk_loader.h"
#include "pack_builder.h"
#include "pack_test_util.h"

namespace quillet {
namespace {

namespace c = codes;
using test_support::ChunkBuilder;

// Chunk ids are stored signed, so a container's id is negative; the cast lets the lists be
// compared with the unsigned constants.
std::vector<std::uint32_t> Ids(const CTpkFile& file) {
  std::vector<std::uint32_t> ids;
  for (std::int32_t i = 0; i < file.ChunkCount(); ++i)
    ids.push_back(static_cast<std::uint32_t>(file.GetChunk(i).Id));
  return ids;
}

// A pack info payload: platform, two text fields (given as raw bytes), hash.
ByteArray PackInfo(std::int32_t platform, ByteArray identifier, ByteArray path, std::int32_t hash) {
  // The two text fields share 92 bytes: 32 + 60 on platform 3, 28 + 64 otherwise. With the
  // platform, the hash and 24 bytes of fill, the payload is 124 bytes on each platform. The resize
  // calls pad short texts with NULs and cut long ones.
  const std::size_t idWidth = platform == 3 ? 32 : 28;
  identifier.resize(idWidth, 0);
  path.resize(96 - 4 - idWidth, 0);
  ChunkBuilder out;
  out.I32(platform);
  out.Bytes(identifier);
  out.Bytes(path);
  out.I32(hash);
  out.Fill(0, 24);
  return out.Take();
}

// The NUL at the end is not copied; the padding in PackInfo supplies it when the text is shorter
// than its field.
ByteArray Text(const char* text) { return ByteArray(text, text + std::strlen(text)); }

ByteArray HashList(std::initializer_list<std::int32_t> hashes) {
  ChunkBuilder out;
  for (std::int32_t hash : hashes) {
    // An entry is 8 bytes, the hash and then a zero.
    out.I32(hash);
    out.I32(0);
  }
  return out.Take();
}

TEST(PackLoader, RootOfLengthZeroHoldsNoTextures) {
  ChunkBuilder out;
  out.Header(c::kRootChunk, 0);
  const auto file = test_support::Load(out.Peek());
  ASSERT_NE(file, nullptr);
  // The root itself is recorded as chunk 0, even when it is empty.
  EXPECT_EQ(file->ChunkCount(), 1);
  EXPECT_EQ(file->TextureCount(), 0);
  EXPECT_FALSE(file->NullEndChunk);
  // InnerMeta is true here, where the pack has no texture header chunk; the test further down
  // whose pack has one expects false.
  EXPECT_TRUE(file->InnerMeta);
}

TEST(PackLoader, OneByteAfterTheRootIsNoted) {
  ChunkBuilder out;
  out.Header(c::kRootChunk, 0);
  out.Fill(0, 1);
  const auto file = test_support::Load(out.Peek());
  ASSERT_NE(file, nullptr);
  // One byte is too short for a chunk header, so it shows up in this flag and not as a second
  // chunk.
  EXPECT_TRUE(file->NullEndChunk);
  EXPECT_EQ(file->ChunkCount(), 1);
}

TEST(PackLoader, UnknownLeafIsRecordedAndSkippedByItsLength) {
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  // The high bit is clear, so this is a leaf and its payload must not be walked. Going into it
  // would record a pack info chunk of 100 bytes that is not there.
  out.Begin(0x44440001);
  out.Header(c::kPackInfoChunk, 100);  // looks like a chunk, but is payload
  out.End();
  out.Leaf(c::kPackInfoChunk, PackInfo(5, Text("id"), Text("path"), 9));
  out.End();
  const auto file = test_support::Load(out.Peek());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Ids(*file), (std::vector<std::uint32_t>{c::kRootChunk, 0x44440001, c::kPackInfoChunk}));
  // The length counts the payload alone, here the 8 bytes of the false header.
  EXPECT_EQ(file->GetChunk(1).Length, 8);
  EXPECT_EQ(file->FileInfo.Platform, 5);
  EXPECT_EQ(file->FileInfo.Hash, 9);
}

TEST(PackLoader, ContainersPrecedeTheirChildren) {
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  out.Begin(0x80000001);
  out.Begin(0x80000002);
  out.Leaf(0x00000003, ByteArray(3, 7));
  out.End();
  out.Leaf(0x00000004, {});
  out.End();
  out.End();
  const auto file = test_support::Load(out.Peek());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Ids(*file), (std::vector<std::uint32_t>{c::kRootChunk, 0x80000001, 0x80000002, 3, 4}));
  const CTpkChunk& inner = file->GetChunk(2);
  // Three 8-byte headers (the root's, the outer container's and its own) come before this payload,
  // so it starts at 24. It holds a leaf header and 3 bytes, 8 + 3 = 11, and ends at 35; the odd
  // length is not padded.
  EXPECT_EQ(inner.Offset, 24);
  EXPECT_EQ(inner.Length, 11);
  EXPECT_EQ(inner.EndOffset, 35);
  EXPECT_LT(inner.Id, 0);
}

// The walk of a container that claims more than the file holds ends at the
// end of the file, without inventing a chunk there.
TEST(PackLoader, ContainerRunningPastTheEndEndsAtTheEndOfTheFile) {
  ChunkBuilder out;
  // The file is really 140 bytes long: 8 for this header, then 8 + 124 for the pack info chunk.
  out.Header(c::kRootChunk, 100000);
  out.Leaf(c::kPackInfoChunk, PackInfo(4, Text("id"), Text("path"), 1));
  const auto file = test_support::Load(out.Peek());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->ChunkCount(), 2);
  EXPECT_EQ(file->FileInfo.Platform, 4);
  EXPECT_FALSE(file->NullEndChunk);
}

TEST(PackLoader, ReadersThatReadLessOrMoreDoNotDisturbTheNextChunk) {
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  ByteArray info = PackInfo(4, Text("id"), Text("path"), 1);
  info.resize(300, 0xEE);  // read only in part
  out.Leaf(c::kPackInfoChunk, info);
  out.Leaf(c::kHashListChunk, HashList({5, 6}));
  // Two textures exist by now, and at 124 bytes a record their headers need 248 bytes, far more
  // than 10. The walk must go on from the end given in the chunk header, not from where the reader
  // stopped.
  out.Leaf(c::kTextureHeaderChunk, ByteArray(10, 0));  // records run on past it
  out.Leaf(c::kHashListChunk, HashList({7}));
  out.End();
  const auto file = test_support::Load(out.Peek());
  ASSERT_NE(file, nullptr);
  // A second hash list adds to the first, so 2 + 1 textures, and the new one has index 2.
  ASSERT_EQ(file->TextureCount(), 3);
  EXPECT_EQ(file->GetTexture(2).Hash, 7);
  EXPECT_FALSE(file->InnerMeta);
}

TEST(PackLoader, TextFieldsByPlatform) {
  struct Case {
    std::int32_t platform;
    std::size_t idWidth;
  };
  for (const Case& k : {Case{3, 32}, Case{4, 28}, Case{5, 28}}) {
    // With the field filled to its last byte, only the width can end the text. One byte too many
    // would bring a P into the identifier, and the hash after both fields would be wrong too if
    // the widths did not add up.
    const ByteArray identifier(k.idWidth, 'I');  // no NUL: the whole field
    const ByteArray path(96 - 4 - k.idWidth, 'P');
    ChunkBuilder out;
    out.Begin(c::kRootChunk);
    out.Leaf(c::kPackInfoChunk, PackInfo(k.platform, identifier, path, -77));
    out.End();
    const auto file = test_support::Load(out.Peek());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FileInfo.Identifier, std::string(k.idWidth, 'I'));
    EXPECT_EQ(file->FileInfo.FilePath, std::string(96 - 4 - k.idWidth, 'P'));
    EXPECT_EQ(file->FileInfo.Hash, -77);
  }
}

TEST(PackLoader, TextEndsAtTheFirstNulAndIsWindows1252) {
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  // The identifier starts with a NUL, so the x and y behind it are ignored, as is the z in the
  // path. 0x80 is the euro sign in Windows-1252 and 0xE9 is e with an acute accent; they come back
  // as three and two bytes of UTF-8.
  out.Leaf(c::kPackInfoChunk, PackInfo(4, ByteArray{0, 'x', 'y'}, ByteArray{'a', 0x80, 0xE9, 0, 'z'}, 1));
  out.End();
  const auto file = test_support::Load(out.Peek());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->FileInfo.Identifier, "");
  EXPECT_EQ(file->FileInfo.FilePath, "a\xE2\x82\xAC\xC3\xA9");
}

TEST(PackLoader, HashListMakesTheTextures) {
  struct Case {
    ByteArray payload;
    std::vector<std::int32_t> hashes;
  };
  ByteArray twelve = HashList({11, 12});
  // 12 bytes are one and a half entries. The hash of the second is complete in bytes 8 to 11, so
  // it still counts as a texture.
  twelve.resize(12);
  // The middle case holds the same hash twice: duplicates stay separate textures, in file order.
  const Case cases[] = {{{}, {}}, {HashList({1, 2, 2}), {1, 2, 2}}, {twelve, {11, 12}}};
  for (const Case& k : cases) {
    ChunkBuilder out;
    out.Begin(c::kRootChunk);
    out.Leaf(c::kPackInfoChunk, PackInfo(4, Text("id"), Text("p"), 1));
    out.Leaf(c::kHashListChunk, k.payload);
    out.End();
    const auto file = test_support::Load(out.Peek());
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->TextureCount(), static_cast<std::int32_t>(k.hashes.size()));
    for (std::size_t i = 0; i < k.hashes.size(); ++i) {
      EXPECT_EQ(file->GetTexture(static_cast<std::int32_t>(i)).Hash, k.hashes[i]);
    }
  }
}

TEST(PackLoader, RecordsBeforeTheHashListReadNothing) {
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  // The payloads here are filled with ones, so a field that had been read would not be 0 below.
  out.Leaf(c::kLinkChunk, ByteArray(24, 1));  // no platform yet: not read
  // Format records are read one for each texture, and no texture exists before the hash list.
  out.Leaf(c::kFormatRecordChunk, ByteArray(32, 1));
  out.Leaf(c::kPackInfoChunk, PackInfo(4, Text("id"), Text("p"), 1));
  out.Leaf(c::kHashListChunk, HashList({3}));
  out.End();
  const auto file = test_support::Load(out.Peek());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->FileInfo.HeadLinkNull1, 0);
  EXPECT_EQ(file->GetTexture(0).FmtFormat, 0);
}

TEST(PackLoader, UnsupportedPlatform) {
  for (std::int32_t platform : {7, -2, 0}) {
    ChunkBuilder out;
    out.Begin(c::kRootChunk);
    out.Leaf(c::kPackInfoChunk, PackInfo(platform, Text("id"), Text("p"), 1));
    out.End();
    const LoadResult loaded = LoadPackBytes(out.Peek());
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.failure, LoadFailure::kUnsupportedPlatform);
    // The message contains the number from the file, so it has to be made from the whole result
    // and not from the failure alone.
    EXPECT_EQ(LoadFailureText(loaded), "Unsupported Platform: " + std::to_string(platform));
    EXPECT_EQ(LoadFailureIcon(loaded.failure), Icon::Error);
  }
}

TEST(PackLoader, NotATextureFile) {
  // A foreign magic, no bytes at all, and three bytes, which are too few for a chunk id.
  for (const ByteArray& bytes :
       {ByteArray{'D', 'D', 'S', ' ', 124, 0, 0, 0}, ByteArray{}, ByteArray{0, 0, 0x30}}) {
    const LoadResult loaded = LoadPackBytes(bytes);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(LoadFailureText(loaded), "Not a valid texture file.");
    EXPECT_EQ(LoadFailureIcon(loaded.failure), Icon::Warning);
  }
}

TEST(PackLoader, FileNotFound) {
  const LoadResult loaded = LoadPackFile(std::filesystem::temp_directory_path() / "quillet-no-such-file.bin");
  EXPECT_FALSE(loaded);
  EXPECT_EQ(loaded.file, nullptr);
  EXPECT_EQ(LoadFailureText(loaded), "File not found.");
  EXPECT_EQ(LoadFailureIcon(loaded.failure), Icon::Warning);
}

// A plain pack whose single texture's bytes lie where its header says.
ByteArray PlainPack(std::int32_t platform, std::int32_t memStart, std::int32_t length, std::int16_t width,
                    std::int32_t xboxCode, std::int32_t paletteLength, ByteSpan area) {
  ChunkBuilder out;
  out.Begin(c::kRootChunk);
  out.Begin(c::kInfoContainer);
  out.Leaf(c::kPackInfoChunk, PackInfo(platform, Text("id"), Text("p"), 1));
  out.Leaf(c::kHashListChunk, HashList({42}));
  ByteArray header(124, 0);
  // memStart is counted from the first byte of `area`, not from the start of the chunk.
  StoreLe32(header.data() + 48, static_cast<std::uint32_t>(memStart));
  StoreLe32(header.data() + 56, static_cast<std::uint32_t>(length));
  StoreLe32(header.data() + 60, static_cast<std::uint32_t>(paletteLength));
  StoreLe16(header.data() + 68, static_cast<std::uint16_t>(width));
  // The height repeats the width, so the texture is square.
  StoreLe16(header.data() + 70, static_cast<std::uint16_t>(width));
  out.Leaf(c::kTextureHeaderChunk, header);
  ByteArray format(60, 0);
  StoreLe32(format.data() + 12, static_cast<std::uint32_t>(xboxCode));
  out.Leaf(c::kFormatRecordChunk, format);
  out.End();
  // The area follows 120 bytes of 0x11, which would appear in the result if reading began too
  // early.
  ByteArray data(120 + area.size(), 0x11);
  std::copy(area.begin(), area.end(), data.begin() + 120);
  // Platform 3 keeps its pixel data under another chunk id than the others; the last test relies
  // on this.
  out.Leaf(platform == 3 ? c::kLinkChunk : c::kTextureDataChunk, data);
  out.End();
  return out.Take();
}

TEST(PackLoader, PixelDataPartlyPastTheEndReadAsZeros) {
  // Six bytes are wanted from offset 2 of a four-byte area that ends the file: 3 and 4 are there,
  // and the other four become zeros.
  const ByteArray bytes = PlainPack(4, 2, 6, 1, 0, 0, ByteArray{1, 2, 3, 4});
  const auto file = test_support::Load(bytes);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetTexture(0).GetData(false), (ByteArray{3, 4, 0, 0, 0, 0}));
}

TEST(PackLoader, NegativePaletteLengthMeansNoPalette) {
  const auto file = test_support::Load(PlainPack(4, 0, 2, 1, 0, -5, ByteArray{1, 2}));
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->GetTexture(0).GetPalette().empty());
  // The field keeps the value from the file; only the palette itself is treated as absent.
  EXPECT_EQ(file->GetTexture(0).TexPaletteLength, -5);
}

TEST(PackLoader, XboxP8IsStoredSwizzledAndXboxDxtAsItIs) {
  const ByteArray rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const auto p8 = test_support::Load(PlainPack(3, 0, 16, 4, 11, 0, rows));
  const auto dxt = test_support::Load(PlainPack(3, 0, 16, 4, 12, 0, rows));
  ASSERT_TRUE(p8 && dxt);
  // GetData(true) puts the P8 pixels into another order, while GetData(false) gives the bytes as
  // they lie in the file. In this 4 x 4 texture the two middle bits of the pixel index change
  // places, so index 2 (0010) takes the byte at 4 (0100).
  EXPECT_EQ(p8->GetTexture(0).GetData(true),
            (ByteArray{0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15}));
  EXPECT_EQ(p8->GetTexture(0).GetData(false), rows);
  EXPECT_EQ(dxt->GetTexture(0).GetData(true), rows);
  EXPECT_EQ(dxt->GetTexture(0).FmtFormat, c::kFormatDxt1);
}

TEST(PackLoader, TheLastTextureDataChunkWins) {
  ByteArray bytes = PlainPack(3, 0, 2, 1, 12, 0, ByteArray{1, 2});
  // A second data chunk inside the root, holding other bytes.
  ChunkBuilder second;
  // The same 120 leading bytes as in PlainPack, so the texture's start of 0 points at 8 and 9 in
  // this chunk.
  ByteArray data(120, 0);
  data.insert(data.end(), {8, 9});
  second.Leaf(c::kTextureDataChunk, data);
  bytes.insert(bytes.end(), second.Peek().begin(), second.Peek().end());
  // The root's length must grow with the file, less its own 8-byte header; otherwise the added
  // chunk would lie behind the root and not inside it.
  StoreLe32(bytes.data() + 4, static_cast<std::uint32_t>(bytes.size() - 8));
  const auto file = test_support::Load(bytes);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetTexture(0).GetData(false), (ByteArray{8, 9}));
}

}  // namespace
}  // namespace quillet
