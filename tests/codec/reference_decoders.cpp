/*
 * Decodes LZ and Huffman blocks into an array of the size the header gives, or nullopt where the
 * block is refused. ReferenceDecodeLz walks literals and matches, refilling its flag bytes as they
 * run out. ReferenceDecodeHuffman reads its bit stream in a fixed order through one BitCursor:
 * type and sizes, code lengths, symbol list, then codes up to the end mark; last, it undoes the
 * delta filter over the result.
 */
#include "reference_decoders.h"

#include <algorithm>

#include "codec/vrakcodec.h"

namespace quillet::test_support {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
         static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool HasMagic(std::span<const std::uint8_t> b, const char* magic) {
  return b.size() >= 16 && std::equal(magic, magic + 4, b.begin());
}

}  // namespace

std::optional<Bytes> ReferenceDecodeLz(std::span<const std::uint8_t> input) {
  if (!HasMagic(input, "VRAK")) return std::nullopt;
  const std::uint32_t size = Le32(input, 8);
  const std::uint32_t compressedSize = Le32(input, 12);
  if (size > VRAK_MAX_RESULT_LENGTH) return std::nullopt;
  // Another version gives zeros of the stated size, before the compressed size is looked at.
  if (input[4] != 2) return Bytes(size, 0);
  if (compressedSize < 18 || compressedSize > input.size()) return std::nullopt;
  Bytes out(size, 0);
  std::size_t in = 18;
  std::size_t remaining = compressedSize - 18;
  // The added 256 is a mark that comes down to 1 after eight shifts, which tells that the flag
  // byte is used up.
  unsigned kind = input[16] + 256u;
  unsigned form = input[17] + 256u;
  std::uint64_t pos = 0;
  while (remaining != 0) {
    if (kind & 1) {
      if (remaining < 2) return std::nullopt;
      const unsigned b0 = input[in];
      const unsigned b1 = input[in + 1];
      const bool nearForm = form & 1;
      const std::uint64_t length = nearForm ? (b0 >> 4) * 256 + b1 + 3 : (b0 & 0x1F) + 3;
      const std::uint64_t distance = nearForm ? (b0 & 0x0F) + 1 : (b0 >> 5) * 256 + b1 + 17;
      if (distance > pos) return std::nullopt;
      for (std::uint64_t i = 0; i < length; ++i, ++pos) {
        // pos counts on past size without writing, so a match running over the end is cut, not
        // refused.
        if (pos < size) out[pos] = out[pos - distance];
      }
      in += 2;
      remaining -= 2;
      form >>= 1;
    } else {
      if (pos < size) out[pos++] = input[in++];
      remaining -= 1;
    }
    kind >>= 1;
    if (kind == 1) {
      // The next flag byte must be there even after the last item: eight literals make 18 + 8 + 1
      // = 27 bytes, and without the last one the block is refused.
      if (remaining == 0) return std::nullopt;
      kind = input[in++] + 256u;
      remaining -= 1;
    }
    if (form == 1) {
      if (remaining == 0) return std::nullopt;
      form = input[in++] + 256u;
      remaining -= 1;
    }
  }
  return out;
}

