#include "codec/huffman_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "codec/huffman_format.h"
#include "codec/word_access.h"
#include "common/le_reader.h"

namespace quillet::codec {
namespace {

// No packed number that a sound stream holds needs more zeros than this: the
// largest, a repeat as long as the largest result, takes 27.
constexpr unsigned kMaxPackedZeros = 32;

/*
 * The stream's bits, most significant first, through a 64-bit window.
 *
 * The next bit is bit 63 of `window_`; `count_` bits of the window are
 * counted as loaded. Refill() tops the window up to at least 56 bits. While 8
 * or more bytes remain it loads them in one piece; the bits that land below
 * the counted ones are the real bits of the following bytes and are simply
 * loaded again, identically, by the next refill. Near the end it adds one
 * byte at a time, and past the end zero bytes, counting them in `padBits_`.
 * Since the padding is always the last thing loaded, every bit consumed so
 * far came from the stream exactly when `count_` >= `padBits_`: Overran()
 * tells the decoder that it has read past the stream, and nothing is ever
 * read outside [next_, end_).
 */
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes)
      : next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  bool CanRefillFast() const { return end_ - next_ >= 8; }

  void Refill() {
    if (count_ > 56) return;
    if (CanRefillFast()) {
      window_ |= LoadBe64(next_) >> count_;
      next_ += (63 - count_) >> 3;
      count_ |= 56;
      return;
    }
    while (count_ <= 56) {
      std::uint64_t byte = 0;
      if (next_ != end_) {
        byte = *next_++;
      } else {
        padBits_ += 8;
      }
      window_ |= byte << (56 - count_);
      count_ += 8;
    }
  }

  // The next `n` bits (1 to 56) as a number; the window holds them after a
  // refill.
  std::uint64_t Peek(unsigned n) const { return window_ >> (64 - n); }
  void Consume(unsigned n) {
    window_ <<= n;
    count_ -= n;
  }
  std::uint64_t Take(unsigned n) {
    const std::uint64_t v = Peek(n);
    Consume(n);
    return v;
  }
  unsigned LeadingZeros() const { return static_cast<unsigned>(std::countl_zero(window_)); }

  bool Overran() const { return count_ < padBits_; }

 private:
  const std::uint8_t* next_;
  const std::uint8_t* end_;
  std::uint64_t window_ = 0;
  unsigned count_ = 0;
  std::uint64_t padBits_ = 0;
};

// A packed number; false when it has more zeros than any sound stream uses.
bool ReadPacked(BitReader& bits, std::uint64_t& value) {
  bits.Refill();
  const unsigned zeros = bits.LeadingZeros();
  if (zeros > kMaxPackedZeros) return false;
  bits.Consume(zeros + 1);
  bits.Refill();
  const unsigned width = huff::PackedValueWidth(zeros);
  value = (std::uint64_t{1} << width) - 4 + bits.Take(width);
  return true;
}

// Entries of the lookup table: the code length in the high byte, the symbol
// in the low byte. Two lengths are markers.
constexpr unsigned kLongCode = 64;    // the code is longer than the table's bits
constexpr unsigned kEscapeCode = 96;  // the escape code, of length `escapeLength`

struct CodeTable {
  std::uint16_t lookup[1u << huff::kTableBits];
  std::uint8_t symbols[huff::kMaxSymbols];
  unsigned symbolCount = 0;
  unsigned maxLength = 0;
  unsigned escapeLength = 0;
  // For codes longer than the table's bits: a code c of length L is entry
  // c - base[L]; limit[L] is the left-aligned 16-bit value where length L
  // ends (0 for lengths without codes, all ones for the longest).
  std::uint32_t base[huff::kMaxCodeLength + 1];
  std::uint32_t limit[huff::kMaxCodeLength + 1];
};

/*
 * The counts of codes per length, until the code space is exactly full.
 *
 * `first` is the first code of the current length, the canonical counter; a
 * length whose count would pass 2^L (more codes than fit) or a table still
 * not full at length 15 is damaged. Both checks keep every code of every
 * length below 2^L, which is what makes the lookups below stay inside their
 * tables.
 */
