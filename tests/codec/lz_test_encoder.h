#pragma once

// Test-only writers of LZ blocks ("VRAK"): an item-by-item builder for
// hand-made blocks, and an encoder that uses far matches and near matches of
// every distance, which the library's own encoder never writes.

#include <cstdint>
#include <span>
#include <vector>

namespace quillet::test_support {

using Bytes = std::vector<std::uint8_t>;

// Builds a block item by item, placing the kind and form flag bytes where the
// format puts them.
class LzBlockBuilder {
 public:
  LzBlockBuilder();

  LzBlockBuilder& Literal(std::uint8_t byte);
  LzBlockBuilder& Literals(std::span<const std::uint8_t> bytes);
  // Length 3 to 4098, distance 1 to 16.
  LzBlockBuilder& Near(unsigned length, unsigned distance);
  // Length 3 to 34, distance 17 to 2064.
  LzBlockBuilder& Far(unsigned length, unsigned distance);
  // A match item of any two bytes.
  LzBlockBuilder& Match(bool nearForm, std::uint8_t b0, std::uint8_t b1);

  // The block with version 2 and the given decompressed size; its
  // compressed-size field holds its length.
  Bytes Finish(std::uint32_t decompressedSize) const;
  // The bytes the items decode to, by the plain rule (each match copies one
  // byte at a time from `distance` back), as long as no match reaches back
  // before the start; Sound() tells whether that held.
  const Bytes& Decoded() const { return decoded_; }
  bool Sound() const { return sound_; }

 private:
  void CloseFullFlagBytes();

  Bytes bytes_;
  std::size_t kindPos_ = 16;
  unsigned kindBits_ = 0;
  std::size_t formPos_ = 17;
  unsigned formBits_ = 0;
  Bytes decoded_;
  bool sound_ = true;
};

// Writes the 32-bit little-endian value at `offset` of a block.
void PatchLe32(Bytes& block, std::size_t offset, std::uint32_t value);

// A block of `data` made by a greedy matcher that takes the longer of the
// best near match (distance 1 to 16) and a far match (distance 17 to 2064,
// found through a hash of three bytes).
Bytes EncodeLzBlockWithFarMatches(std::span<const std::uint8_t> data);

}  // namespace quillet::test_support
