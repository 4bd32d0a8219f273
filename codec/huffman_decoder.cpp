#include "codec/huffman_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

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
inline bool ReadPacked(BitReader& bits, std::uint64_t& value) {
  bits.Refill();
  const unsigned zeros = bits.LeadingZeros();
  if (zeros > kMaxPackedZeros) return false;
  bits.Consume(zeros + 1);
  const unsigned width = huff::PackedValueWidth(zeros);
  // Up to 15 zeros, the whole number (at most 33 bits) was in the window.
  if (zeros >= 16) bits.Refill();
  value = (std::uint64_t{1} << width) - 4 + bits.Take(width);
  return true;
}

/*
 * Codes of up to kTableBits bits are found with one lookup of the next
 * kTableBits bits. An entry of `lookup` holds the code length in its low four
 * bits, the symbol in its high byte, and kSlowEntry for the two cases the
 * fast loop leaves alone: the escape code (with its length) and codes longer
 * than the table (length 0).
 *
 * `multi` serves the fast loop: its entry gives every code of a plain byte
 * that lies whole in the looked-up bits, up to three: their lengths together
 * in bits 0 to 3 (bits 4 and 5 stay zero, so the window can be shifted by the
 * entry masked with 63), their number in bits 6 and 7 (0 where the first code
 * is an escape or longer code) and the bytes from bit 8 up.
 */
constexpr unsigned kTableBits = 11;
constexpr std::uint32_t kLengthMask = 0x0F;
constexpr std::uint32_t kSlowEntry = 0x80;
constexpr unsigned kCountShift = 6;
constexpr unsigned kMaxPerLookup = 3;
constexpr unsigned kLookupsPerRefill = 56 / kTableBits;
static_assert(kLookupsPerRefill * kMaxPerLookup <= 16, "the fast loop's output margin");

struct CodeTable {
  std::uint16_t lookup[1u << kTableBits];
  std::uint32_t multi[1u << kTableBits];
  std::uint8_t symbols[huff::kMaxSymbols];
  unsigned symbolCount = 0;
  unsigned maxLength = 0;
  // For codes longer than the table: a code c of length L is entry
  // c - base[L]; limit[L] is the left-aligned 16-bit value where length L
  // ends (0 for lengths without codes, all ones for the longest).
  std::uint32_t base[huff::kMaxCodeLength + 1];
  std::uint32_t limit[huff::kMaxCodeLength + 1];
};

using LengthCounts = std::uint32_t[huff::kMaxCodeLength + 1];

/*
 * The counts of codes per length, until the code space is exactly full.
 *
 * `code` is the first code of the current length, the canonical counter; a
 * length whose count would pass 2^L (more codes than fit) or a table still
 * not full at length 15 is damaged. Both checks keep every code of every
 * length below 2^L, which is what keeps the lookups below inside their
 * tables.
 */
bool ReadCodeLengths(BitReader& bits, CodeTable& table, LengthCounts& count, LengthCounts& first) {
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

void BuildLookup(CodeTable& table, std::uint8_t escape, const LengthCounts& count,
                 const LengthCounts& first) {
  std::fill(std::begin(table.lookup), std::end(table.lookup), static_cast<std::uint16_t>(kSlowEntry));
  unsigned entry = 0;
  const unsigned lastLength = std::min(table.maxLength, kTableBits);
  for (unsigned length = 1; length <= lastLength; ++length) {
    const unsigned shift = kTableBits - length;
    for (std::uint32_t code = first[length]; code < first[length] + count[length]; ++code) {
      const std::uint8_t symbol = table.symbols[entry++];
      const unsigned marker = symbol == escape ? kSlowEntry : 0;
      const auto value = static_cast<std::uint16_t>(symbol << 8 | marker | length);
      std::fill(table.lookup + (code << shift), table.lookup + ((code + 1) << shift), value);
    }
  }
  // Each further code starts after the bits of those before it; the bits
  // shifted in at the bottom are never part of a code that fits.
  constexpr std::uint32_t kIndexMask = (1u << kTableBits) - 1;
  for (std::uint32_t i = 0; i <= kIndexMask; ++i) {
    std::uint32_t used = 0;
    std::uint32_t count = 0;
    std::uint32_t bytes = 0;
    while (count < kMaxPerLookup) {
      const std::uint32_t one = table.lookup[(i << used) & kIndexMask];
      const std::uint32_t length = one & kLengthMask;
      if ((one & kSlowEntry) || used + length > kTableBits) break;
      bytes |= (one >> 8) << (8 * count);
      used += length;
      ++count;
    }
    table.multi[i] = bytes << 8 | count << kCountShift | used;
  }
}

// The symbol of a code longer than the table, found by its 16-bit
// left-aligned value; consumes the code.
bool DecodeLongCode(BitReader& bits, const CodeTable& table, std::uint8_t& symbol) {
  const auto p = static_cast<std::uint32_t>(bits.Peek(16));
  unsigned length = kTableBits + 1;
  // The longest length's limit is all ones, so the scan stops by it.
  while (p >= table.limit[length]) ++length;
  const std::uint32_t entry = static_cast<std::uint32_t>(bits.Take(length)) - table.base[length];
  if (entry >= table.symbolCount) return false;
  symbol = table.symbols[entry];
  return true;
}

// Replaces every byte by the sum of `sum`, itself and all bytes before it,
// modulo 256, and returns the sum of all. With SSE2, sixteen bytes at a
// time: the sums inside a vector take four shifted additions, then the sum
// of all earlier bytes is added to every byte and taken from the last one.
std::uint8_t RunningSum(std::uint8_t* p, std::size_t length, std::uint8_t sum) {
  std::uint8_t* const end = p + length;
#if defined(__SSE2__) || defined(_M_X64)
  __m128i carry = _mm_set1_epi8(static_cast<char>(sum));
  for (; end - p >= 16; p += 16) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    x = _mm_add_epi8(x, _mm_slli_si128(x, 1));
    x = _mm_add_epi8(x, _mm_slli_si128(x, 2));
    x = _mm_add_epi8(x, _mm_slli_si128(x, 4));
    x = _mm_add_epi8(x, _mm_slli_si128(x, 8));
    x = _mm_add_epi8(x, carry);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), x);
    const __m128i high = _mm_unpackhi_epi8(x, x);
    carry = _mm_shuffle_epi32(_mm_unpackhi_epi16(high, high), 0xFF);
  }
  sum = static_cast<std::uint8_t>(_mm_cvtsi128_si32(carry));
