/*
 * Turns bytes into a complete Huffman block for tests. The bytes are first run backwards through
 * the stream's filter and split into tokens, then the codes those tokens need are counted and
 * turned into code lengths. A stream writer puts out the header, the code table, the coded tokens
 * and an end mark, with every field passing through HuffmanBitWriter::Put in call order. CodeTable
 * has to run before coded data, since it stores the codes that Code looks up and that Repeat, Raw
 * and End need for the escape. Unusable arguments throw std::invalid_argument.
 */
#include "huffman_test_encoder.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <stdexcept>

namespace quillet::test_support {
namespace {

constexpr unsigned kMaxCodeLength = 15;
// The longest repeat written in one piece; longer ones are split, so that no
// piece falls into the gap of the packed form.
constexpr std::uint64_t kMaxRepeatPiece = (std::uint64_t{1} << 18) - 5;

// The width jumps from 17 bits at 15 zeros to 19 bits at 16 zeros; the skipped 18-bit width is
// what leaves the gap in the packed numbers.
unsigned PackedWidth(unsigned zeros) { return zeros < 16 ? zeros + 2 : zeros + 3; }

void PutLe32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

void HuffmanBitWriter::Put(std::uint64_t value, unsigned width) {
  while (width > 0) {
    // Each round fills what is left of the last byte. With 6 bits used, the 3 bits 101 go out as
    // 10 at the end of that byte and 1 at the top of a new one.
    const unsigned used = static_cast<unsigned>(bitCount_ % 8);
    // New bytes start as zero, so the bits can be ORed in and Finish needs no padding step.
    if (used == 0) bytes_.push_back(0);
    const unsigned room = 8 - used;
    const unsigned n = std::min(room, width);
    const auto chunk = static_cast<unsigned>((value >> (width - n)) & ((1u << n) - 1));
    bytes_.back() |= static_cast<std::uint8_t>(chunk << (room - n));
    width -= n;
    bitCount_ += n;
  }
}

bool HasPackedForm(std::uint64_t value) {
  return value < (std::uint64_t{1} << 18) - 4 || value > (std::uint64_t{1} << 19) - 5;
}

void HuffmanBitWriter::PutPacked(std::uint64_t value) {
  if (value < 4) {
    Put(1, 1);
    Put(value, 2);
    return;
  }
  // Each zero count covers the range that starts right after the previous one, except at the gap:
  // 1 zero covers 4 to 11, 2 zeros 12 to 27. So 20 becomes 00, 1, then 20 - 12 = 8 in 4 bits.
  // Values above 2^44 - 5 run out of the loop and throw.
  for (unsigned zeros = 1; zeros <= 40; ++zeros) {
    const unsigned width = PackedWidth(zeros);
    const std::uint64_t low = (std::uint64_t{1} << width) - 4;
    const std::uint64_t high = (std::uint64_t{1} << (width + 1)) - 5;
    // Ranges only rise, so a value below this one lies in the gap: 15 zeros end at 2^18 - 5 and 16
    // zeros start at 2^19 - 4.
    if (value < low) break;
    if (value <= high) {
      Put(0, zeros);
      Put(1, 1);
      Put(value - low, width);
      return;
    }
  }
  throw std::invalid_argument("value has no packed form");
}

Bytes HuffmanBitWriter::Finish() const { return bytes_; }

HuffmanStreamWriter::HuffmanStreamWriter(std::uint16_t type, std::uint32_t streamSize, std::uint8_t escape,
                                         std::uint32_t compressedSize)
    : escape_(escape) {
  const unsigned sizeBits = (type & 0x8000) ? 32 : 24;
  bits_.Put(type, 16);
  // The optional compressed size comes before the stream size.
  if (type & 0x0100) bits_.Put(compressedSize, sizeBits);
  bits_.Put(streamSize, sizeBits);
  bits_.Put(escape, 8);
}

void HuffmanStreamWriter::CodeTable(const std::vector<CodeEntry>& entries) {
  std::vector<std::uint64_t> counts;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const unsigned length = entries[i].length;
    if (length < 1 || length > kMaxCodeLength) throw std::invalid_argument("code length out of range");
    if (i > 0 && length < entries[i - 1].length) throw std::invalid_argument("entries not sorted by length");
    // Grows to the longest length used, so the last count is never zero.
    if (counts.size() < length) counts.resize(length);
    ++counts[length - 1];
  }
  // Canonical codes, and a check that the code space comes out exactly full.
  std::uint64_t code = 0;
  std::size_t next = 0;
  for (unsigned length = 1; length <= counts.size(); ++length) {
    for (; next < entries.size() && entries[next].length == length; ++next) {
      codes_[entries[next].symbol] = static_cast<std::uint32_t>(code++);
      lengths_[entries[next].symbol] = length;
    }
    // No doubling after the last length, which leaves `code` on the scale of the longest codes.
    // Lengths 1, 2, 2 give 0, 10, 11 and end at 4 = 2^2, a full code space.
    if (length < counts.size()) code *= 2;
  }
  if (counts.empty() || code != (std::uint64_t{1} << counts.size())) {
    throw std::invalid_argument("code lengths do not fill the code space");
  }
  // The table's bits are written only after the length checks. A symbol listed twice is found
  // later, by SymbolSkips, when the counts are already out.
  RawCounts(counts);
  std::vector<std::uint8_t> symbols;
  for (const CodeEntry& entry : entries) symbols.push_back(entry.symbol);
  RawSkips(SymbolSkips(symbols));
}

void HuffmanStreamWriter::RawCounts(const std::vector<std::uint64_t>& counts) {
  for (std::uint64_t count : counts) bits_.PutPacked(count);
}

void HuffmanStreamWriter::RawSkips(const std::vector<std::uint64_t>& skips) {
  for (std::uint64_t skip : skips) bits_.PutPacked(skip);
}

void HuffmanStreamWriter::Code(std::uint8_t symbol) {
  if (lengths_[symbol] == 0) throw std::invalid_argument("symbol not in the code table");
  bits_.Put(codes_[symbol], lengths_[symbol]);
}

void HuffmanStreamWriter::Repeat(std::uint64_t times) {
  // A packed 0 after the escape introduces a raw byte or the end mark, so it can't stand for a
  // repeat.
  if (times == 0) throw std::invalid_argument("a repeat needs a count");
  Code(escape_);
  bits_.PutPacked(times);
}

void HuffmanStreamWriter::Raw(std::uint8_t byte) {
  Code(escape_);
  bits_.PutPacked(0);
  bits_.Put(0, 1);
  bits_.Put(byte, 8);
}

void HuffmanStreamWriter::End() {
  Code(escape_);
  bits_.PutPacked(0);
  bits_.Put(1, 1);
}

// A skip counts the symbols not yet listed that are passed on the way up from the previous one,
// wrapping from 255 to 0. For 2, 5, 3 the skips are 2, 2 and 252: the last walk passes 6 to 255, 0
// and 1, but not 2, which is taken.
std::vector<std::uint64_t> SymbolSkips(const std::vector<std::uint8_t>& symbols) {
  bool taken[256] = {};
  std::vector<std::uint64_t> skips;
  // Makes the first walk start at symbol 0.
  unsigned previous = 255;
  for (std::uint8_t symbol : symbols) {
    if (taken[symbol]) throw std::invalid_argument("symbol listed twice");
    std::uint64_t skip = 0;
    for (unsigned p = (previous + 1) & 0xFF; p != symbol; p = (p + 1) & 0xFF) {
      if (!taken[p]) ++skip;
    }
    skips.push_back(skip);
    taken[symbol] = true;
    previous = symbol;
  }
  return skips;
}

Bytes HuffmanBlock(std::uint32_t decompressedSize, std::span<const std::uint8_t> stream) {
  Bytes block = {'H', 'U', 'F', 'F', 0, 0, 0, 0};
  PutLe32(block, decompressedSize);
  // The size at offset 12 includes the 16 header bytes.
  PutLe32(block, static_cast<std::uint32_t>(16 + stream.size()));
  block.insert(block.end(), stream.begin(), stream.end());
  return block;
}

namespace {

// Needs 256 counts. A symbol's length is its depth in the tree; a lone symbol would get length 0,
// which reads as no code.
std::vector<unsigned> HuffmanLengths(const std::vector<std::uint64_t>& counts) {
  // Nodes 0..255 are the symbols, later ones the merged pairs.
  std::vector<int> parent(512, -1);
  using Node = std::pair<std::uint64_t, int>;
  // Smallest count first; ties go to the lower node number, so equal input gives equal lengths.
  std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
  for (int s = 0; s < 256; ++s) {
    if (counts[s] > 0) queue.emplace(counts[s], s);
  }
  int next = 256;
  while (queue.size() > 1) {
    const Node a = queue.top();
    queue.pop();
    const Node b = queue.top();
    queue.pop();
    parent[a.second] = next;
    parent[b.second] = next;
    queue.emplace(a.first + b.first, next++);
  }
  std::vector<unsigned> lengths(256, 0);
  for (int s = 0; s < 256; ++s) {
    if (counts[s] == 0) continue;
    for (int n = s; parent[n] != -1; n = parent[n]) ++lengths[s];
  }
  return lengths;
}

// The bytes that the stream's filter turns into `data`.
Bytes Unfilter(std::span<const std::uint8_t> data, std::uint16_t filter) {
  Bytes out(data.begin(), data.end());
  const int order = (filter == 0x32FB || filter == 0xB2FB)   ? 1
                    : (filter == 0x34FB || filter == 0xB4FB) ? 2
                                                             : 0;
  // Each pass replaces bytes by differences modulo 256, which one running sum undoes: 5, 7, 4
  // becomes 5, 2, 253. Second order takes two passes.
  for (int pass = 0; pass < order; ++pass) {
    std::uint8_t previous = 0;
    for (std::uint8_t& b : out) {
      const std::uint8_t value = b;
      b = static_cast<std::uint8_t>(value - previous);
      previous = value;
    }
  }
  return out;
}

}  // namespace

// `maxLength` must leave room for the symbols present, 8 bits for all 256, because the loop ends
// only once the lengths fit.
std::vector<CodeEntry> BuildCodeLengths(const std::vector<std::uint64_t>& counts, unsigned maxLength) {
  std::vector<std::uint64_t> weights = counts;
  weights.resize(256);
  if (std::count_if(weights.begin(), weights.end(), [](std::uint64_t w) { return w > 0; }) < 2) {
    throw std::invalid_argument("a code needs two symbols");
  }
  for (;;) {
    const std::vector<unsigned> lengths = HuffmanLengths(weights);
    if (*std::max_element(lengths.begin(), lengths.end()) <= maxLength) {
      std::vector<CodeEntry> entries;
      for (unsigned s = 0; s < 256; ++s) {
        if (lengths[s] > 0) entries.push_back({static_cast<std::uint8_t>(s), lengths[s]});
      }
      // CodeTable demands this order; the stable sort keeps symbols ascending within a length.
      std::stable_sort(entries.begin(), entries.end(),
                       [](const CodeEntry& a, const CodeEntry& b) { return a.length < b.length; });
      return entries;
    }
    // Flatten the counts until the tree is shallow enough.
    for (std::uint64_t& w : weights) {
      // Halving evens out the weights, and the + 1 keeps used symbols above zero so that none
      // loses its code: 1000, 10, 1 becomes 501, 6, 1.
      if (w > 0) w = w / 2 + 1;
    }
  }
}

Bytes EncodeHuffmanBlock(std::span<const std::uint8_t> data, const HuffmanBlockOptions& options) {
  // Bit 8 only adds a header field, so it is cleared before the filter is chosen.
  const auto filter = static_cast<std::uint16_t>(options.streamType & ~0x0100);
  const Bytes bytes = Unfilter(data, filter);

  // Tokens: a byte (a literal, or raw when it is the escape byte), then
  // possibly a repeat of it.
  struct Token {
    std::uint8_t byte;
    std::uint64_t repeats;
  };
  std::vector<Token> tokens;
  std::vector<std::uint64_t> byteCounts(256, 0);
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t run = 1;
    while (i + run < bytes.size() && bytes[i + run] == bytes[i]) ++run;
    // A short run goes out one byte at a time; its remainder is measured again and is still too
    // short.
    if (run < options.minRun) run = 1;
    tokens.push_back({bytes[i], run - 1});
    // Counts tokens, not bytes, because a repeated byte's own code is written once per run.
    ++byteCounts[bytes[i]];
    i += run;
  }

