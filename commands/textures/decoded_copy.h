#pragma once

#include <optional>

#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

namespace quillet {

// The texture of `file` with its block decoded beside it: its values and the
// pixels and palette the block holds, without the block. Nothing when the
// block cannot be decoded or split.
std::optional<CTpkTexture> DecodedCopy(const CTpkFile& file, const CTpkTexture& texture);
// The same for a texture held apart from its pack, whose blocks end with a
// copy of the texture's header where `withHeaderCopy` says so. Reads nothing
// but the texture.
std::optional<CTpkTexture> DecodedCopy(const CTpkTexture& texture, bool withHeaderCopy);

}  // namespace quillet
