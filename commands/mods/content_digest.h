#pragma once

#include <filesystem>
#include <string>

#include "pack/tpk_texture.h"

namespace quillet {

// What a texture shows, as one number: the XXH3-128 digest of its decoded
// pixel data (in row order) and palette, as 32 hex digits. A pack saved again
// with other kinds of block, or a texture imported again from the same
// pixels, keeps its digest; any other change of pixels or palette changes it.
// The texture must hold its pixels (DataIsDecompressed). Throws SwizzleError
// as CTpkTexture::GetData does.
std::string ContentDigest(const CTpkTexture& texture);

// The XXH3-128 digest of a file's bytes, as 32 hex digits: how a game
// folder's journal tells a file it replaces from the file it puts in its
// place. Throws FileError.
std::string FileDigest(const std::filesystem::path& path);

}  // namespace quillet
