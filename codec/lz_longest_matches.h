#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillet::codec {

/*
 * The longest match the format can hold at every position, over the whole
 * window: one entry per input byte, the length in the low 13 bits (0 where
 * no match of 3 bytes or more starts) and the distance above them. Near
 * distances (1 to 16) are measured up to 4098 bytes, far ones (17 to 2064)
 * up to 34; where both reach as far, the entry names the near one.
 *
 * Every match costs the same two bytes and two flag bits, whatever its
 * length and distance, and any shorter piece of a match is a match too. So
 * the longest match of a position stands for all of them: a parse may take
 * any length from 3 up to it, from the same distance.
 */
class LongestMatches {
 public:
  explicit LongestMatches(std::span<const std::uint8_t> data);

  std::size_t Length(std::size_t i) const { return entries_[i] & kLengthMask; }
  std::size_t Distance(std::size_t i) const { return entries_[i] >> kDistanceShift; }
  std::size_t size() const { return entries_.size(); }

 private:
  static constexpr unsigned kDistanceShift = 13;
  static constexpr std::uint32_t kLengthMask = (1u << kDistanceShift) - 1;

  void FindNear(std::span<const std::uint8_t> data);
  void FindFar(std::span<const std::uint8_t> data);
  void Keep(std::size_t i, std::size_t length, std::size_t distance) {
    entries_[i] = static_cast<std::uint32_t>(length | distance << kDistanceShift);
  }

  std::vector<std::uint32_t> entries_;
};

}  // namespace quillet::codec
