#pragma once

#include <optional>

#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

namespace quillet {

// The texture of `file` with its block decoded beside it: its values and the
// pixels and palette the block holds, without the block. Nothing when the
// block cannot be decoded or split.
std::optional<CTpkTexture> DecodedCopy(const CTpkFile& file, const CTpkTexture& texture);

}  // namespace quillet