  std::uint8_t escape = 0;
  if (options.escape) {
    escape = *options.escape;
  } else {
    escape = static_cast<std::uint8_t>(std::min_element(byteCounts.begin(), byteCounts.end()) -
                                       byteCounts.begin());
  }
  std::vector<std::uint64_t> counts = byteCounts;
  std::uint64_t escapes = 1;  // the end mark
  // Rounds up to the pieces the writing loop below will produce, one escape code for each.
  for (const Token& token : tokens) escapes += (token.repeats + kMaxRepeatPiece - 1) / kMaxRepeatPiece;
  counts[escape] += escapes;  // raw escape bytes are already counted
  if (std::count_if(counts.begin(), counts.end(), [](std::uint64_t c) { return c > 0; }) < 2) {
    // Empty input, or input made only of the escape value, uses a single symbol, so an unused
    // neighbour joins to make a valid code.
    counts[(escape + 1) & 0xFF] = 1;
  }

  HuffmanStreamWriter writer(options.streamType, static_cast<std::uint32_t>(data.size()), escape,
                             /*compressedSize=*/0);
  writer.CodeTable(BuildCodeLengths(counts, options.maxCodeLength));
  for (const Token& token : tokens) {
    // The escape's code announces a repeat, raw byte or end, so its own value can't go out as a
    // literal.
    if (token.byte == escape) {
      writer.Raw(token.byte);
    } else {
      writer.Code(token.byte);
    }
    // Pieces add up, since each extends the same last byte: 300000 repeats go out as 262139 and
    // 37861.
    for (std::uint64_t left = token.repeats; left > 0;) {
      const std::uint64_t piece = std::min(left, kMaxRepeatPiece);
      writer.Repeat(piece);
      left -= piece;
    }
  }
  writer.End();
  return HuffmanBlock(static_cast<std::uint32_t>(data.size()), writer.Finish());
}

}  // namespace quillet::test_support
