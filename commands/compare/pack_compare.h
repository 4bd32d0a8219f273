#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pack/tpk_file.h"

namespace quillet {

// How one texture differs between two packs. Textures are matched by hash,
// as the games find them (several of one hash in the order they come).
struct TextureDifference {
  enum class Kind { kRemoved, kAdded, kMoved, kChanged };
  Kind kind = Kind::kChanged;
  std::string name;  // in the second pack, or the first for a removed one
  std::uint32_t hash = 0;
  std::int32_t indexA = -1;  // -1 for an added texture
  std::int32_t indexB = -1;  // -1 for a removed one
  // kChanged: the fields that differ, by their names ("TexName", "TexF3").
  std::vector<std::string> fields;
  bool pixelsDiffer = false;
  bool moved = false;  // a changed texture that also moved
  // The top level's PSNR over red, green, blue and alpha, where both decode
  // at one size and differ.
  std::optional<double> psnr;
};

struct PackComparison {
  // Removed textures in the first pack's order, then the others in the
  // second pack's order.
  std::vector<TextureDifference> textures;
  std::vector<std::string> packFields;  // the pack's own fields that differ
  // Textures whose blocks do not decode, by their indexes in the first and
  // the second pack: they are compared by their fields and blocks.
  std::vector<std::int32_t> undecodableA;
  std::vector<std::int32_t> undecodableB;
  bool Equal() const { return textures.empty() && packFields.empty(); }
};

// Compares two packs, decoding their textures' blocks beside them. Throws
// CodecUnavailable when a block needs the codec library and it cannot be
// reached.
PackComparison ComparePacks(const CTpkFile& a, const CTpkFile& b);

}  // namespace quillet
