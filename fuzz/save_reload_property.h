#pragma once

// The property that a save keeps a pack whole: whatever loads and saves loads
// again with the same texture list and the same texture data, and saving that
// again gives the same bytes. And a save after decoding every texture (as
// `save --decode-all` makes every block anew) is refused with a message or
// loads again with every texture decoding to the same pixels and palette.
// The fuzz targets and the regression test of the unit tests hold every input
// to it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "codec/huffman_format.h"
#include "codec/lz_format.h"
#include "common/byte_array.h"
#include "common/le_reader.h"
#include "pack/block_contents.h"
#include "pack/codec_glue.h"
#include "pack/format_names.h"
#include "pack/tpk_loader.h"
#include "pack/tpk_writer.h"

namespace quillet::fuzz {

struct SaveReloadOutcome {
  enum class Kind {
    kNotLoaded,  // the input was refused for `loadFailure`
    kRefused,    // the pack loaded and its save was refused with `refusal`
    kKept,       // saved, loaded again with the same textures, saved again alike
    kBroken,     // the property does not hold; `detail` says where
  };
  SaveReloadOutcome() = default;
  SaveReloadOutcome(Kind k, std::string d) : kind(k), detail(std::move(d)) {}

  Kind kind = Kind::kBroken;
  std::string detail;
  LoadFailure loadFailure = LoadFailure::kNone;
  std::optional<WriteError> refusal;
};

namespace save_reload_detail {

// What the texture list shows of a texture.
inline bool SameListFacts(const CTpkTexture& a, const CTpkTexture& b) {
  return a.TexName == b.TexName && a.Hash == b.Hash && a.TexWidth == b.TexWidth &&
         a.TexHeight == b.TexHeight &&
         FormatDisplayName(a.FmtFormat, a.FmtAlphaChannel) ==
             FormatDisplayName(b.FmtFormat, b.FmtAlphaChannel);
}

// The pixel data in both orders: an Xbox P8 texture of a plain pack holds the
// rows its file held, which its swizzled order may not carry whole.
inline bool SameData(const CTpkTexture& a, const CTpkTexture& b) {
  const auto same = [](ByteSpan x, ByteSpan y) { return std::equal(x.begin(), x.end(), y.begin(), y.end()); };
  return a.HoldsSameData(b) && same(a.PaletteView(), b.PaletteView()) &&
         same(a.CmpDataView(), b.CmpDataView());
}

// The first difference between the textures of two packs, or an empty text.
inline std::string TextureDifference(CTpkFile& first, CTpkFile& second) {
  if (first.TextureCount() != second.TextureCount()) {
    return "the reloaded pack has " + std::to_string(second.TextureCount()) + " textures instead of " +
           std::to_string(first.TextureCount());
  }
  for (std::int32_t i = 0; i < first.TextureCount(); ++i) {
    if (!SameListFacts(first.GetTexture(i), second.GetTexture(i))) {
      return "texture " + std::to_string(i) + " has another list row";
    }
    if (!SameData(first.GetTexture(i), second.GetTexture(i))) {
      return "texture " + std::to_string(i) + " has other data";
    }
  }
  return {};
}

// What the pack's blocks announce they decode to, in all: LZ and Huffman
// blocks name it in their header, a stored block holds it.
inline std::int64_t AnnouncedDecodedBytes(const CTpkFile& file) {
  std::int64_t total = 0;
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    const ByteSpan block = file.GetTexture(i).CmpDataView();
    const BlockKind kind = KindOfBlock(block);
    if ((kind == BlockKind::Lz || kind == BlockKind::Huffman) && block.size() >= codec::lz::kHeaderLength) {
      static_assert(codec::lz::kDecompressedSizeOffset == codec::huff::kDecompressedSizeOffset);
      total += LoadLe32(block.data() + codec::lz::kDecompressedSizeOffset);
    } else {
      total += static_cast<std::int64_t>(block.size());
    }
  }
  return total;
}

// Decodes every texture of a compressed pack and gives it a new block, as a
// save after decoding all does; false where a block does not decode or its
// pixels do not fit back (the command line then refuses with a message), and
// where the decoded textures outgrow `sizeLimit` (blocks that announce far
// more than they hold are the loader's matter, not this property's).
inline bool RenewAllBlocks(CTpkFile& file, std::int64_t sizeLimit) {
  std::int64_t decodedBytes = 0;
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    CTpkTexture& texture = file.GetTexture(i);
    std::optional<BlockContents> parts = DecodeTextureBlock(file, texture);
    if (!parts) return false;
    decodedBytes += static_cast<std::int64_t>(parts->pixels.size() + parts->palette.size());
    if (decodedBytes > sizeLimit) return false;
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
inline bool IsSoundRefusal(const WriteError& error) {
  return error.Failure() != WriteFailure::kReadBackBroken;
}

// The failure's codes, for the finding's report (the front ends word them).
inline std::string Describe(const WriteError& error) {
  std::string text = "write failure " + std::to_string(static_cast<int>(error.Failure()));
  if (error.Difference()) {
    text += ", read-back difference " + std::to_string(static_cast<int>(error.Difference()->what)) +
            " at texture " + std::to_string(error.Difference()->texture);
  }
  return text;
}

inline SaveReloadOutcome Refusal(SaveReloadOutcome::Kind kind, const WriteError& error) {
  SaveReloadOutcome outcome{kind, Describe(error)};
  outcome.refusal = error;
  return outcome;
}

}  // namespace save_reload_detail

// Loads `input`, saves it (no larger than `sizeLimit` bytes), loads the saved
// bytes and saves them again.
inline SaveReloadOutcome CheckSaveReload(ByteSpan input, std::int64_t sizeLimit) {
  using Kind = SaveReloadOutcome::Kind;
  namespace d = save_reload_detail;
  const LoadResult loaded = LoadPackBytes(input);
  if (!loaded) {
    if (loaded.failure == LoadFailure::kNone)
      return {Kind::kBroken, "the input was refused without a reason"};
    SaveReloadOutcome outcome{Kind::kNotLoaded, {}};
    outcome.loadFailure = loaded.failure;
    return outcome;
  }
  ByteArray saved;
  try {
    saved = WritePackBytes(*loaded.file, sizeLimit);
  } catch (const WriteError& error) {
    return d::Refusal(d::IsSoundRefusal(error) ? Kind::kRefused : Kind::kBroken, error);
  }
  const LoadResult again = LoadPackBytes(saved);
  if (!again) {
    return {Kind::kBroken,
            "the saved pack does not load: failure " + std::to_string(static_cast<int>(again.failure))};
  }
  if (std::string difference = d::TextureDifference(*loaded.file, *again.file); !difference.empty()) {
    return {Kind::kBroken, difference};
  }
  ByteArray savedAgain;
  try {
    savedAgain = WritePackBytes(*again.file, sizeLimit);
  } catch (const WriteError& error) {
    return {Kind::kBroken, "the reloaded pack cannot be saved again: " + d::Describe(error)};
  }
  if (savedAgain != saved) return {Kind::kBroken, "saving the reloaded pack gives other bytes"};
  // Packs whose blocks announce more than a save may hold are left out:
  // decoding them again and again is time this target spends better elsewhere.
  if (!again.file->CompressedData || d::AnnouncedDecodedBytes(*again.file) > sizeLimit ||
      !d::RenewAllBlocks(*again.file, sizeLimit)) {
    return {Kind::kKept, {}};
  }

  ByteArray decodedSave;
  try {
    decodedSave = WritePackBytes(*again.file, sizeLimit);
  } catch (const WriteError& error) {
    return d::Refusal(d::IsSoundRefusal(error) ? Kind::kKept : Kind::kBroken, error);
  }
  const LoadResult decodedAgain = LoadPackBytes(decodedSave);
  if (!decodedAgain) {
    return {Kind::kBroken, "the save of decoded textures does not load: failure " +
                               std::to_string(static_cast<int>(decodedAgain.failure))};
  }
  if (std::string difference = d::DecodedDifference(*again.file, *decodedAgain.file); !difference.empty()) {
    return {Kind::kBroken, difference};
  }
  return {Kind::kKept, {}};
}

}  // namespace quillet::fuzz
