/*
 * Gives the pixels of a texture in one of two ways: as a separate decoded copy, which leaves the
 * texture alone, or by decoding into the texture object passed in, which replaces its data. A
 * texture not held by its block is handed out as a pointer to that same object, so the result is
 * good only while the object lives. The look-up by index returns its failure message to the
 * caller, while the other methods tell the reporter and rely on a pack being open.
 */
#include <memory>
#include <optional>

#include "commands/session/session.h"
#include "commands/texts/messages.h"
#include "commands/textures/decoded_copy.h"
#include "pack/block_contents.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

// The parts of the texture's block: decoded and split, or its stored pixel
// data and palette. Nothing when the block cannot be decoded or split.
std::optional<BlockContents> TextureParts(const CTpkFile& file, const CTpkTexture& texture, bool& decoded) {
  decoded = file.HeldByBlock(texture);
  if (!decoded) return BlockContents{texture.GetData(true), texture.GetPalette(), {}};
  return DecodeTextureBlock(file, texture);
}

// A texture that holds its pixels is shown as it is: a pointer that owns
// nothing.
std::shared_ptr<const CTpkTexture> Itself(const CTpkTexture& texture) {
  // The aliasing constructor pairs an empty owner with the address: the pointer tests as non-null,
  // yet letting it go never deletes the texture.
  return std::shared_ptr<const CTpkTexture>(std::shared_ptr<const void>(), &texture);
}

}  // namespace

DecodedTexture Session::Decode(std::int32_t index) const {
  if (!currentFile_ || index < 0 || index >= currentFile_->TextureCount()) return {};
  const CTpkTexture& texture = currentFile_->GetTexture(index);
  if (texture.FmtFormatUnknown) return {nullptr, msg::kPreviewUnknownFormat};
  if (!currentFile_->HeldByBlock(texture)) return {Itself(texture), {}};
  std::optional<CTpkTexture> decoded = DecodedCopy(*currentFile_, texture);
  if (!decoded) return {nullptr, msg::kDecompressFailed};
  return {std::make_shared<const CTpkTexture>(std::move(*decoded)), {}};
}

std::shared_ptr<const CTpkTexture> Session::DecodeForReading(const CTpkTexture& texture, bool quietStatus) {
  if (!currentFile_->HeldByBlock(texture)) return Itself(texture);
  if (!quietStatus) reporter_.SetStatus(msg::kDecompressing);
  std::optional<CTpkTexture> decoded = DecodedCopy(*currentFile_, texture);
  if (!decoded) {
    reporter_.ShowMessage(msg::kDecompressFailed, Icon::Warning);
    if (!quietStatus) reporter_.SetStatus({});
    return nullptr;
  }
  if (texture.TexPaletteLength == 0 && texture.FmtFormat == codes::kFormatP8) {
    reporter_.ShowMessage(msg::kP8WithoutPalette, Icon::Warning);
  }
  if (!quietStatus) reporter_.SetStatus({});
  return std::make_shared<const CTpkTexture>(std::move(*decoded));
}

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
  // A texture whose header states no palette keeps what it has, whatever the block gave.
  if (texture.TexPaletteLength > 0) texture.SetPalette(std::move(parts->palette));
  texture.SetData(std::move(parts->pixels), true);
  // Set only when the pixels came out of the block. A texture that already held them gets its own
  // data back and keeps its flag, and the caller sees true either way.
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
