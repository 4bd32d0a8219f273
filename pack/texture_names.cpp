#include "pack/texture_names.h"

#include <algorithm>
#include <string>

#include "common/text_1252.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

// The C0 controls and DEL; the code page's unused places (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the C1 controls of the same numbers.
bool IsControl(std::uint8_t byte) {
  return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
         byte == 0x9D;
}

}  // namespace

std::optional<NameRefusal> CheckTextureName(std::string_view utf8Name) {
  if (utf8Name.empty()) return NameRefusal::kEmpty;
  // Characters outside the code page come back as '?', and invalid UTF-8 too.
  const ByteArray stored = EncodeWindows1252(utf8Name);
  if (DecodeWindows1252(stored) != utf8Name || utf8Name.find('\0') != std::string_view::npos) {
    return NameRefusal::kNotWindows1252;
  }
  if (static_cast<std::int64_t>(stored.size()) > codes::kTextureNameWidth - 1) return NameRefusal::kTooLong;
  if (std::any_of(stored.begin(), stored.end(), IsControl)) return NameRefusal::kControlCharacter;
  return std::nullopt;
}

std::uint32_t NameHash(std::string_view utf8Name) {
  std::uint32_t hash = 0xFFFFFFFFu;
  // The start value acts as -1 modulo 2^32, so "A" (65) gives -33 + 65 = 32.
  for (const std::uint8_t byte : EncodeWindows1252(utf8Name)) hash = hash * 33u + byte;
  return hash;
}

bool PackConfirmsNameHash(const CTpkFile& pack) {
  std::int32_t confirming = 0;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& texture = pack.GetTexture(i);
    if (static_cast<std::uint32_t>(texture.Hash) == NameHash(texture.TexName)) ++confirming;
  }
  // Four textures need three matches, and an empty pack confirms nothing.
  return confirming > pack.TextureCount() / 2;
}

}  // namespace quillet