namespace {

// Bits most significant first; zeros past the end, which the decoder
// refuses to have read.
class BitCursor {
 public:
  explicit BitCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  unsigned Bit() {
    const std::uint64_t byte = position_ / 8;
    const unsigned bit = byte < bytes_.size() ? (bytes_[byte] >> (7 - position_ % 8)) & 1 : 0;
    ++position_;
    return bit;
  }
  std::uint64_t Read(unsigned width) {
    std::uint64_t v = 0;
    for (unsigned i = 0; i < width; ++i) v = v << 1 | Bit();
    return v;
  }
  bool Overran() const { return position_ > 8 * static_cast<std::uint64_t>(bytes_.size()); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::uint64_t position_ = 0;
};

// A packed number, or nullopt beyond 32 zeros (as the library decides).
std::optional<std::uint64_t> ReadPacked(BitCursor& bits) {
  unsigned zeros = 0;
  while (bits.Bit() == 0) {
    if (++zeros > 32) return std::nullopt;
  }
  // The zeros choose the width and the start: none gives 2 bits and 0 to 3, one gives 3 bits and 4
  // to 11, and 16 zeros skip a width to 19 bits, starting at 524284.
  const unsigned width = zeros < 16 ? zeros + 2 : zeros + 3;
  return (std::uint64_t{1} << width) - 4 + bits.Read(width);
}

}  // namespace

std::optional<Bytes> ReferenceDecodeHuffman(std::span<const std::uint8_t> input) {
  if (!HasMagic(input, "HUFF")) return std::nullopt;
  const std::uint32_t size = Le32(input, 8);
  if (size > VRAK_MAX_RESULT_LENGTH) return std::nullopt;
  BitCursor bits(input.subspan(16));
  const auto type = static_cast<std::uint16_t>(bits.Read(16));
  const unsigned sizeBits = (type & 0x8000) ? 32 : 24;
  if (type & 0x0100) bits.Read(sizeBits);
  const std::uint64_t streamSize = bits.Read(sizeBits);
  const auto escape = static_cast<std::uint8_t>(bits.Read(8));
  if (bits.Overran() || streamSize > size) return std::nullopt;

  // Code lengths until the code space is full.
  std::uint64_t count[16] = {};
  std::uint64_t first[16] = {};
  unsigned maxLength = 0;
  std::uint64_t code = 0;
  std::uint64_t total = 0;
  for (unsigned length = 1; length <= 15 && maxLength == 0; ++length) {
    const std::optional<std::uint64_t> n = ReadPacked(bits);
    // No more codes than are left at this length. One code of length 1 and two of length 2 give 0,
    // 10 and 11, which fills the space at length 2.
    if (!n || *n > (std::uint64_t{1} << length) - code || total + *n > 256) return std::nullopt;
    count[length] = *n;
    first[length] = code;
    total += *n;
    if (*n != 0 && code + *n == (std::uint64_t{1} << length)) maxLength = length;
    code = (code + *n) * 2;
  }
  if (maxLength == 0) return std::nullopt;

  // The symbol list, stepping through the untaken values.
  std::vector<std::uint8_t> symbols;
  bool taken[256] = {};
  unsigned symbol = 255;
  for (std::uint64_t i = 0; i < total; ++i) {
    const std::optional<std::uint64_t> skip = ReadPacked(bits);
    if (!skip) return std::nullopt;
    // The skip counts untaken values only: 65 and then 0 give the symbols 65 and 66. total is at
    // most 256, so the divisor stays above zero.
    std::uint64_t left = *skip % (256 - i);
    for (;;) {
      symbol = (symbol + 1) % 256;
      if (taken[symbol]) continue;
      if (left == 0) break;
      --left;
    }
    taken[symbol] = true;
    symbols.push_back(static_cast<std::uint8_t>(symbol));
  }
  // Only the escape leads to the end mark, so a block whose escape has no code could not end.
  if (!taken[escape]) return std::nullopt;

  // Codes one bit at a time: a code of length L is a list entry when it lies
  // among the count[L] codes from first[L].
  Bytes out(size, 0);
  std::size_t pos = 0;
  for (;;) {
    std::uint64_t c = 0;
    std::size_t before = 0;
    std::optional<std::uint8_t> decoded;
    for (unsigned length = 1; length <= maxLength && !decoded; ++length) {
      c = c << 1 | bits.Bit();
      if (c >= first[length] && c - first[length] < count[length]) {
        decoded = symbols[before + (c - first[length])];
      }
      before += count[length];
    }
    if (!decoded || bits.Overran()) return std::nullopt;
    if (*decoded != escape) {
      if (pos == size) return std::nullopt;
      out[pos++] = *decoded;
      continue;
    }
    // After an escape, a number above 0 repeats the last byte that many times; 0 is followed by a
    // bit, 0 for a raw byte and 1 for the end. Reading past the end here is caught at the next
    // code at the latest.
    const std::optional<std::uint64_t> n = ReadPacked(bits);
    if (!n) return std::nullopt;
    if (*n > 0) {
      if (pos == 0 || *n > size - pos) return std::nullopt;
      for (std::uint64_t i = 0; i < *n; ++i, ++pos) out[pos] = out[pos - 1];
      continue;
    }
    if (bits.Bit() == 0) {
      const auto raw = static_cast<std::uint8_t>(bits.Read(8));
      if (pos == size) return std::nullopt;
      out[pos++] = raw;
      continue;
    }
    if (bits.Overran()) return std::nullopt;
    break;
  }

  const std::uint16_t filter = type & ~0x0100;
  std::uint8_t a = 0;
  std::uint8_t b = 0;
  // a is the running sum and b the sum of those sums, both modulo 256: 1, 2, 3 becomes 1, 3, 6 or
  // 1, 4, 10. streamSize was held to size above.
  for (std::size_t i = 0; i < streamSize; ++i) {
    a = static_cast<std::uint8_t>(a + out[i]);
    b = static_cast<std::uint8_t>(b + a);
    if (filter == 0x32FB || filter == 0xB2FB) out[i] = a;
    if (filter == 0x34FB || filter == 0xB4FB) out[i] = b;
  }
  return out;
}

}  // namespace quillet::test_support
