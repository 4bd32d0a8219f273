/*
 * Feeds Huffman blocks to codec::DecompressHuffmanBlock and checks the bytes that come back, or
 * that no array does. Most streams are built by a HuffmanStreamWriter, which must be driven in
 * stream order: header fields, code table, codes and escapes, end mark. HuffmanBlock then puts the
 * declared size in front, and Decode turns the result into optional bytes. The first two tests tie
 * decoder and writer to one stream spelled out bit by bit, so that the later ones do not rest on
 * both sharing a mistake. The random tests use fixed seeds.
 */
#include "codec/huffman_decoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "codec_test_util.h"
#include "huffman_test_encoder.h"

namespace quillet::test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Optional;
using ::testing::SizeIs;

std::optional<Bytes> Decode(const Bytes& block) { return ToBytes(codec::DecompressHuffmanBlock(block)); }

// Bits written as text ("0110 1..."), blanks ignored; the last byte is
// filled with zero bits.
Bytes BitsFromText(const std::string& text) {
  HuffmanBitWriter bits;
  for (char c : text) {
    if (c == '0' || c == '1') bits.Put(c == '1', 1);
  }
  return bits.Finish();
}

// The worked stream: codes 0 for 0x41, 10 for 0x42 and 11 for the escape
// byte 0x43, under a given stream type (without size fields wider than 24
// bits and without a compressed-size field).
std::string WorkedStreamText(const std::string& type) {
  // Counts, skips and repeats are packed numbers: the value plus 4 in binary, with one zero in
  // front for each bit beyond three. So 0 is 100, 3 is 111, and 65 becomes 69, seven bits 1000101
  // behind four zeros. Counts are read until the code space is full, here 1/2 + 2/4. After an
  // escape, a number above zero repeats the last byte; zero is followed by one bit, 0 for a raw
  // byte or 1 for the end.
  return type +
         " 000000000000000000001001"  // stream size 9
         " 01000011"                  // escape byte 0x43
         " 101 110"                   // one code of length 1, two of length 2: full
         " 00001000101 100 100"       // symbols 0x41 (skip 65), 0x42, 0x43
         " 0 10 10 0"                 // 41 42 42 41
         " 11 111"                    // escape, repeat 3 times
         " 11 100 0 01000011"         // escape, 0, raw byte 0x43
         " 10"                        // 42
         " 11 100 1";                 // end
}

// Four coded bytes, three repeats of 0x41, a raw 0x43 and a last 0x42: nine bytes, matching the
// stream size.
const Bytes kWorkedOutput = {0x41, 0x42, 0x42, 0x41, 0x41, 0x41, 0x41, 0x43, 0x42};

TEST(HuffmanDecoder, WorkedStream) {
  const Bytes stream = BitsFromText(WorkedStreamText("0011000011111011"));  // 0x30FB: no filter
  EXPECT_THAT(Decode(HuffmanBlock(9, stream)), Optional(ElementsAreArray(kWorkedOutput)));
}

TEST(HuffmanDecoder, TestEncoderWritesTheWorkedStream) {
  // The arguments are stream type, stream size and escape byte. The comparison is byte for byte,
  // so the writer must also choose the same codes and zero padding as the text.
  HuffmanStreamWriter writer(0x30FB, 9, 0x43);
  writer.CodeTable({{0x41, 1}, {0x42, 2}, {0x43, 2}});
  for (std::uint8_t b : {0x41, 0x42, 0x42, 0x41}) writer.Code(b);
  writer.Repeat(3);
  writer.Raw(0x43);
  writer.Code(0x42);
  writer.End();
  EXPECT_EQ(writer.Finish(), BitsFromText(WorkedStreamText("0011000011111011")));
}

TEST(HuffmanDecoder, Filters) {
  struct Row {
    const char* type;
    Bytes expected;
  };
  // Sums wrap at 256: in the first row 0xC5 + 0x41 = 0x106 gives 0x06. The second row sums the
  // first row once more, so its second byte is 0x41 + 0x83 = 0xC4. The last three types each
  // resemble a filtered one but differ in the high or the low byte, and must leave the bytes as
  // they are.
  const Row rows[] = {
      {"0011001011111011", {0x41, 0x83, 0xC5, 0x06, 0x47, 0x88, 0xC9, 0x0C, 0x4E}},  // 0x32FB: running sum
      {"0011010011111011", {0x41, 0xC4, 0x89, 0x8F, 0xD6, 0x5E, 0x27, 0x33, 0x81}},  // 0x34FB: second order
      {"0010001011111011", kWorkedOutput},                                           // 0x22FB: none
      {"0011011011111011", kWorkedOutput},                                           // 0x36FB: none
      {"0011001000000000", kWorkedOutput},                                           // 0x3200: none
  };
  for (const Row& row : rows) {
    EXPECT_THAT(Decode(HuffmanBlock(9, BitsFromText(WorkedStreamText(row.type)))), Optional(row.expected))
        << row.type;
  }
}

