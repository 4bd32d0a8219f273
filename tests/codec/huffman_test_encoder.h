#pragma once

// A small encoder of the Huffman block format ("HUFF"), for tests, fuzz seeds
// and benchmarks only: the library itself never writes such blocks.
//
// HuffmanStreamWriter writes a stream field by field, so that a test can
// build any stream, damaged ones included. EncodeHuffmanBlock makes a sound
// block of given bytes in one call.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace quillet::test_support {

using Bytes = std::vector<std::uint8_t>;

// Bits appended most significant first.
class HuffmanBitWriter {
 public:
  // The low `width` bits of `value` (width 0 to 64).
  void Put(std::uint64_t value, unsigned width);
  // A packed number: 0 to 3 as "1" and 2 bits; larger values as z zeros, a
  // one and a value of z + 2 bits (z + 3 from 16 zeros on). Values from
  // 2^18 - 4 to 2^19 - 5 have no packed form; they throw std::invalid_argument.
  void PutPacked(std::uint64_t value);
  // The bits so far, the last byte filled with zero bits.
  Bytes Finish() const;
  std::uint64_t BitCount() const { return bitCount_; }

 private:
  Bytes bytes_;
  std::uint64_t bitCount_ = 0;
};

// Whether a value has a packed form.
bool HasPackedForm(std::uint64_t value);

// One code of a code table: the symbol and its code length (1 to 15).
struct CodeEntry {
  std::uint8_t symbol;
  unsigned length;
};

// A stream written field by field.
class HuffmanStreamWriter {
 public:
  // The stream header. Bit 8 of `type` writes `compressedSize` as well, bit 15
  // makes both size fields 32 bits wide (else 24).
  HuffmanStreamWriter(std::uint16_t type, std::uint32_t streamSize, std::uint8_t escape,
                      std::uint32_t compressedSize = 0);

  // A sound code table: the entries in list order, sorted by code length.
  // Codes are given in canonical order, so Code(symbol) writes each
  // symbol's code.
  void CodeTable(const std::vector<CodeEntry>& entries);
  // The parts of a code table as raw numbers, for damaged tables: the count
  // per length from 1 on, and the skip of each symbol-list entry.
  void RawCounts(const std::vector<std::uint64_t>& counts);
  void RawSkips(const std::vector<std::uint64_t>& skips);

  // Coded data, after CodeTable().
  void Code(std::uint8_t symbol);    // the code of a symbol of the table
  void Repeat(std::uint64_t times);  // escape, then times (> 0)
  void Raw(std::uint8_t byte);       // escape, 0, bit 0, the byte
  void End();                        // escape, 0, bit 1
  HuffmanBitWriter& Bits() { return bits_; }

  Bytes Finish() const { return bits_.Finish(); }

 private:
  HuffmanBitWriter bits_;
  std::uint8_t escape_;
  // The code and length of each symbol in the table; length 0: none.
  std::uint32_t codes_[256] = {};
  unsigned lengths_[256] = {};
};

// The skips that put `symbols` into a symbol list in this order.
std::vector<std::uint64_t> SymbolSkips(const std::vector<std::uint8_t>& symbols);

// A block: the outer header (magic, the decompressed size at offset 8) and
// the stream.
Bytes HuffmanBlock(std::uint32_t decompressedSize, std::span<const std::uint8_t> stream);

struct HuffmanBlockOptions {
  // Bit 8: a compressed-size field; bit 15: 32-bit sizes; without bit 8,
  // 0x32FB and 0xB2FB filter by running sums, 0x34FB and 0xB4FB by
  // second-order running sums.
  std::uint16_t streamType = 0x30FB;
  // The escape byte; by default the least frequent byte value.
  std::optional<std::uint8_t> escape;
  // Runs of at least this many equal bytes become one byte and a repeat.
  unsigned minRun = 4;
  // The longest code length the table may use (8 to 15).
  unsigned maxCodeLength = 15;
};

// A sound block that decodes to `data`: the inverse of the stream's filter,
// a length-limited canonical code built from the byte counts, runs as
// repeats and the escape byte's own value as raw bytes.
Bytes EncodeHuffmanBlock(std::span<const std::uint8_t> data, const HuffmanBlockOptions& options = {});

// Code lengths (at most `maxLength`) for byte counts; symbols with count 0 get
// none. At least two symbols must have a count.
std::vector<CodeEntry> BuildCodeLengths(const std::vector<std::uint64_t>& counts, unsigned maxLength);

}  // namespace quillet::test_support
