#pragma once

// The property that a save keeps a pack whole: whatever loads and saves loads
// again with the same texture list and the same texture data, and saving that
// again gives the same bytes. And a save after decoding every texture (as
// `save --decode-all` makes every block anew) is refused with a message or
// loads again with every texture decoding to the same pixels and palette.
// The fuzz targets and the regression test of the unit tests hold every input
// to it.
#include <cstdint>
#include <string>

#include "common/byte_array.h"
#include "pack/block_contents.h"
#include "pack/texture_list_text.h"
#include "pack/tpk_loader.h"
#include "pack/tpk_writer.h"

namespace quillet::fuzz {

struct SaveReloadOutcome {
  enum class Kind {
    kNotLoaded,  // the input was refused with a message
    kRefused,    // the pack loaded and its save was refused with a message
    kKept,       // saved, loaded again with the same textures, saved again alike
    kBroken,     // the property does not hold; `detail` says where
  };
  Kind kind = Kind::kBroken;
  std::string detail;
};

namespace save_reload_detail {

inline bool SameRow(const TextureListRow& a, const TextureListRow& b) {
  return a.name == b.name && a.hash == b.hash && a.width == b.width && a.height == b.height &&
         a.format == b.format;
}

inline bool SameData(const CTpkTexture& a, const CTpkTexture& b) {
  const auto same = [](ByteSpan x, ByteSpan y) { return std::equal(x.begin(), x.end(), y.begin(), y.end()); };
  return same(a.DataView(), b.DataView()) && same(a.PaletteView(), b.PaletteView()) &&
         same(a.CmpDataView(), b.CmpDataView());
}

// The first difference between the textures of two packs, or an empty text.
inline std::string TextureDifference(CTpkFile& first, CTpkFile& second) {
  const std::vector<TextureListRow> before = FillTextureList(first);
  const std::vector<TextureListRow> after = FillTextureList(second);
  if (before.size() != after.size()) {
    return "the reloaded pack has " + std::to_string(after.size()) + " textures instead of " +
           std::to_string(before.size());
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    if (!SameRow(before[i], after[i])) return "texture " + std::to_string(i) + " has another list row";
    if (!SameData(first.GetTexture(index), second.GetTexture(index))) {
      return "texture " + std::to_string(i) + " has other data";
    }
  }
  return {};
}

// Decodes every texture of a compressed pack and gives it a new block, as a
// save after decoding all does; false where a block does not decode or its
// pixels do not fit back (the command line then refuses with a message).
inline bool RenewAllBlocks(CTpkFile& file) {
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    CTpkTexture& texture = file.GetTexture(i);
    std::optional<BlockContents> parts = DecodeTextureBlock(file, texture);
    if (!parts) return false;
    if (texture.TexPaletteLength > 0) texture.SetPalette(std::move(parts->palette));
    texture.SetData(std::move(parts->pixels), true);
    texture.DataIsDecompressed = true;
    std::optional<ByteArray> block = MakeTextureBlock(file, texture);
    if (!block) return false;
    texture.SetCmpData(std::move(*block));
  }
  return true;
}

// The first texture of `saved` whose block does not decode to the pixels and
// palette that `decoded` holds, or an empty text.
inline std::string DecodedDifference(const CTpkFile& decoded, const CTpkFile& saved) {
  for (std::int32_t i = 0; i < decoded.TextureCount(); ++i) {
    const std::optional<BlockContents> parts = DecodeTextureBlock(saved, saved.GetTexture(i));
    if (!parts) return "texture " + std::to_string(i) + " does not decode after a save of decoded textures";
    if (!SameBlockContents(*parts, decoded.GetTexture(i), decoded.BlocksCarryHeaderCopy())) {
      return "texture " + std::to_string(i) + " decodes to other pixels after a save of decoded textures";
    }
  }
  return {};
}

// A refusal that the writer's read-back made because its own framing went
// wrong is a fault, not a refusal of the pack.
inline bool IsSoundRefusal(const WriteError& error) { return error.Failure() != WriteFailure::kReadBackBroken; }

}  // namespace save_reload_detail

// Loads `input`, saves it (no larger than `sizeLimit` bytes), loads the saved
// bytes and saves them again.
inline SaveReloadOutcome CheckSaveReload(ByteSpan input, std::int64_t sizeLimit) {
  using Kind = SaveReloadOutcome::Kind;
  namespace d = save_reload_detail;
  const LoadResult loaded = LoadPackBytes(input);
  if (!loaded) {
    if (loaded.failureText.empty()) return {Kind::kBroken, "the input was refused without a message"};
    return {Kind::kNotLoaded, loaded.failureText};
  }
  ByteArray saved;
  try {
    saved = WritePackBytes(*loaded.file, sizeLimit);
  } catch (const WriteError& error) {
    return {d::IsSoundRefusal(error) ? Kind::kRefused : Kind::kBroken, error.what()};
  }
  const LoadResult again = LoadPackBytes(saved);
  if (!again) return {Kind::kBroken, "the saved pack does not load: " + again.failureText};
  if (std::string difference = d::TextureDifference(*loaded.file, *again.file); !difference.empty()) {
    return {Kind::kBroken, difference};
  }
  ByteArray savedAgain;
  try {
    savedAgain = WritePackBytes(*again.file, sizeLimit);
  } catch (const WriteError& error) {
    return {Kind::kBroken, std::string("the reloaded pack cannot be saved again: ") + error.what()};
  }
  if (savedAgain != saved) return {Kind::kBroken, "saving the reloaded pack gives other bytes"};
  if (!again.file->CompressedData || !d::RenewAllBlocks(*again.file)) return {Kind::kKept, {}};

  ByteArray decodedSave;
  try {
    decodedSave = WritePackBytes(*again.file, sizeLimit);
  } catch (const WriteError& error) {
    return {d::IsSoundRefusal(error) ? Kind::kKept : Kind::kBroken, error.what()};
  }
  const LoadResult decodedAgain = LoadPackBytes(decodedSave);
  if (!decodedAgain) return {Kind::kBroken, "the save of decoded textures does not load: " + decodedAgain.failureText};
  if (std::string difference = d::DecodedDifference(*again.file, *decodedAgain.file); !difference.empty()) {
    return {Kind::kBroken, difference};
  }
  return {Kind::kKept, {}};
}

}  // namespace quillet::fuzz
