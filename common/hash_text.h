#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Hashes, and the other 32-bit values kept as bit patterns, as text: "0x" and
// eight uppercase hexadecimal digits, as the messages, the JSON files, the
// command line and the windows write them, and read back from that form.
namespace quillet {

// "476DE8A5": eight uppercase hexadecimal digits, leading zeros kept.
std::string HexDigits(std::uint32_t value);
// "0x476DE8A5".
std::string HashText(std::uint32_t value);

// The value of 1 to 8 hexadecimal digits of either case; nothing for any
// other text (a prefix, a sign, a blank).
std::optional<std::uint32_t> ParseHexDigits(std::string_view digits);
// The value of a hash written as HashText writes it: "0x" (or "0X") and
// exactly 8 hexadecimal digits of either case.
std::optional<std::uint32_t> ParseHashText(std::string_view text);

}  // namespace quillet
