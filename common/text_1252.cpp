/*
 * Converts between Windows-1252 bytes and UTF-8 text, one code point at a time. Decoding maps a
 * byte to its code point and appends the UTF-8 form; encoding reads a code point and looks up its
 * byte, with '?' for what the code page lacks. The fixed-width pair builds on these, padding with
 * zeros when writing and stopping at the first zero when reading.
 */
#include "common/text_1252.h"

#include <algorithm>
#include <array>

namespace quillet {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals
// Unicode.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(std::uint8_t byte) {
  return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : char32_t{byte};
}

// Three bytes are enough, as CodePointOf yields nothing above 0x2122: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The next code point of `text` from `pos`, advancing `pos`; U+FFFD for a
// sequence that is not valid UTF-8.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<std::uint8_t>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size()) return 0xFFFD;
    const auto next = static_cast<std::uint8_t>(text[pos]);
    // pos stays on the offending byte, which then starts the next code point: C3 41 gives U+FFFD
    // and then 'A'.
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (next & 0x3F);
    ++pos;
  }
  return cp;
}

std::uint8_t ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<std::uint8_t>(cp);
  const auto* it = std::find(kHighControls.begin(), kHighControls.end(), cp);
  if (it != kHighControls.end()) return static_cast<std::uint8_t>(0x80 + (it - kHighControls.begin()));
  return '?';
}

}  // namespace

std::string DecodeWindows1252(ByteSpan bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::uint8_t b : bytes) AppendUtf8(out, CodePointOf(b));
  return out;
}

ByteArray EncodeWindows1252(std::string_view utf8) {
  ByteArray out;
  // Each code point takes at least one byte of input and gives exactly one, so this is enough.
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) out.push_back(ByteOf(NextCodePoint(utf8, pos)));
  return out;
}

std::string DecodeFixedString(ByteSpan field) {
  // Without a zero byte, find returns the end and the whole field is text.
  const auto nul = std::find(field.begin(), field.end(), std::uint8_t{0});
  return DecodeWindows1252(field.first(static_cast<std::size_t>(nul - field.begin())));
}

ByteArray EncodeFixedString(std::string_view utf8, std::size_t width) {
  ByteArray out = EncodeWindows1252(utf8);
  // Pads or cuts: at width 4, "ab" becomes 61 62 00 00 and "abcde" becomes "abcd", with no closing
  // zero.
  out.resize(width, 0);
  return out;
}

}  // namespace quillet
