#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "codec/lz_format.h"
#include "common/le_writer.h"

namespace quillet::codec {

// Room that always suffices for an LZ block of `length` input bytes, however
// it is parsed: floor(length * 1.125) + 1040. Literals alone are the longest
// parse (9/8 of a byte each); a match of three or more bytes costs less.
inline std::uint64_t LzBlockCapacity(std::uint64_t length) { return length + length / 8 + 1040; }

/*
 * Appends items to an LZ block, placing their kind and form bits as it goes,
 * and writes the header around them. The block is written into room of
 * LzBlockCapacity() bytes, which exceeds the longest block by more than 1000
 * bytes; so a literal copy may write a whole 8-byte word even when fewer
 * bytes are due, and later bytes simply overwrite the rest.
 */
class LzItemWriter {
 public:
  // `inEnd` ends the input the literals are copied from: no literal copy
  // reads at or past it.
  LzItemWriter(std::uint8_t* out, const std::uint8_t* inEnd) : out_(out), inEnd_(inEnd) {
    // The first two flag bytes start out clear; the items set their bits.
    out_[lz::kKindFlagsOffset] = 0;
    out_[lz::kFormFlagsOffset] = 0;
  }

  std::size_t Position() const { return pos_; }

  void Literal(std::uint8_t byte) {
    out_[pos_++] = byte;
    if (++kindBits_ == 8) ReserveKindFlags();
  }

  // Literals copied from the input, up to eight per kind-flag byte at once.
  void Literals(const std::uint8_t* p, std::size_t count) {
    while (count > 0) {
      const std::size_t room = 8 - kindBits_;
      const std::size_t take = std::min(count, room);
      if (inEnd_ - p >= 8) {
        std::memcpy(out_ + pos_, p, 8);
      } else {
        std::memcpy(out_ + pos_, p, take);
      }
      pos_ += take;
      p += take;
      count -= take;
      kindBits_ += static_cast<unsigned>(take);
      if (kindBits_ == 8) ReserveKindFlags();
    }
  }

  // A near match: length 3 to 4098, distance 1 to 16.
  void Near(std::size_t length, std::size_t distance) {
    const std::size_t code = length - lz::kMinMatch;
    Match(true, static_cast<std::uint8_t>((code >> 8) << 4 | (distance - 1)),
          static_cast<std::uint8_t>(code));
  }

  // A far match: length 3 to 34, distance 17 to 2064.
  void Far(std::size_t length, std::size_t distance) {
    const std::size_t code = distance - lz::kMinFarDistance;
    Match(false, static_cast<std::uint8_t>((code >> 8) << 5 | (length - lz::kMinMatch)),
          static_cast<std::uint8_t>(code));
  }

  // The match of `length` bytes from `distance` back in whichever form holds
  // it: near for distances to 16, far beyond.
  void MatchOf(std::size_t length, std::size_t distance) {
    if (distance <= lz::kMaxNearDistance) {
      Near(length, distance);
    } else {
      Far(length, distance);
    }
  }

  // Writes the header for `dataLength` input bytes and the block's length,
  // which it returns. The items are complete.
  std::size_t Finish(std::size_t dataLength) {
    std::memcpy(out_, lz::kMagic, sizeof lz::kMagic);
    out_[lz::kVersionOffset] = lz::kVersion;
    out_[lz::kVersionTagOffset] = lz::kVersionTag;
    out_[6] = 0;
    out_[7] = 0;
    StoreLe32(out_ + lz::kDecompressedSizeOffset, static_cast<std::uint32_t>(dataLength));
    StoreLe32(out_ + lz::kCompressedSizeOffset, static_cast<std::uint32_t>(pos_));
    return pos_;
  }

 private:
  void Match(bool nearForm, std::uint8_t b0, std::uint8_t b1) {
    out_[kindPos_] |= static_cast<std::uint8_t>(1u << kindBits_);
    if (nearForm) out_[formPos_] |= static_cast<std::uint8_t>(1u << formBits_);
    out_[pos_] = b0;
    out_[pos_ + 1] = b1;
    pos_ += 2;
    // A full kind-flag byte is followed by the next one, then a full
    // form-flag byte by its next one.
    if (++kindBits_ == 8) ReserveKindFlags();
    if (++formBits_ == 8) {
      formPos_ = pos_;
      out_[pos_++] = 0;
      formBits_ = 0;
    }
  }

  void ReserveKindFlags() {
    kindPos_ = pos_;
    out_[pos_++] = 0;
    kindBits_ = 0;
  }

  std::uint8_t* out_;
  const std::uint8_t* inEnd_;
  std::size_t pos_ = lz::kStreamStart;
  std::size_t kindPos_ = lz::kKindFlagsOffset;
  unsigned kindBits_ = 0;
  std::size_t formPos_ = lz::kFormFlagsOffset;
  unsigned formBits_ = 0;
};

// The length of the block that a parse of `literals` literals and `matches`
// matches makes: the header, the items and every flag byte that falls due.
inline std::uint64_t LzBlockLength(std::uint64_t literals, std::uint64_t matches) {
  return lz::kStreamStart + literals + 2 * matches + (literals + matches) / 8 + matches / 8;
}

}  // namespace quillet::codec
