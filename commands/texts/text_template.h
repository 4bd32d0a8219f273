#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  friend constexpr bool operator==(const TextTemplate&, const TextTemplate&) = default;
};

struct PluralTemplate {
  std::string_view context;
  std::string_view plural;    // "%n textures"
  std::string_view singular;  // "%n texture"

  // The English form for `count`.
  constexpr std::string_view For(std::int64_t count) const { return count == 1 ? singular : plural; }
  friend constexpr bool operator==(const PluralTemplate&, const PluralTemplate&) = default;
};

// `pattern` with %1 to %9 replaced by `values` (the first by %1) and %n by
// `count`, in one pass. A % before anything else, or a place without a
// value, stays as it is.
inline std::string FillPattern(std::string_view pattern, const std::string_view* values,
                               std::size_t valueCount, std::string_view count = {}) {
  std::string filled;
  filled.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (c == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < valueCount) {
      filled += values[next - '1'];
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
inline std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values,
                               std::string_view count = {}) {
  return FillPattern(pattern, values.begin(), values.size(), count);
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

// A text as the user is shown it: its template and the values of its
// places, kept apart until it is shown, so that each front end words it
// itself. The command line shows English(), the English template filled; the
// window translates the template, and each text among the values, before it
// fills the places (app/texts/qt_text.h). A value that is not a text of ours (a
// file or texture name, a number, a hash, a system's error) is verbatim:
// shown as it is in every language.
class Text {
 public:
  // No text: a command that showed none.
  Text() = default;
  Text(TextTemplate text) : kind_(Kind::kTemplate), template_(text) {}
  template <typename... Values>
  requires(sizeof...(Values) > 0) Text(TextTemplate text, const Values&... values)
      : kind_(Kind::kTemplate), template_(text), places_{Place(values)...} {}
  template <typename... Values>
  Text(PluralTemplate text, std::int64_t count, const Values&... values)
      : kind_(Kind::kPlural), plural_(text), count_(count), places_{Place(values)...} {}

  static Text Verbatim(std::string value) {
    Text text;
    text.kind_ = Kind::kVerbatim;
    text.verbatim_ = std::move(value);
    return text;
  }

  bool empty() const {
    switch (kind_) {
      case Kind::kNone:
        return true;
      case Kind::kVerbatim:
        return verbatim_.empty();
      case Kind::kTemplate:
        return template_.source.empty();
      case Kind::kPlural:
        return false;
    }
    return true;
  }

  std::string English() const {
    switch (kind_) {
      case Kind::kNone:
        return {};
      case Kind::kVerbatim:
        return verbatim_;
      case Kind::kTemplate:
      case Kind::kPlural:
        break;
    }
    std::vector<std::string> english;
    english.reserve(places_.size());
    for (const Text& place : places_) english.push_back(place.English());
    const std::vector<std::string_view> values(english.begin(), english.end());
    if (kind_ == Kind::kTemplate) return FillPattern(template_.source, values.data(), values.size());
    return FillPattern(plural_.For(count_), values.data(), values.size(), std::to_string(count_));
  }

  // What the window translates: a verbatim value, or a template (plural,
  // with its count) and its places.
  bool IsVerbatim() const { return kind_ == Kind::kVerbatim; }
  bool IsPlural() const { return kind_ == Kind::kPlural; }
  const std::string& VerbatimText() const { return verbatim_; }
  TextTemplate Template() const { return template_; }
  PluralTemplate Plural() const { return plural_; }
  std::int64_t Count() const { return count_; }
  const std::vector<Text>& Places() const { return places_; }

  friend bool operator==(const Text& a, const Text& b) {
    return a.kind_ == b.kind_ && a.verbatim_ == b.verbatim_ && a.template_ == b.template_ &&
           a.plural_ == b.plural_ && a.count_ == b.count_ && a.places_ == b.places_;
  }

 private:
  enum class Kind { kNone, kVerbatim, kTemplate, kPlural };

  static Text Place(const Text& text) { return text; }
  static Text Place(TextTemplate text) { return text; }
  template <typename Value>
  static Text Place(const Value& value) {
    return Verbatim(std::string(PlaceText(value)));
  }

  Kind kind_ = Kind::kNone;
  std::string verbatim_;
  TextTemplate template_;
  PluralTemplate plural_;
  std::int64_t count_ = 0;
  std::vector<Text> places_;
};

// A failure that carries its text, for the front end to word: what() is its
// English.
class TextError : public std::runtime_error {
 public:
  explicit TextError(Text text) : std::runtime_error(text.English()), text_(std::move(text)) {}
  const Text& GetText() const { return text_; }

 private:
  Text text_;
};

}  // namespace quillet