Bytes SampleData() {
  Bytes data;
  // The squares change slowly at first and then in growing steps, so the low bytes take many
  // values; the run and the short cycle below add long repeats and frequent symbols.
  for (int i = 0; i < 300; ++i) data.push_back(static_cast<std::uint8_t>(i * i / 7));
  data.insert(data.end(), 40, 0x10);
  for (int i = 0; i < 100; ++i) data.push_back(static_cast<std::uint8_t>(i % 5));
  return data;
}

TEST(HuffmanDecoder, CompressedSizeFieldAndWideSizesGiveTheSameBytes) {
  const Bytes data = SampleData();
  for (std::uint16_t filter : {0x30FB, 0x32FB, 0x34FB}) {
    // 0x0100 adds the compressed-size field and 0x8000 widens the size fields to 32 bits. Neither
    // may affect which filter applies, so every pairing with a filter is tried.
    for (std::uint16_t flags : {0x0000, 0x0100, 0x8000, 0x8100}) {
      HuffmanBlockOptions options;
      options.streamType = static_cast<std::uint16_t>(filter | flags);
      EXPECT_THAT(Decode(EncodeHuffmanBlock(data, options)), Optional(data))
          << std::hex << options.streamType;
    }
  }
}

TEST(HuffmanDecoder, CompressedSizeFieldIsSkippedUnread) {
  // The same stream with two different values in the skipped field.
  for (std::uint16_t type : {0x3300, 0xB300}) {
    for (std::uint32_t skipped : {0u, 0xFFFFFFu}) {
      // The last argument fills the skipped field. A low byte of 0x00 in the type means no filter,
      // so the output is the plain literal and its two repeats.
      HuffmanStreamWriter writer(type, 3, 0x01, skipped);
      writer.CodeTable({{0x01, 1}, {0x02, 1}});
      writer.Code(0x02);
      writer.Repeat(2);
      writer.End();
      EXPECT_THAT(Decode(HuffmanBlock(3, writer.Finish())), Optional(ElementsAre(2, 2, 2))) << type;
    }
  }
}

TEST(HuffmanDecoder, WideSizesReadAll32Bits) {
  // Stream size 2 in 32 bits: the running sum covers two of the three bytes.
  HuffmanStreamWriter writer(0xB2FB, 2, 0x01);
  writer.CodeTable({{0x01, 1}, {0x02, 1}});
  writer.Code(0x02);
  writer.Repeat(2);
  writer.End();
  const Bytes stream = writer.Finish();
  // The size is big-endian. If only 24 bits were read it would come out as 0, and the last size
  // byte would be taken for the escape byte.
  EXPECT_THAT(Bytes(stream.begin(), stream.begin() + 6), ElementsAre(0xB2, 0xFB, 0x00, 0x00, 0x00, 0x02));
  EXPECT_THAT(Decode(HuffmanBlock(3, stream)), Optional(ElementsAre(2, 4, 2)));
}

TEST(HuffmanDecoder, EmptyCodeLengthsAreSkipped) {
  // Lengths 1, 3 and 5 only: counts 1, 0, 3, 0, 4.
  HuffmanStreamWriter writer(0x30FB, 9, 0x07);
  // The lengths fill the code space exactly: 1/2 + 3/8 + 4/32 = 1. Lengths 2 and 4 still need a
  // count of zero in the stream, as a count's position tells its length.
  writer.CodeTable({{0x00, 1}, {0x01, 3}, {0x02, 3}, {0x03, 3}, {0x04, 5}, {0x05, 5}, {0x06, 5}, {0x07, 5}});
  for (std::uint8_t b : {0, 1, 2, 3, 4, 5, 6}) writer.Code(b);
  // The escape byte's own code cannot stand for the byte itself, so 0x07 is sent raw.
  writer.Raw(0x07);
  writer.Code(0);
  writer.End();
  EXPECT_THAT(Decode(HuffmanBlock(9, writer.Finish())), Optional(ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 0)));
}

