#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Unaligned 64-bit loads and stores in a fixed byte order, whatever the host's order;
// each compiles to one load (and a byte swap where the orders differ).
namespace quillet::codec {

inline std::uint64_t ByteSwap64(std::uint64_t v) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_bswap64(v);
#else
  v = (v & 0x00FF00FF00FF00FFull) << 8 | ((v >> 8) & 0x00FF00FF00FF00FFull);
  v = (v & 0x0000FFFF0000FFFFull) << 16 | ((v >> 16) & 0x0000FFFF0000FFFFull);
  return v << 32 | v >> 32;
#endif
}

inline std::uint64_t LoadLe64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return std::endian::native == std::endian::little ? v : ByteSwap64(v);
}

inline void StoreLe64(std::uint8_t* p, std::uint64_t v) {
  if constexpr (std::endian::native != std::endian::little) v = ByteSwap64(v);
  std::memcpy(p, &v, 8);
}

inline std::uint64_t LoadBe64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return std::endian::native == std::endian::big ? v : ByteSwap64(v);
}

}  // namespace quillet::codec
