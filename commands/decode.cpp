#include <optional>

#include "commands/session.h"
#include "common/messages.h"
#include "pack/block_contents.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

// The parts of the texture's block: decoded and split, or its stored pixel
// data and palette. Nothing when the block cannot be decoded or split.
std::optional<BlockContents> TextureParts(const CTpkFile& file, const CTpkTexture& texture, bool& decoded) {
  // False both for a pack without compressed data and for a texture already decoded; the caller
  // needs the difference to decide whether to set DataIsDecompressed.
  decoded = file.CompressedData && !texture.DataIsDecompressed;
  if (!decoded) return BlockContents{texture.GetData(true), texture.GetPalette(), {}};
  return DecodeTextureBlock(file, texture);
}

}  // namespace

// The parts are complete before the texture is changed, so a failed decode leaves it as it was.
bool Session::EnsureDecompressed(CTpkTexture& texture) {
  bool decoded = false;
  std::optional<BlockContents> parts;
  try {
    parts = TextureParts(*currentFile_, texture, decoded);
  } catch (const std::exception&) {
    parts.reset();  // the codec library cannot be reached, or memory ran out
  }
  if (!parts) {
    reporter_.ShowMessage(msg::kDecompressFailed, Icon::Warning);
    return false;
  }
  if (texture.TexPaletteLength == 0 && texture.FmtFormat == codes::kFormatP8) {
    reporter_.ShowMessage(msg::kP8WithoutPalette, Icon::Warning);
  }
  if (texture.TexPaletteLength > 0) texture.SetPalette(std::move(parts->palette));
  texture.SetData(std::move(parts->pixels), true);
  if (decoded) texture.DataIsDecompressed = true;
  return true;
}

bool Session::DecodingStep(CTpkTexture& texture) {
  if (texture.DataIsDecompressed) return true;
  reporter_.SetStatus(msg::kDecompressing);
  const bool ok = EnsureDecompressed(texture);
  reporter_.SetStatus({});
  return ok;
}

}  // namespace quillet