bool ReadCodeLengths(BitReader& bits, CodeTable& table, std::uint32_t (&count)[huff::kMaxCodeLength + 1],
                     std::uint32_t (&first)[huff::kMaxCodeLength + 1]) {
  std::uint32_t code = 0;
  std::uint32_t total = 0;
  for (unsigned length = 1; length <= huff::kMaxCodeLength; ++length) {
    std::uint64_t n;
    if (!ReadPacked(bits, n)) return false;
    const std::uint32_t space = (1u << length) - code;
    if (n > space || total + n > huff::kMaxSymbols) return false;
    count[length] = static_cast<std::uint32_t>(n);
    first[length] = code;
    table.base[length] = code - total;
    table.limit[length] = n == 0 ? 0 : ((code + count[length]) << (16 - length)) & 0xFFFF;
    total += count[length];
    if (n != 0 && n == space) {
      table.limit[length] = 0xFFFFFFFF;
      table.maxLength = length;
      table.symbolCount = total;
      return true;
    }
    code = (code + count[length]) * 2;
  }
  return false;
}

// The symbol list: each entry skips k untaken byte values, cyclically, from
// the previous entry's symbol on.
bool ReadSymbols(BitReader& bits, CodeTable& table) {
  bool taken[256] = {};
  unsigned untaken = 256;
  unsigned symbol = 255;
  for (unsigned i = 0; i < table.symbolCount; ++i) {
    std::uint64_t skip;
    if (!ReadPacked(bits, skip)) return false;
    // Passing all untaken values comes back to the same place.
    skip %= untaken;
    for (;;) {
      symbol = (symbol + 1) & 0xFF;
      if (taken[symbol]) continue;
      if (skip == 0) break;
      --skip;
    }
    taken[symbol] = true;
    --untaken;
    table.symbols[i] = static_cast<std::uint8_t>(symbol);
  }
  return true;
}

// The lookup table for codes of up to kTableBits bits.
void BuildLookup(CodeTable& table, std::uint8_t escape, const std::uint32_t (&count)[huff::kMaxCodeLength + 1],
                 const std::uint32_t (&first)[huff::kMaxCodeLength + 1]) {
  std::fill(std::begin(table.lookup), std::end(table.lookup), static_cast<std::uint16_t>(kLongCode << 8));
  unsigned entry = 0;
  const unsigned lastLength = std::min(table.maxLength, huff::kTableBits);
  for (unsigned length = 1; length <= lastLength; ++length) {
    const unsigned shift = huff::kTableBits - length;
    for (std::uint32_t code = first[length]; code < first[length] + count[length]; ++code) {
      const std::uint8_t symbol = table.symbols[entry++];
      unsigned marked = length;
      if (symbol == escape) {
        marked = kEscapeCode;
        table.escapeLength = length;
      }
      const auto value = static_cast<std::uint16_t>(marked << 8 | symbol);
      std::fill(table.lookup + (code << shift), table.lookup + ((code + 1) << shift), value);
    }
  }
}

// The symbol of a code longer than the table's bits, found by its 16-bit
// left-aligned value; consumes the code.
bool DecodeLongCode(BitReader& bits, const CodeTable& table, std::uint8_t& symbol) {
  const auto p = static_cast<std::uint32_t>(bits.Peek(16));
  unsigned length = huff::kTableBits + 1;
  // The longest length's limit is all ones, so the scan stops by it.
  while (p >= table.limit[length]) ++length;
  const std::uint32_t entry = static_cast<std::uint32_t>(bits.Take(length)) - table.base[length];
  if (entry >= table.symbolCount) return false;
  symbol = table.symbols[entry];
  return true;
}

/*
 * The coded data, up to the end mark.
 *
 * Every step of the loop writes at least one byte, ends, or fails, and no
 * step writes past `end`, so the loop ends after at most out.size() + 1
 * steps. The fast loop runs only while 8 bytes of stream remain and 8 bytes
 * of output are free: a refill then yields 56 real bits, enough for seven
 * codes of up to 8 bits, and seven bytes fit.
 */
