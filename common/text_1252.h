#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/byte_array.h"

namespace quillet {

// The 8-bit text fields of the pack format hold Windows-1252 text; in memory
// text is UTF-8. The conversions never depend on the locale.

// UTF-8 for the bytes; the five byte values that Windows-1252 leaves undefined
// become the control characters of the same number, so they survive a round
// trip.
std::string DecodeWindows1252(ByteSpan bytes);

// Windows-1252 bytes for UTF-8 text; characters outside the code page, and
// bytes that are not valid UTF-8, become '?'.
ByteArray EncodeWindows1252(std::string_view utf8);

// A fixed-width field: the text before the first NUL byte (the whole field when
// it holds none).
std::string DecodeFixedString(ByteSpan field);

// The field of `width` bytes for a text: its Windows-1252 bytes, cut to `width`
// with no terminating NUL when longer, else followed by NULs up to `width`.
ByteArray EncodeFixedString(std::string_view utf8, std::size_t width);

}  // namespace quillet
