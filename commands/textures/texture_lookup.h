#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commands/texts/text_template.h"

namespace quillet {

class CTpkFile;

// A texture named by the user: a 0-based index (digits only), the window's
// 1-based row number ("#19"), a hash written "0x" and 8 hexadecimal digits,
// or a name (compared ignoring the case of ASCII letters). A refusal of 8
// hexadecimal digits that are a texture's hash says so.
struct TextureLookup {
  std::optional<std::int32_t> index;  // the texture, when exactly one fits
  Text refusal;                       // else why not, as the user is told
  bool ambiguous = false;             // refused because several textures fit
};

TextureLookup FindTextureByArgument(const CTpkFile& file, std::string_view argument);

// The one texture with this name (ignoring case), or the refusal: none, or
// several (listing their indexes).
TextureLookup FindTextureByName(const CTpkFile& file, std::string_view name);

// The texture with this hash, or the refusal. `written` is how the user wrote
// the hash, for the message.
TextureLookup FindTextureByHash(const CTpkFile& file, std::uint32_t hash, std::string_view written);

// The first texture with this name (ignoring the case of ASCII letters) or
// hash, other than `except`; nothing when there is none.
std::optional<std::int32_t> TextureNamed(const CTpkFile& pack, std::string_view name,
                                         std::optional<std::int32_t> except = std::nullopt);
std::optional<std::int32_t> TextureWithHash(const CTpkFile& pack, std::uint32_t hash,
                                            std::optional<std::int32_t> except = std::nullopt);

// Whether the text is a 0-based index: digits only.
bool IsIndexArgument(std::string_view argument);

}  // namespace quillet
