/*
 * Converts 32-bit values to fixed-width hexadecimal text and back, with or without the "0x"
 * prefix.
 */
#include "common/hash_text.h"

#include <charconv>
#include <system_error>

namespace quillet {

std::string HexDigits(std::uint32_t value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(8, '0');
  // Filled from the last digit backwards: 0x1F puts F at 7 and 1 at 6, giving "0000001F".
  for (int i = 7; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return text;
}

std::string HashText(std::uint32_t value) { return "0x" + HexDigits(value); }

std::optional<std::uint32_t> ParseHexDigits(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // from_chars stops at the first foreign character, so "12G" is refused by the end test.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> ParseHashText(std::string_view text) {
  if (text.size() != 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  return ParseHexDigits(text.substr(2));
}

}  // namespace quillet