bool DecodeCodes(BitReader& bits, const CodeTable& table, std::uint8_t escape, std::uint8_t* const start,
                 std::uint8_t* const end, std::uint8_t*& cursor) {
  std::uint8_t* out = start;
  for (;;) {
    while (bits.CanRefillFast() && end - out >= 8) {
      bits.Refill();
      unsigned i = 0;
      for (; i < 7; ++i) {
        const unsigned entry = table.lookup[bits.Peek(huff::kTableBits)];
        const unsigned length = entry >> 8;
        if (length > huff::kTableBits) break;
        bits.Consume(length);
        *out++ = static_cast<std::uint8_t>(entry);
      }
      if (i < 7) break;
    }

    bits.Refill();
    if (bits.Overran()) return false;
    const unsigned entry = table.lookup[bits.Peek(huff::kTableBits)];
    const unsigned length = entry >> 8;
    std::uint8_t symbol = static_cast<std::uint8_t>(entry);
    if (length <= huff::kTableBits) {
      bits.Consume(length);
    } else if (length == kEscapeCode) {
      bits.Consume(table.escapeLength);
    } else if (!DecodeLongCode(bits, table, symbol)) {
      return false;
    }
    if (length != kEscapeCode && symbol != escape) {
      if (out == end) return false;
      *out++ = symbol;
      continue;
    }

    std::uint64_t repeats;
    if (!ReadPacked(bits, repeats)) return false;
    if (repeats > 0) {
      if (out == start || repeats > static_cast<std::uint64_t>(end - out)) return false;
      std::memset(out, out[-1], static_cast<std::size_t>(repeats));
      out += repeats;
      continue;
    }
    bits.Refill();
    if (bits.Take(1) == 0) {
      if (out == end) return false;
      *out++ = static_cast<std::uint8_t>(bits.Take(8));
      continue;
    }
    if (bits.Overran()) return false;
    cursor = out;
    return true;
  }
}

void ApplyFilter(std::uint16_t filter, std::span<std::uint8_t> bytes) {
  if (filter == huff::kRunningSum || filter == huff::kRunningSumWide) {
    std::uint8_t sum = 0;
    for (std::uint8_t& b : bytes) b = sum = static_cast<std::uint8_t>(sum + b);
  } else if (filter == huff::kSecondOrderSum || filter == huff::kSecondOrderSumWide) {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    for (std::uint8_t& x : bytes) {
      a = static_cast<std::uint8_t>(a + x);
      b = static_cast<std::uint8_t>(b + a);
      x = b;
    }
  }
}

}  // namespace

bool DecodeHuffmanStream(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out) {
  BitReader bits(stream);
  bits.Refill();
  const auto type = static_cast<std::uint16_t>(bits.Take(16));
  const unsigned sizeBits = (type & huff::kWideSizes) ? 32 : 24;
  if (type & huff::kHasCompressedSize) bits.Consume(sizeBits);
  bits.Refill();
  const std::uint64_t streamSize = bits.Take(sizeBits);
  const auto escape = static_cast<std::uint8_t>(bits.Take(8));
  if (bits.Overran() || streamSize > out.size()) return false;

  CodeTable table;
  std::uint32_t count[huff::kMaxCodeLength + 1] = {};
  std::uint32_t first[huff::kMaxCodeLength + 1] = {};
  if (!ReadCodeLengths(bits, table, count, first) || !ReadSymbols(bits, table)) return false;
  if (std::find(table.symbols, table.symbols + table.symbolCount, escape) == table.symbols + table.symbolCount) {
    return false;
  }
  BuildLookup(table, escape, count, first);

  std::uint8_t* written = nullptr;
  if (!DecodeCodes(bits, table, escape, out.data(), out.data() + out.size(), written)) return false;
  std::fill(written, out.data() + out.size(), std::uint8_t{0});
  ApplyFilter(static_cast<std::uint16_t>(type & ~huff::kHasCompressedSize),
              out.first(static_cast<std::size_t>(streamSize)));
  return true;
}

ResultArray DecompressHuffmanBlock(std::span<const std::uint8_t> input) noexcept {
  if (input.size() < huff::kHeaderLength) return nullptr;
  if (!std::equal(std::begin(huff::kMagic), std::end(huff::kMagic), input.begin())) return nullptr;
  ResultArray result = AllocateResult(LoadLe32(input.data() + huff::kDecompressedSizeOffset));
  if (!result) return nullptr;
  if (!DecodeHuffmanStream(input.subspan(huff::kHeaderLength), std::span(result->data, result->length))) {
    return nullptr;
  }
  return result;
}

}  // namespace quillet::codec