TEST(HuffmanDecoder, SymbolListWrapsFrom255To0) {
  EXPECT_THAT(SymbolSkips({0xF0, 0x05}), ElementsAre(240, 20));
  HuffmanStreamWriter writer(0x30FB, 2, 0x05);
  // Each symbol lies one step plus its skip after the previous one, starting from 255: 255 + 1 +
  // 240 is 240 modulo 256, and 240 + 1 + 20 is 5. Codes follow list order, so 0xF0 gets code 0 and
  // the escape gets code 1.
  writer.RawCounts({2});
  writer.RawSkips({240, 20});
  writer.Bits().Put(0b0, 1);  // 0xF0
  writer.Bits().Put(0b1, 1);  // escape
  writer.Bits().PutPacked(1);
  writer.Bits().Put(0b1, 1);
  writer.Bits().PutPacked(0);
  writer.Bits().Put(1, 1);
  EXPECT_THAT(Decode(HuffmanBlock(2, writer.Finish())), Optional(ElementsAre(0xF0, 0xF0)));
}

TEST(HuffmanDecoder, SkipsBeyondTheUntakenValuesGoRoundAgain) {
  // 256 + 3 from 255: around once, then to 3; then 256 + 255 untaken values
  // on from 3 (255 remain): around twice and one further, to 5.
  HuffmanStreamWriter writer(0x30FB, 1, 0x05);
  // Only code 0 produces output, yet the second skip is checked too: if it did not lead to 0x05,
  // the escape byte would be missing from the symbols and the block would give no array.
  writer.RawCounts({2});
  writer.RawSkips({259, 511});
  writer.Bits().Put(0b0, 1);
  writer.Bits().Put(0b1, 1);
  writer.Bits().PutPacked(0);
  writer.Bits().Put(1, 1);
  EXPECT_THAT(Decode(HuffmanBlock(1, writer.Finish())), Optional(ElementsAre(3)));
}

// Codes of lengths 1 to 14 once each and two of length 15: 16 symbols.
std::vector<CodeEntry> DeepTable(std::uint8_t escape, unsigned escapeLength) {
  // The lengths add up to a full code space: 1/2 + 1/4 and so on down to 1/16384 leaves 1/16384,
  // which the two codes of length 15 fill.
  std::vector<CodeEntry> entries;
  std::uint8_t next = 0x20;
  for (unsigned length = 1; length <= 15; ++length) {
    for (int k = 0; k < (length == 15 ? 2 : 1); ++k) {
      // The escape takes the first code of its length and next does not advance, so the other
      // fifteen symbols are 0x20 to 0x2E wherever the escape sits.
      entries.push_back({length == escapeLength && k == 0 ? escape : next++, length});
    }
  }
  return entries;
}

TEST(HuffmanDecoder, CodesUpTo15Bits) {
  for (unsigned escapeLength : {1u, 2u, 8u, 9u, 12u, 15u}) {
    const std::vector<CodeEntry> table = DeepTable(0xEE, escapeLength);
    Bytes expected;
    // The stream size may be smaller than the declared size. It only bounds the filter, and 0x30FB
    // has none, so 0 serves here although 51 bytes come out.
    HuffmanStreamWriter writer(0x30FB, 0, 0xEE);
    writer.CodeTable(table);
    for (int round = 0; round < 3; ++round) {
      for (const CodeEntry& entry : table) {
        if (entry.symbol == 0xEE) continue;
        writer.Code(entry.symbol);
        expected.push_back(entry.symbol);
      }
    }
    writer.Repeat(5);
    expected.insert(expected.end(), 5, expected.back());
    writer.Raw(0xEE);
    expected.push_back(0xEE);
    writer.End();
    EXPECT_THAT(Decode(HuffmanBlock(static_cast<std::uint32_t>(expected.size()), writer.Finish())),
                Optional(expected))
        << "escape length " << escapeLength;
  }
}

TEST(HuffmanDecoder, RepeatAfterRepeatContinuesTheSameByte) {
  HuffmanStreamWriter writer(0x30FB, 0, 0x00);
  writer.CodeTable({{0x00, 1}, {0x09, 1}});
  writer.Code(0x09);
  writer.Repeat(2);
  // A repeat needs an earlier byte but not a literal right before it: 1 + 2 + 3 gives six.
  writer.Repeat(3);
  writer.End();
  EXPECT_THAT(Decode(HuffmanBlock(6, writer.Finish())), Optional(ElementsAre(9, 9, 9, 9, 9, 9)));
}

