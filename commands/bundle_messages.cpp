/*
 * Fills numbered and counted placeholders in message patterns in one left-to-right pass; inserted
 * text is never scanned again, so a value containing "%1" stays literal.
 */
#include "commands/bundle_messages.h"

namespace quillet::msg {

std::string FillTemplate(std::string_view pattern, std::initializer_list<std::string_view> values,
                         std::string_view count) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // A character below '1' wraps to a huge value, so the digit test must hold too. With two
    // values, "%3" is copied unchanged.
    const std::size_t place = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && place < values.size()) {
      text += *(values.begin() + place);
      ++i;
    } else if (pattern[i] == '%' && next == 'n' && !count.empty()) {
      text += count;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string FillCounted(CountedTemplate text, std::int64_t count,
                        std::initializer_list<std::string_view> values) {
  return FillTemplate(count == 1 ? text.singular : text.plural, values, std::to_string(count));
}

}  // namespace quillet::msg
