#pragma once

#include <string>
#include <vector>

#include "commands/texts/text_template.h"
#include "pack/size_bytes.h"
#include "pack/tpk_texture.h"

// Textures that take a new size: what the user is told of them.
namespace quillet {

// The bytes as a list: "TexF5 byte 0 (log2 of the width); TexF5 byte 1
// (log2 of the height)".
Text SizeBytesText(const std::vector<SizeByte>& bytes);

// What `texture` is after it took its new size, and what became of the bytes
// that the pack confirms (`confirmed`) to follow the size.
Text NewSizeNote(const CTpkTexture& texture, const std::vector<SizeByte>& confirmed,
                 const SizeBytesFollowed& followed);

}  // namespace quillet
