#include "pack/size_bytes.h"

#include <algorithm>
#include <array>
#include <optional>

#include "pack/pack_codes.h"
#include "pack/texture_resize.h"

namespace quillet {
namespace {

constexpr std::int32_t kNotInRecord = -1;
constexpr std::int32_t kBytesPerValue = 4;
constexpr std::int32_t kFewestConfirming = 3;
constexpr std::array<SizeFact, 3> kFacts = {SizeFact::kLog2Width, SizeFact::kLog2Height, SizeFact::kLevelCount};

// The offsets of the texture header record (the same on every platform) and
// of the format record, PC and Xbox.
constexpr UnknownValue kUnknownValues[] = {
    {"TexNull1", false, 0, 0, &CTpkTexture::TexNull1},
    {"TexNull2", false, 4, 4, &CTpkTexture::TexNull2},
    {"TexNull3", false, 8, 8, &CTpkTexture::TexNull3},
    {"TexF1", false, 40, 40, &CTpkTexture::TexF1},
    {"TexNull4", false, 44, 44, &CTpkTexture::TexNull4},
    {"TexF2", false, 72, 72, &CTpkTexture::TexF2},
    {"TexF3", false, 76, 76, &CTpkTexture::TexF3},
    {"TexF4", false, 80, 80, &CTpkTexture::TexF4},
    {"TexF5", false, 84, 84, &CTpkTexture::TexF5},
    {"TexF6", false, 88, 88, &CTpkTexture::TexF6},
    {"TexF7", false, 92, 92, &CTpkTexture::TexF7},
    {"TexF8", false, 96, 96, &CTpkTexture::TexF8},
    {"TexF9", false, 100, 100, &CTpkTexture::TexF9},
    {"FmtNull1", true, 0, kNotInRecord, &CTpkTexture::FmtNull1},
    {"FmtNull2", true, 4, kNotInRecord, &CTpkTexture::FmtNull2},
    {"FmtD1", true, 12, 4, &CTpkTexture::FmtD1},
    {"FmtD2", true, 16, 8, &CTpkTexture::FmtD2},
    {"FmtNull3", true, 24, kNotInRecord, &CTpkTexture::FmtNull3},
    {"FmtNull4", true, 28, kNotInRecord, &CTpkTexture::FmtNull4},
};

std::optional<std::int32_t> Log2(std::int32_t side) {
  if (side <= 0 || (side & (side - 1)) != 0) return std::nullopt;
  std::int32_t log = 0;
  while ((side >> log) > 1) ++log;
  return log;
}

// What the fact is for the texture; nothing where it has no such value (a
// side that is no power of two, data that do not hold the top level).
std::optional<std::int32_t> FactOf(const CTpkTexture& texture, SizeFact fact) {
  switch (fact) {
    case SizeFact::kLog2Width:
      return Log2(texture.TexWidth);
    case SizeFact::kLog2Height:
      return Log2(texture.TexHeight);
    case SizeFact::kLevelCount:
      if (const std::int32_t held = HeldLevels(texture); held > 0) return held;
      return std::nullopt;
  }
  return std::nullopt;
}

std::int32_t ByteOf(const CTpkTexture& texture, const UnknownValue& value, std::int32_t byte) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(texture.*value.field) >> (8 * byte)) & 0xFFu);
}

void SetByte(CTpkTexture& texture, const UnknownValue& value, std::int32_t byte, std::int32_t to) {
  const std::uint32_t mask = 0xFFu << (8 * byte);
  const std::uint32_t old = static_cast<std::uint32_t>(texture.*value.field);
  texture.*value.field =
      static_cast<std::int32_t>((old & ~mask) | ((static_cast<std::uint32_t>(to) & 0xFFu) << (8 * byte)));
}

// The one value the facts have for the texture; nothing where one has none
// or two differ.
std::optional<std::int32_t> CommonValue(const CTpkTexture& texture, const std::vector<SizeFact>& facts) {
  std::optional<std::int32_t> common;
  for (const SizeFact fact : facts) {
    const auto value = FactOf(texture, fact);
    if (!value || (common && *common != *value)) return std::nullopt;
    common = value;
  }
  return common;
}

// The textures in which a byte holds a fact. It confirms that it follows the
// fact where they are more than half of the pack's textures and at least 3,
// and it is not one value in all of them: a byte that holds 8 in every
// texture of a pack of 256 x 256 textures follows nothing that shows.
struct Holding {
  std::int32_t textures = 0;
  std::int32_t firstValue = 0;
  bool varies = false;
  void Add(std::int32_t value) {
    if (textures == 0) firstValue = value;
    varies = varies || value != firstValue;
    ++textures;
  }
  bool Confirms(std::int32_t packTextures) const {
    return 2 * static_cast<std::int64_t>(textures) > packTextures && textures >= kFewestConfirming && varies;
  }
};

}  // namespace

std::span<const UnknownValue> UnknownValues() { return kUnknownValues; }

std::int32_t SizeByte::OffsetIn(std::int32_t platform) const {
  const std::int32_t offset = platform == codes::kPlatformXbox ? value->xboxOffset : value->pcOffset;
  return offset + byte;
}

std::vector<SizeByte> FindSizeBytes(const CTpkFile& pack) {
  const std::int32_t count = pack.TextureCount();
  // Each texture's facts, worked out once.
  std::vector<std::array<std::optional<std::int32_t>, kFacts.size()>> facts(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    for (std::size_t f = 0; f < kFacts.size(); ++f) facts[i][f] = FactOf(pack.GetTexture(i), kFacts[f]);
  }
  const bool xbox = pack.FileInfo.Platform == codes::kPlatformXbox;
  std::vector<SizeByte> found;
  for (const UnknownValue& value : kUnknownValues) {
    if ((xbox ? value.xboxOffset : value.pcOffset) == kNotInRecord) continue;
    for (std::int32_t byte = 0; byte < kBytesPerValue; ++byte) {
      std::array<Holding, kFacts.size()> holding{};
      for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t held = ByteOf(pack.GetTexture(i), value, byte);
        for (std::size_t f = 0; f < kFacts.size(); ++f) {
          if (facts[i][f] == held) holding[f].Add(held);
        }
      }
      std::int32_t most = 0;
      for (const Holding& fact : holding) {
        if (fact.Confirms(count)) most = std::max(most, fact.textures);
      }
      if (most == 0) continue;
      SizeByte confirmed{&value, byte, {}, most};
      for (std::size_t f = 0; f < kFacts.size(); ++f) {
        if (holding[f].Confirms(count) && holding[f].textures == most) confirmed.facts.push_back(kFacts[f]);
      }
      found.push_back(std::move(confirmed));
    }
  }
  return found;
}

SizeBytesFollowed FollowSize(const std::vector<SizeByte>& bytes, const CTpkTexture& before,
                             CTpkTexture& texture) {
  SizeBytesFollowed followed;
  for (const SizeByte& size : bytes) {
    // The facts that the byte held for `before`: those it follows here.
    std::vector<SizeFact> facts;
    for (const SizeFact fact : size.facts) {
      if (FactOf(before, fact) == ByteOf(before, *size.value, size.byte)) facts.push_back(fact);
    }
    const std::optional<std::int32_t> value = facts.empty() ? std::nullopt : CommonValue(texture, facts);
    if (!value) {
      followed.kept.push_back(size);
      continue;
    }
    SetByte(texture, *size.value, size.byte, *value);
    followed.set.push_back(size);
  }
  return followed;
}

}  // namespace quillet
