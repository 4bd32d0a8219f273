/*
 * Checks the conversion between plain bytes and codec blocks in both directions. CompressData
 * wraps bytes as a stored or an LZ block and DecompressData must give them back, while hand-made
 * blocks cover short, unknown and damaged input. DecodeBlock tells a block that cannot be decoded
 * from one that holds nothing; DecompressData gives empty bytes for both.
 */
#include "pack/codec_glue.h"

#include <gtest/gtest.h>

#include <string>

#include "codec/vrakcodec.h"
#include "common/le_writer.h"

namespace quillet {
namespace {

ByteArray Bytes(std::string_view text) { return ByteArray(text.begin(), text.end()); }

// An LZ block header with no items: magic, version, sizes.
ByteArray EmptyLzBlock(std::uint8_t version, std::uint32_t decodedSize) {
  ByteArray block;
  LeWriter out(block);
  out.PutBytes(Bytes("VRAK"));
  out.PutU8(version);
  out.PutU8(0x10);
  out.PutU16(0);
  out.PutU32(decodedSize);
  // The compressed size counts the whole block: the 16-byte header and the 2 bytes written after
  // it.
  out.PutU32(18);
  out.PutU16(0);
  return block;
}

TEST(CodecGlue, StoredBlockDecodesToEverythingAfterItsHeader) {
  ByteArray block = Bytes("RAWW");
  block.resize(16, 0xEE);  // header fields are not looked at
  for (std::uint8_t b : {1, 2, 3, 4}) block.push_back(b);
  EXPECT_EQ(DecompressData(block), (ByteArray{1, 2, 3, 4}));
}

TEST(CodecGlue, StoredBlockLayout) {
  const ByteArray block = CompressData(ByteArray{7, 8, 9}, true);
  // Bytes 8 to 11 hold the decoded size, 3, and bytes 12 to 15 the size of the whole block, 16 + 3
  // = 19, both little-endian.
  const ByteArray expected = {'R', 'A', 'W', 'W', 1, 0x10, 0, 0, 3, 0, 0, 0, 19, 0, 0, 0, 7, 8, 9};
  EXPECT_EQ(block, expected);
}

TEST(CodecGlue, BlocksWithoutDataDecodeToNothing) {
  // The fourth case is exactly 16 bytes, a full header with no payload. The shorter ones end
  // inside the header, and the last two are long enough but start with an unknown magic.
  const ByteArray cases[] = {{},
                             Bytes("VR"),
                             Bytes("RAWW"),
                             Bytes("RAWW0123456789AB"),
                             Bytes("HUFxxxxxxxxxxxxxxxxxxxxx"),
                             Bytes("DDS xxxxxxxxxxxxxxxxxxxx")};
  for (const ByteArray& block : cases) {
    EXPECT_TRUE(DecompressData(block).empty()) << std::string(block.begin(), block.end());
  }
}

TEST(CodecGlue, UnknownAndDamagedBlocksHaveNoResult) {
  EXPECT_FALSE(DecodeBlock(Bytes("HUFxxxxxxxxxxxxxxxxxxxxx")).has_value());
  ByteArray damaged = EmptyLzBlock(2, 4);
  // Only the low byte of the size changes, so 18 becomes 200 while the block still has 18 bytes.
  damaged[12] = 200;  // compressed size beyond the block
  EXPECT_FALSE(DecodeBlock(damaged).has_value());
  EXPECT_TRUE(DecompressData(damaged).empty());
  // A stored block without payload is sound, so its result is present and empty rather than
  // missing.
  EXPECT_EQ(DecodeBlock(Bytes("RAWW0123456789AB")), ByteArray{});
}

// With no items to decode, the output still has the length the header announces, filled with
// zeros: 5 for the first block, 3 for the second.
TEST(CodecGlue, LzBlockOfWrongVersionDecodesToZeros) {
  EXPECT_EQ(DecompressData(EmptyLzBlock(1, 5)), ByteArray(5, 0));
  EXPECT_EQ(DecompressData(EmptyLzBlock(2, 3)), ByteArray(3, 0));
}

TEST(CodecGlue, BothBlockKindsRoundTrip) {
  ByteArray data(5000, 0x41);
  for (std::size_t i = 0; i < 300; ++i) data.push_back(static_cast<std::uint8_t>(i * 7));
  for (bool storeRaw : {false, true}) {
    const ByteArray block = CompressData(data, storeRaw);
    EXPECT_EQ(KindOfBlock(block), storeRaw ? BlockKind::Stored : BlockKind::Lz);
    EXPECT_EQ(DecompressData(block), data);
  }
}

// Every compression makes an LZ block that the library decodes; the
// reference is the library's own Compress, byte for byte.
TEST(CodecGlue, EveryCompressionMakesAnLzBlockTheLibraryDecodes) {
  ByteArray data;
  // The first 300 bytes are zeros because i / 300 is 0. After that the pattern repeats every 97
  // bytes with a factor that grows every 300, cut to 8 bits.
  for (std::size_t i = 0; i < 20000; ++i) data.push_back(static_cast<std::uint8_t>((i % 97) * (i / 300)));
  // The library's own size is the first upper bound. Each setting may equal the one before it but
  // must not be larger, so the order of the loop matters.
  std::size_t previous = CompressData(data, false).size();
  EXPECT_EQ(CompressData(data, Compression::kReference), CompressData(data, false));
  for (const Compression compression : {Compression::kFast, Compression::kDefault, Compression::kBest}) {
    const ByteArray block = CompressData(data, compression);
    EXPECT_EQ(KindOfBlock(block), BlockKind::Lz);
    EXPECT_EQ(DecompressData(block), data);
    EXPECT_LE(block.size(), previous);
    previous = block.size();
  }
  EXPECT_THROW(CompressData(ByteArray(VRAK_MAX_RESULT_LENGTH + 1), Compression::kFast), CodecRefused);
}

TEST(CodecGlue, CompressionsGoByTheirNames) {
  for (const Compression compression :
       {Compression::kReference, Compression::kFast, Compression::kDefault, Compression::kBest}) {
    EXPECT_EQ(CompressionFromName(CompressionName(compression)), compression);
  }
  EXPECT_EQ(CompressionName(Compression::kDefault), "default");
  EXPECT_FALSE(CompressionFromName("Best"));
  EXPECT_FALSE(CompressionFromName(""));
}

// The library is there: a refusal must not be reported as a missing library.
TEST(CodecGlue, DataTooLongForABlockAreRefusedNotMissing) {
  const ByteArray tooLong(VRAK_MAX_RESULT_LENGTH + 1);
  EXPECT_THROW(CompressData(tooLong, false), CodecRefused);
  EXPECT_TRUE(ProbeCodecLibrary());
}

TEST(CodecGlue, LibraryIsFoundBesideTheProgram) {
#if defined(_WIN32)
  const std::string expectedName = "vrakcodec.dll";
#else
  const std::string expectedName = "libvrakcodec.so";
#endif
  EXPECT_TRUE(ProbeCodecLibrary());
  EXPECT_EQ(CodecLibraryFileName(), expectedName);
}

}  // namespace
}  // namespace quillet
