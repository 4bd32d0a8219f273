#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "commands/session/session.h"
#include "pack/tpk_file.h"

// New packs made like a template pack: every value of the pack that is not
// given (its platform, file path, link values and layout) is the template's,
// and so are its textures' values of unknown meaning (new_texture.h).
namespace quillet {

// Why the pack's own fields cannot take the change: a platform the program
// does not know, or a text its field cannot hold. Nothing where they can.
std::optional<Text> PackInfoRefusal(std::int32_t platform, const PackInfoChange& change);

// Why `templ` cannot be a new pack's template (`title` names it): it keeps no
// texture headers, so a pack made like it could keep no names or sizes, or
// it has no texture to copy values from. Nothing where it can.
std::optional<Text> TemplateRefusal(const CTpkFile& templ, const Text& title);

// A pack without textures, with `templ`'s platform, file path, link values,
// layout (blocks or plain data, texture header chunk or header copies, the
// closing chunk) and chunks in order, and the identifier and hash given. Its
// compressed-info table holds exactly the entries of the textures it gets.
std::unique_ptr<CTpkFile> EmptyPackLike(const CTpkFile& templ, const std::string& identifier,
                                        std::uint32_t hash);

// The hash a new pack gets without one given: the hash of its identifier
// (as names give theirs), where the template's own hash is the hash of its
// identifier; else nothing.
std::optional<std::uint32_t> HashOfNewIdentifier(const CTpkFile& templ, std::string_view identifier);

// A texture name made of a file's name (its stem, UTF-8): characters a name
// cannot hold (outside Windows-1252, control characters) become '_', it is
// cut to the 23 characters a name holds, and where `taken` (names folded by
// LowerAscii) holds it already, it is numbered "_2", "_3", ... An empty stem
// gives "TEXTURE".
struct NameFromFile {
  std::string name;
  bool replaced = false;
  bool cut = false;
  bool numbered = false;
};
NameFromFile TextureNameFromFile(std::string_view stem, const std::set<std::string>& taken);

}  // namespace quillet
