/*
 * Writes VRAK blocks for tests, either item by item through LzBlockBuilder or from raw data
 * through a greedy matcher that drives the builder. Literal and Match append an item to bytes_ and
 * its decoded bytes to decoded_, then let CloseFullFlagBytes reserve the next flag byte where one
 * has filled up. Near and Far check ranges and pack their arguments for Match. The header stays
 * zero until Finish fills it in a copy.
 */
#include "lz_test_encoder.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace quillet::test_support {

// Sixteen header bytes, then the first kind flag byte at 16 and the first form flag byte at 17,
// where kindPos_ and formPos_ start.
LzBlockBuilder::LzBlockBuilder() : bytes_(18, 0) {}

LzBlockBuilder& LzBlockBuilder::Literal(std::uint8_t byte) {
  // A literal is a 0 in the kind flags, and a flag byte starts as 0, so only the count moves.
  ++kindBits_;
  bytes_.push_back(byte);
  decoded_.push_back(byte);
  CloseFullFlagBytes();
  return *this;
}

LzBlockBuilder& LzBlockBuilder::Literals(std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) Literal(b);
  return *this;
}

LzBlockBuilder& LzBlockBuilder::Near(unsigned length, unsigned distance) {
  if (length < 3 || length > 4098 || distance < 1 || distance > 16)
    throw std::invalid_argument("not a near match");
  // Twelve bits of length code and four of distance: length 300 at distance 5 has code 297 = 0x129
  // and gives the bytes 0x14, 0x29.
  const unsigned code = length - 3;
  return Match(true, static_cast<std::uint8_t>((code >> 8) << 4 | (distance - 1)),
               static_cast<std::uint8_t>(code & 0xFF));
}

LzBlockBuilder& LzBlockBuilder::Far(unsigned length, unsigned distance) {
  if (length < 3 || length > 34 || distance < 17 || distance > 2064)
    throw std::invalid_argument("not a far match");
  // Eleven bits of distance code and five of length: length 10 at distance 300 has code 283 =
  // 0x11B and gives 0x27, 0x1B.
  const unsigned code = distance - 17;
  return Match(false, static_cast<std::uint8_t>((code >> 8) << 5 | (length - 3)),
               static_cast<std::uint8_t>(code & 0xFF));
}

LzBlockBuilder& LzBlockBuilder::Match(bool nearForm, std::uint8_t b0, std::uint8_t b1) {
  bytes_[kindPos_] |= static_cast<std::uint8_t>(1u << kindBits_++);
  if (nearForm) bytes_[formPos_] |= static_cast<std::uint8_t>(1u << formBits_);
  ++formBits_;
  bytes_.push_back(b0);
  bytes_.push_back(b1);
  const unsigned length = nearForm ? ((b0 >> 4) << 8 | b1) + 3u : (b0 & 0x1Fu) + 3u;
  const unsigned distance = nearForm ? (b0 & 0x0Fu) + 1u : ((b0 >> 5) << 8 | b1) + 17u;
  // Once a match reaches before the start, sound_ stays false and matches add nothing more to
  // decoded_, though literals still do.
  if (distance > decoded_.size()) sound_ = false;
  for (unsigned i = 0; i < length && sound_; ++i) decoded_.push_back(decoded_[decoded_.size() - distance]);
  CloseFullFlagBytes();
  return *this;
}

void LzBlockBuilder::CloseFullFlagBytes() {
  // The new byte is placed as soon as the eighth bit is used, even if no item follows. When both
  // fill on one match, the kind byte goes first, the order in which ReferenceDecodeLz reads them.
  if (kindBits_ == 8) {
    kindPos_ = bytes_.size();
    bytes_.push_back(0);
    kindBits_ = 0;
  }
  if (formBits_ == 8) {
    formPos_ = bytes_.size();
    bytes_.push_back(0);
    formBits_ = 0;
  }
}

Bytes LzBlockBuilder::Finish(std::uint32_t decompressedSize) const {
  Bytes block = bytes_;
  const std::uint8_t head[8] = {'V', 'R', 'A', 'K', 2, 0x10, 0, 0};
  std::copy(std::begin(head), std::end(head), block.begin());
  PatchLe32(block, 8, decompressedSize);
  PatchLe32(block, 12, static_cast<std::uint32_t>(block.size()));
  return block;
}

void PatchLe32(Bytes& block, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) block.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

namespace {

unsigned Hash3(const std::uint8_t* p, unsigned bits) {
  const std::uint32_t v = p[0] | p[1] << 8 | p[2] << 16;
  return (v * 2654435761u) >> (32 - bits);
}

std::size_t MatchLength(std::span<const std::uint8_t> data, std::size_t at, std::size_t distance,
                        std::size_t limit) {
  std::size_t length = 0;
  // The compared source may run into the match itself, just as a decoder's byte-by-byte copy does.
  // The caller keeps distance no larger than at.
  while (length < limit && at + length < data.size() && data[at + length] == data[at + length - distance]) {
    ++length;
  }
  return length;
}

}  // namespace

Bytes EncodeLzBlockWithFarMatches(std::span<const std::uint8_t> data) {
  LzBlockBuilder builder;
  // A hash table about as large as the input, from 2^8 to 2^16 entries.
  const unsigned hashBits = std::clamp(static_cast<unsigned>(std::bit_width(data.size())), 8u, 16u);
  std::vector<std::int64_t> lastSeen(std::size_t{1} << hashBits, -1);
  std::size_t i = 0;
  while (i < data.size()) {
    std::size_t nearLength = 0;
    std::size_t nearDistance = 0;
    for (std::size_t d = 1; d <= 16 && d <= i; ++d) {
      if (data[i] != data[i - d]) continue;
      const std::size_t length = MatchLength(data, i, d, 4098);
      // Strictly longer, so the smallest distance wins among equals.
      if (length > nearLength) {
        nearLength = length;
        nearDistance = d;
      }
    }
    std::size_t farLength = 0;
    std::size_t farDistance = 0;
    if (i + 3 <= data.size()) {
      const unsigned h = Hash3(&data[i], hashBits);
      const std::int64_t candidate = lastSeen[h];
      lastSeen[h] = static_cast<std::int64_t>(i);
      if (candidate >= 0) {
        const std::size_t d = i - static_cast<std::size_t>(candidate);
        if (d >= 17 && d <= 2064) {
          farLength = MatchLength(data, i, d, 34);
          farDistance = d;
        }
      }
    }
    if (nearLength >= 3 && nearLength >= farLength) {
      builder.Near(static_cast<unsigned>(nearLength), static_cast<unsigned>(nearDistance));
      i += nearLength;
    } else if (farLength >= 3) {
      builder.Far(static_cast<unsigned>(farLength), static_cast<unsigned>(farDistance));
      i += farLength;
    } else {
      builder.Literal(data[i]);
      ++i;
    }
  }
  return builder.Finish(static_cast<std::uint32_t>(data.size()));
}

}  // namespace quillet::test_support