#endif
  for (; p != end; ++p) *p = sum = static_cast<std::uint8_t>(sum + *p);
  return sum;
}

/*
 * The stream's filter over its first (stream size) output bytes, applied
 * piece by piece behind the decoder while the bytes are still in the cache.
 * It stays at least one byte behind, since a repeat copies the last byte as
 * decoded. The second-order sum is the running sum taken twice.
 */
class Filter {
 public:
  Filter(std::uint16_t type, std::uint8_t* start, std::size_t streamSize)
      : done_(start), limit_(start + streamSize) {
    if (type == huff::kRunningSum || type == huff::kRunningSumWide) passes_ = 1;
    if (type == huff::kSecondOrderSum || type == huff::kSecondOrderSumWide) passes_ = 2;
    if (passes_ == 0) done_ = limit_;
  }

  // Filters the bytes up to `end` that are not yet filtered.
  void Through(const std::uint8_t* end) {
    const std::uint8_t* stop = std::min(end, static_cast<const std::uint8_t*>(limit_));
    if (stop <= done_) return;
    const auto length = static_cast<std::size_t>(stop - done_);
    for (int pass = 0; pass < passes_; ++pass) sums_[pass] = RunningSum(done_, length, sums_[pass]);
    done_ += length;
  }

  // Whether enough new bytes wait to be worth a pass.
  bool Due(const std::uint8_t* end) const { return end - done_ >= kPiece; }

 private:
  static constexpr std::ptrdiff_t kPiece = 16 * 1024;

  int passes_ = 0;
  std::uint8_t sums_[2] = {0, 0};
  std::uint8_t* done_;
  std::uint8_t* limit_;
};

/*
 * The coded data, up to the end mark.
 *
 * The fast loop runs only while 8 bytes of stream remain and 16 bytes of
 * output are free: a refill then yields at least 56 real bits, enough for
 * five lookups of up to 11 bits, and the fifteen bytes they give at most fit
 * (each lookup writes three bytes and keeps one to three). It stops at the
 * first escape code or longer code, which the exact step below handles.
 *
 * The exact step checks everything. Each of its rounds writes at least one
 * byte, ends, or fails, and none writes past `end`, so decoding ends after at
 * most out.size() + 1 rounds. Reading past the stream is noticed at the
 * next round (or at the end mark) through Overran().
 *
 * Both stay in one function, longer than most: they share the output
 * cursor, the bit buffer and the filter, and hand over to each other at every
 * escape, so the one loop reads as the stream is decoded.
 */
bool DecodeCodes(BitReader& bits, const CodeTable& table, std::uint8_t escape, std::uint8_t* const start,
                 std::uint8_t* const end, Filter& filter, std::uint8_t*& cursor) {
  std::uint8_t* out = start;
  for (;;) {
    if (filter.Due(out)) filter.Through(out - 1);
    while (bits.CanRefillFast() && end - out >= 16) {
      bits.Refill();
      bool slow = false;
      for (unsigned i = 0; i < kLookupsPerRefill; ++i) {
        const std::uint32_t entry = table.multi[bits.Peek(kTableBits)];
        const std::uint32_t count = entry >> kCountShift & 3;
        if (count == 0) {
          slow = true;
          break;
        }
        // Bits 4 and 5 of an entry are zero: masking with 63 leaves the
        // lengths and lets the shift take the entry as it is.
        bits.Consume(entry & 63);
        out[0] = static_cast<std::uint8_t>(entry >> 8);
        out[1] = static_cast<std::uint8_t>(entry >> 16);
        out[2] = static_cast<std::uint8_t>(entry >> 24);
        out += count;
      }
      if (slow) break;
      if (filter.Due(out)) filter.Through(out - 1);
    }

    bits.Refill();
    if (bits.Overran()) return false;
    const std::uint32_t entry = table.lookup[bits.Peek(kTableBits)];
    std::uint8_t symbol = static_cast<std::uint8_t>(entry >> 8);
    if ((entry & kSlowEntry) && (entry & kLengthMask) == 0) {
      if (!DecodeLongCode(bits, table, symbol)) return false;
    } else {
      bits.Consume(entry & kLengthMask);
    }
    if (symbol != escape) {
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
  LengthCounts count = {};
  LengthCounts first = {};
  if (!ReadCodeLengths(bits, table, count, first) || !ReadSymbols(bits, table)) return false;
  if (std::find(table.symbols, table.symbols + table.symbolCount, escape) ==
      table.symbols + table.symbolCount) {
    return false;
  }
  BuildLookup(table, escape, count, first);

  Filter filter(static_cast<std::uint16_t>(type & ~huff::kHasCompressedSize), out.data(),
                static_cast<std::size_t>(streamSize));
  std::uint8_t* written = nullptr;
  if (!DecodeCodes(bits, table, escape, out.data(), out.data() + out.size(), filter, written)) return false;
  std::fill(written, out.data() + out.size(), std::uint8_t{0});
  filter.Through(out.data() + out.size());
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