TEST(HuffmanDecoder, BytesThatTheStreamDoesNotReachStayZero) {
  // Three sizes differ here: three bytes are written, the filter covers six and the block declares
  // eight. An end mark before the declared size is reached is no error.
  HuffmanStreamWriter writer(0x32FB, 6, 0x00);
  writer.CodeTable({{0x00, 1}, {0x09, 1}});
  writer.Code(0x09);
  writer.Repeat(2);
  writer.End();
  // Running sums over the first six bytes, three of them never written.
  EXPECT_THAT(Decode(HuffmanBlock(8, writer.Finish())), Optional(ElementsAre(9, 18, 27, 27, 27, 27, 0, 0)));
}

TEST(HuffmanDecoder, FilterCoversTheStreamSizeOnly) {
  HuffmanStreamWriter writer(0x32FB, 2, 0x00);
  writer.CodeTable({{0x00, 1}, {0x09, 1}});
  writer.Code(0x09);
  writer.Repeat(3);
  writer.End();
  // Only the first two bytes are summed, 9 and 9 + 9; the last two stay as decoded.
  EXPECT_THAT(Decode(HuffmanBlock(4, writer.Finish())), Optional(ElementsAre(9, 18, 9, 9)));
}

TEST(HuffmanDecoder, PackedNumbersOfEveryWidth) {
  // Repeats of every packed width, including the first widths after the gap.
  for (std::uint64_t times : {1ull, 3ull, 4ull, 11ull, 12ull, 27ull, 28ull, 1000ull, 65531ull, 65532ull,
                              (1ull << 18) - 5, (1ull << 19) - 4, (1ull << 19) + 7}) {
    // Values such as 3 and 4 sit on either side of a width change: 3 is 111 in three bits, 4 is
    // 01000 in five.
    HuffmanStreamWriter writer(0x30FB, 0, 0x00);
    writer.CodeTable({{0x00, 1}, {0x5C, 1}});
    writer.Code(0x5C);
    writer.Repeat(times);
    writer.End();
    // The literal that the repeat copies counts as well, hence one more than times.
    const auto size = static_cast<std::uint32_t>(times + 1);
    const std::optional<Bytes> out = Decode(HuffmanBlock(size, writer.Finish()));
    ASSERT_THAT(out, Optional(SizeIs(size))) << times;
    EXPECT_EQ(std::count(out->begin(), out->end(), 0x5C), static_cast<std::ptrdiff_t>(size)) << times;
  }
  // These are the two ends of the gap, 262140 and 524283. Their neighbours outside it, 262139 and
  // 524284, are among the repeats decoded above.
  EXPECT_FALSE(HasPackedForm((1ull << 18) - 4));
  EXPECT_FALSE(HasPackedForm((1ull << 19) - 5));
}

TEST(HuffmanDecoder, EncodedBlocksOfManyShapesRoundTrip) {
  std::mt19937 random(99);
  for (int round = 0; round < 120; ++round) {
    Bytes data(random() % 3000);
    const unsigned alphabet = 1 + random() % 256;
    for (std::size_t i = 0; i < data.size(); ++i) {
      // A quarter of the draws copy the previous byte to make runs; the check on i keeps the first
      // byte from looking behind the start.
      data[i] = (random() % 4 == 0 && i > 0) ? data[i - 1] : static_cast<std::uint8_t>(random() % alphabet);
    }
    HuffmanBlockOptions options;
    const std::uint16_t types[] = {0x30FB, 0x32FB, 0x34FB, 0x33FB, 0xB5FB, 0xB4FB};
    options.streamType = types[round % 6];
    // The limit ranges from 8 to 15. It cannot go lower for an alphabet of 256, which needs all
    // 256 codes of length 8.
    options.maxCodeLength = 8 + random() % 8;
    options.minRun = 2 + random() % 6;
    // A forced escape may be a byte that occurs in the data, which then has to be written raw.
    if (round % 5 == 0) options.escape = static_cast<std::uint8_t>(random());
    ASSERT_THAT(Decode(EncodeHuffmanBlock(data, options)), Optional(data)) << "round " << round;
  }
}

