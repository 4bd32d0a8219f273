#pragma once

#include <cstddef>
#include <cstdint>

// The layout of a Huffman block ("HUFF").
//
// A 16-byte outer header ("HUFF", 4 unread bytes, the decompressed size as a
// 32-bit little-endian value, 4 unread bytes) precedes the coded stream. The
// stream is read most significant bit first, so its multi-byte fields are
// big-endian:
//
//   stream type    16 bits: bit 15 makes the size fields 32 bits wide (else
//                  24), bit 8 says a compressed-size field is present, and the
//                  value without bit 8 chooses the filter
//   [compressed size]  skipped
//   stream size    the number of bytes the filter covers
//   escape byte    8 bits
//   code table     per code length from 1 up, the number of codes of that
//                  length, until the code space is full; then the symbols
//   coded data     codes; the escape code starts a repeat, a raw byte or the
//                  end mark
namespace quillet::codec::huff {

inline constexpr std::uint8_t kMagic[4] = {'H', 'U', 'F', 'F'};
inline constexpr std::size_t kHeaderLength = 16;
inline constexpr std::size_t kDecompressedSizeOffset = 8;

inline constexpr std::uint16_t kWideSizes = 0x8000;
inline constexpr std::uint16_t kHasCompressedSize = 0x0100;

inline constexpr std::uint16_t kRunningSum = 0x32FB;
inline constexpr std::uint16_t kRunningSumWide = 0xB2FB;
inline constexpr std::uint16_t kSecondOrderSum = 0x34FB;
inline constexpr std::uint16_t kSecondOrderSumWide = 0xB4FB;

inline constexpr unsigned kMaxCodeLength = 15;
inline constexpr unsigned kMaxSymbols = 256;

// A packed number is z zero bits, a one bit and then a value of z + 2 bits
// (z + 3 bits from z = 16 on): value = 2^width - 4 + v.
inline constexpr unsigned PackedValueWidth(unsigned zeros) { return zeros < 16 ? zeros + 2 : zeros + 3; }

}  // namespace quillet::codec::huff
