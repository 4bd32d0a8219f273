#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Texts as whole templates: one string a translator sees whole, its places
// numbered (%1 to %9) and filled in one pass, so that a filled-in value is
// never read again as a place or a word to replace. A text that counts
// something has two English forms, chosen by the count, which fills %n.
//
// QUILLET_TEXT and QUILLET_TEXT_N mark templates where they are written, with
// a context, in the form Qt's lupdate reads; commands/ knows nothing of Qt,
// so lupdate is told the names:
//   lupdate -tr-function-alias QT_TRANSLATE_NOOP+=QUILLET_TEXT,QT_TRANSLATE_N_NOOP3+=QUILLET_TEXT_N
// For lupdate a plural template is its plural form with %n (Qt's numerus
// source), its English singular form the disambiguating comment.
#define QUILLET_TEXT(context, source) (::quillet::TextTemplate{context, source})
#define QUILLET_TEXT_N(context, plural, singular) (::quillet::PluralTemplate{context, plural, singular})

namespace quillet {

struct TextTemplate {
  std::string_view context;
  std::string_view source;
};

struct PluralTemplate {
  std::string_view context;
  std::string_view plural;    // "%n textures"
  std::string_view singular;  // "%n texture"

  // The English form for `count`.
  constexpr std::string_view For(std::int64_t count) const { return count == 1 ? singular : plural; }
};

// `pattern` with %1 to %9 replaced by `values` (the first by %1) and %n by
// `count`, in one pass. A % before anything else, or a place without a
// value, stays as it is.
inline std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values,
                               std::string_view count = {}) {
  std::string filled;
  filled.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (c == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
      filled += values.begin()[next - '1'];
      ++i;
    } else if (c == '%' && next == 'n' && !count.empty()) {
      filled += count;
      ++i;
    } else {
      filled += c;
    }
  }
  return filled;
}

// A value as a template shows it: integers in decimal, texts as they are.
inline std::string_view PlaceText(std::string_view text) { return text; }
inline std::string_view PlaceText(const std::string& text) { return text; }
inline std::string_view PlaceText(const char* text) { return text; }
template <std::integral Integer>
requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>) std::string PlaceText(Integer value) {
  return std::to_string(value);
}

// The text before the first place: what every filled text begins with.
constexpr std::string_view TemplateLead(TextTemplate text) {
  return text.source.substr(0, text.source.find('%'));
}

template <typename... Values>
std::string FillText(TextTemplate text, const Values&... values) {
  return FillPattern(text.source, {std::string_view(PlaceText(values))...});
}

template <typename... Values>
std::string FillText(PluralTemplate text, std::int64_t count, const Values&... values) {
  return FillPattern(text.For(count), {std::string_view(PlaceText(values))...}, std::to_string(count));
}

}  // namespace quillet
