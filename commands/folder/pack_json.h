#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "commands/folder/json_document.h"
#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

// The pack's and a texture's fields as JSON members, as a pack folder's
// pack.json and a mod's mod.json hold them: known numbers as numbers, hashes,
// codes and the values kept without known meaning as hex ("0x0000FF00"),
// texts as UTF-8.
namespace quillet {

// The pack's own fields: platform, identifier, file path, hash and the link
// chunk's values.
void WritePackFields(const CTpkFile& pack, Json& out);
// Throws JsonFileError naming the field; the platform must be one a pack may
// carry and the texts must fit their fields.
void ReadPackFields(const JsonValue& in, CTpkFile& pack);

// A texture's header and format record fields (name, hash, size, format,
// offsets, lengths, the kept values), and for a pack of compressed blocks the
// decoded length its entry carries. Not its arrays.
void WriteTextureFields(const CTpkTexture& texture, std::int32_t platform, Json& out);
// Reads what WriteTextureFields writes into `texture`. `dataOffset` and
// `paletteOffset` may be missing: false then, and the caller gives the
// texture its place. Each value is checked as it is read: a pack that keeps
// its textures' headers (`withHeaders`) has sizes of at least one pixel, and
// no data or palette runs past 256 MiB. Throws JsonFileError.
bool ReadTextureFields(const JsonValue& in, std::int32_t platform, CTpkTexture& texture, bool withHeaders);

// A pixel format as `format` holds it: its name (DXT1 to DXT5, A8R8G8B8,
// X8R8G8B8, P8) or a code ("0x00000015"). Throws JsonFileError.
std::int32_t ReadFormat(const JsonValue& value);

// The members ReadTextureFields takes, for JsonValue::OnlyMembers lists.
std::vector<std::string_view> TextureFieldNames();

}  // namespace quillet