TEST(HuffmanDecoder, LongStreamsWithRepeatsUnderEveryFilter) {
  // Long enough that the decoder filters in several pieces behind itself;
  // repeats must copy the last byte as decoded, before filtering.
  // Stretches of single bytes between short runs put repeats right after
  // the points where the decoder filters.
  std::mt19937 random(7);
  Bytes data;
  while (data.size() < 1000000) {
    for (unsigned i = random() % 24; i > 0; --i) {
      std::uint8_t b;
      // Drawing again until the byte differs from the last keeps these stretches free of runs.
      // They use values 0 to 5 and the runs below 6 to 8, so a run never merges with a stretch.
      do {
        b = static_cast<std::uint8_t>(random() % 6);
      } while (!data.empty() && b == data.back());
      data.push_back(b);
    }
    data.insert(data.end(), 4 + random() % 5, static_cast<std::uint8_t>(6 + random() % 3));
  }
  // 0x30FB is the unfiltered case; 0xB3FB and 0x35FB repeat the two filters with extra header
  // flags set.
  for (std::uint16_t type : {0x30FB, 0x32FB, 0x34FB, 0xB3FB, 0x35FB}) {
    HuffmanBlockOptions options;
    options.streamType = type;
    EXPECT_THAT(Decode(EncodeHuffmanBlock(data, options)), Optional(data)) << std::hex << type;
  }
}

TEST(HuffmanDecoder, StreamEndingOnTheLastBitDecodesAndEveryCutIsRefused) {
  const Bytes data = SampleData();
  const Bytes block = EncodeHuffmanBlock(data);
  ASSERT_THAT(Decode(block), Optional(data));
  Bytes longer = block;
  // Bytes after the end mark are ignored.
  longer.insert(longer.end(), {0xFF, 0x00, 0xFF});
  EXPECT_THAT(Decode(longer), Optional(data));
  // Every shorter prefix is tried, from no bytes at all through cuts in the header to the loss of
  // the final byte, which carries the last bit of the end mark.
  for (std::size_t cut = 0; cut < block.size(); ++cut) {
    ASSERT_EQ(Decode(Bytes(block.begin(), block.begin() + cut)), std::nullopt) << "cut at " << cut;
  }
}

// Streams that decode to no array, one row per kind of damage.
struct DamagedCase {
  const char* name;
  Bytes block;
};

// The default stream size of 0 never exceeds the declared size, so a case is not refused for that
// unless it asks for it. The default escape 0x00 has to be in the table of every case that is
// meant to get past it.
Bytes Stream(const std::function<void(HuffmanStreamWriter&)>& body, std::uint32_t streamSize = 0,
             std::uint8_t escape = 0x00) {
  HuffmanStreamWriter writer(0x30FB, streamSize, escape);
  body(writer);
  return writer.Finish();
}

