#pragma once

// UTF-16 text of the Windows API as UTF-8, for the Windows platform files only.
#include <windows.h>

#include <string>
#include <string_view>

namespace quillet::platform {

// Unpaired surrogates, which no UTF-8 text can carry, become U+FFFD.
inline std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), size, nullptr, nullptr);
  return text;
}

}  // namespace quillet::platform
