#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

// Bytes of a texture's values of unknown meaning that follow its size.
//
// In some packs a byte of the texture header or format record holds log2 of
// the width or height, or the number of levels the data hold. Nothing but the
// pack tells which byte that is, if any: a byte is taken to hold one of these
// where it does so in more than half of the pack's textures, and in at least
// three, which do not all have the same value there. Such bytes are set for a texture that takes a new size, or a new
// texture; all others stay as they are.
namespace quillet {

// What a byte follows.
enum class SizeFact { kLog2Width, kLog2Height, kLevelCount };

// A value of unknown meaning: its name, the record that holds it and its
// offset there (-1 where the platform's record has no such value).
struct UnknownValue {
  std::string_view name;
  bool inFormatRecord = false;
  std::int32_t pcOffset = 0;
  std::int32_t xboxOffset = 0;
  std::int32_t CTpkTexture::*field = nullptr;
};

// Every value of unknown meaning of the texture header and the format record.
std::span<const UnknownValue> UnknownValues();

// A byte that the pack confirms to follow the size: which value, which of its
// four bytes (0 the lowest), what it follows (more than one fact where the
// pack's textures do not tell them apart, as in a pack of squares only), and
// in how many textures it does.
struct SizeByte {
  const UnknownValue* value = nullptr;
  std::int32_t byte = 0;
  std::vector<SizeFact> facts;
  std::int32_t textures = 0;
  // Its offset in its record on the pack's platform.
  std::int32_t OffsetIn(std::int32_t platform) const;
};

// The bytes the pack confirms, in the order of the records.
std::vector<SizeByte> FindSizeBytes(const CTpkFile& pack);

// What became of the size bytes of a texture that took a new size.
struct SizeBytesFollowed {
  std::vector<SizeByte> set;  // set to what the new size gives (possibly what they held)
  // Kept as they were: the texture's own byte did not follow the pack's rule
  // before, or the rule does not tell which fact the byte follows and the
  // facts differ at the new size.
  std::vector<SizeByte> kept;
};

// Sets the confirmed bytes of `texture`, which has its new size, from its
// size, each where `before` (the same texture at its old size, or the
// template a new texture copies its values from) followed it.
SizeBytesFollowed FollowSize(const std::vector<SizeByte>& bytes, const CTpkTexture& before,
                             CTpkTexture& texture);

}  // namespace quillet