std::vector<DamagedCase> DamagedCases() {
  // The smallest full table that holds the default escape: code 0 is the escape and code 1 is the
  // byte 0x01.
  const auto twoCodes = [](HuffmanStreamWriter& w) { w.CodeTable({{0x00, 1}, {0x01, 1}}); };
  std::vector<DamagedCase> cases;
  // Fifteen bytes, one short of the 16-byte header, with the right magic.
  cases.push_back({"shorter than the header", Bytes{'H', 'U', 'F', 'F', 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}});
  cases.push_back({"wrong magic", [] {
                     Bytes b = EncodeHuffmanBlock(Bytes{1, 2, 3});
                     b[3] = 'G';
                     return b;
                   }()});
  // The stream itself is sound, so the declared size is the only ground for refusal.
  cases.push_back({"decompressed size beyond the cap",
                   HuffmanBlock(static_cast<std::uint32_t>(VRAK_MAX_RESULT_LENGTH + 1),
                                Stream([&](HuffmanStreamWriter& w) {
                                  twoCodes(w);
                                  w.End();
                                }))});
  cases.push_back({"stream header cut short", HuffmanBlock(4, Bytes{0x30, 0xFB, 0x00})});
  cases.push_back({"code space not full by length 15", HuffmanBlock(4, Stream([](HuffmanStreamWriter& w) {
                                                                      w.RawCounts(
                                                                          std::vector<std::uint64_t>(15, 0));
                                                                      // The fifteen zeros above use up lengths 1 to 15, so
                                                                      // this count would belong to length 16.
                                                                      w.RawCounts({1});
                                                                    }))});
  cases.push_back({"code space not full by length 15, with codes",
                   HuffmanBlock(4, Stream([](HuffmanStreamWriter& w) {
                                  // One code of each length leaves 1/32768 of the code space open,
                                  // a single code of length 15.
                                  w.RawCounts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
                                }))});
  cases.push_back(
      {"more codes than fit", HuffmanBlock(4, Stream([](HuffmanStreamWriter& w) { w.RawCounts({3}); }))});
  cases.push_back({"more than 256 symbols", HuffmanBlock(4, Stream([](HuffmanStreamWriter& w) {
                                                           // 512 codes of length 9 fill the code space exactly,
                                                           // so the count of symbols is what gets this table
                                                           // refused.
                                                           w.RawCounts({0, 0, 0, 0, 0, 0, 0, 0, 512});
                                                         }))});
  cases.push_back({"escape byte missing from the symbols", HuffmanBlock(4, Stream([](HuffmanStreamWriter& w) {
                                                                          w.CodeTable({{0x01, 1}, {0x02, 1}});
                                                                        }))});
  cases.push_back({"packed number with too many zeros", HuffmanBlock(4, Stream([](HuffmanStreamWriter& w) {
                                                                       w.Bits().Put(0, 40);
                                                                       // The ones behind the zeros keep the input from
                                                                       // running out, so the refusal comes from the zeros
                                                                       // and not from a lack of bits.
                                                                       w.Bits().Put(~0ull, 64);
                                                                     }))});
  cases.push_back({"repeat before any byte", HuffmanBlock(4, Stream([&](HuffmanStreamWriter& w) {
                                                            twoCodes(w);
                                                            w.Repeat(1);
                                                            w.End();
                                                          }))});
  cases.push_back({"literal beyond the declared size", HuffmanBlock(2, Stream([&](HuffmanStreamWriter& w) {
                                                                      twoCodes(w);
                                                                      for (int i = 0; i < 3; ++i)
                                                                        w.Code(0x01);
                                                                      w.End();
                                                                    }))});
  cases.push_back({"repeat beyond the declared size", HuffmanBlock(2, Stream([&](HuffmanStreamWriter& w) {
                                                                     twoCodes(w);
                                                                     w.Code(0x01);
                                                                     // One byte is already out, so two more would make
                                                                     // three where two are declared.
                                                                     w.Repeat(2);
                                                                     w.End();
                                                                   }))});
  cases.push_back({"raw byte beyond the declared size", HuffmanBlock(1, Stream([&](HuffmanStreamWriter& w) {
                                                                       twoCodes(w);
                                                                       w.Code(0x01);
                                                                       w.Raw(0x00);
                                                                       w.End();
                                                                     }))});
  // The last argument sets the stream size to 2 against a declared size of 1; the single byte
  // written would fit.
  cases.push_back({"stream size beyond the declared size", HuffmanBlock(1, Stream(
                                                                               [&](HuffmanStreamWriter& w) {
                                                                                 twoCodes(w);
                                                                                 w.Code(0x01);
                                                                                 w.End();
                                                                               },
                                                                               2))});
  // The zero bits that fill the last byte read as the escape's code and the start of a number that
  // never finishes.
  cases.push_back({"no end mark", HuffmanBlock(4, Stream([&](HuffmanStreamWriter& w) {
                                                 twoCodes(w);
                                                 w.Code(0x01);
                                               }))});
  return cases;
}

TEST(HuffmanDecoder, DamagedStreamsGiveNoArray) {
  for (const DamagedCase& c : DamagedCases()) {
    EXPECT_EQ(Decode(c.block), std::nullopt) << c.name;
  }
}

TEST(HuffmanDecoder, DeclaredSizeZeroGivesAnEmptyArray) {
  HuffmanStreamWriter writer(0x32FB, 0, 0x00);
  writer.CodeTable({{0x00, 1}, {0x01, 1}});
  writer.End();
  // A refused block would be nullopt and fail the match, so this also checks that an array exists.
  EXPECT_THAT(Decode(HuffmanBlock(0, writer.Finish())), Optional(SizeIs(0)));
}

TEST(HuffmanDecoder, OutputExactlyFilledIsAccepted) {
  HuffmanStreamWriter writer(0x30FB, 2, 0x00);
  writer.CodeTable({{0x00, 1}, {0x01, 1}});
  writer.Code(0x01);
  // Fills the second of two declared bytes; one more would be refused, as in the damaged cases.
  writer.Repeat(1);
  writer.End();
  EXPECT_THAT(Decode(HuffmanBlock(2, writer.Finish())), Optional(ElementsAre(1, 1)));
}

}  // namespace
}  // namespace quillet::test_support
