#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/session/session.h"
#include "commands/texts/text_template.h"
#include "commands/textures/image_import.h"
#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

// A picture or DDS file made into a new texture: what add does once the
// name and hash are settled, for add itself, a pack folder's short pack.json
// and new-pack. The values whose meaning is not known come from a texture of
// `templates` (the pack itself for add, the template pack of a new one).
namespace quillet {

struct NewTextureRequest {
  std::string name;  // UTF-8, a valid name (the caller checked it)
  std::uint32_t hash = 0;
  // Else the format of `like`, of a DDS file, or DXT1 for an opaque picture
  // and the platform's DXT format with alpha for others.
  std::optional<std::int32_t> format;
  // The texture of `templates` whose values the new one copies; else one of
  // the same format and size, of the same format, or the first.
  std::optional<std::int32_t> like;
  ImportOptions import;
};

struct MadeTexture {
  Outcome outcome = Outcome::kDone;
  Text message;  // why not, where it was refused or failed
  std::unique_ptr<CTpkTexture> texture;
  std::int32_t templateIndex = 0;  // of `templates`
  // What the user is warned of: the import's warning, a template of another
  // format or size.
  std::vector<Text> warnings;
  // The bytes that follow the size in `templates`, set from the new size
  // (where the template had another size); empty where none were.
  Text sizeBytesSet;

  bool Done() const { return outcome == Outcome::kDone; }
};

// The file at `path` (read once) as a new texture for `pack`, whose platform
// and layout `templates` shares: converted as Import does into its format,
// with its template's records, a place after every texture of `pack`, the
// bytes `templates` confirms to follow the size set from its own, and where
// blocks carry header copies, its copy. `numberAsRows` says how the warnings
// number the template. Nothing of either pack changes.
MadeTexture MakeTextureFromPicture(const CTpkFile& templates, const CTpkFile& pack,
                                   const std::filesystem::path& path, const NewTextureRequest& request,
                                   const ImportProgress& progress, bool numberAsRows);

// Why `name` cannot be a texture's name (empty, too long, a character the
// field cannot hold); nothing where it can.
std::optional<Text> TextureNameRefusal(std::string_view name);

// The hash a new name gets without one given: the hash of the name, where
// the textures of `templates` confirm that formula; else nothing.
std::optional<std::uint32_t> HashOfNewName(const CTpkFile& templates, std::string_view name);

}  // namespace quillet
