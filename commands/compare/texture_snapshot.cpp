/*
 * Takes one texture out of a pack so that it can be decoded later without it. Copy and Shared both
 * fill texture_ and the two block flags, and Decode works from these alone. An index outside the
 * pack leaves texture_ null, which Decode answers with an empty result.
 */
#include "commands/compare/texture_snapshot.h"

#include <optional>
#include <string>
#include <utility>

#include "commands/texts/messages.h"
#include "commands/textures/decoded_copy.h"

namespace quillet {

TextureSnapshot TextureSnapshot::Copy(const CTpkFile& file, std::int32_t index) {
  TextureSnapshot snapshot;
  if (index < 0 || index >= file.TextureCount()) return snapshot;
  const CTpkTexture& texture = file.GetTexture(index);
  snapshot.heldByBlock_ = file.HeldByBlock(texture);
  snapshot.withHeaderCopy_ = file.BlocksCarryHeaderCopy();
  // The pixel data as the texture holds them (swizzled ones too, and the rows
  // an Xbox P8 texture was given), as the texture itself would be shown.
  CTpkTexture copy = texture.WithPixels({}, texture.GetPalette());
  if (!snapshot.heldByBlock_) copy.CopyDataFrom(texture);
  if (snapshot.heldByBlock_) {
    copy.SetCmpData(texture.CmpDataView());
    // The copy carries the block in place of pixels, so it must count as still compressed,
    // whatever the source texture's flag says.
    copy.DataIsDecompressed = false;
  }
  snapshot.ownBytes_ = copy.DataView().size() + copy.PaletteView().size() + copy.CmpDataView().size();
  snapshot.texture_ = std::make_shared<const CTpkTexture>(std::move(copy));
  return snapshot;
}

TextureSnapshot TextureSnapshot::Shared(std::shared_ptr<const CTpkFile> file, std::int32_t index) {
  TextureSnapshot snapshot;
  if (file == nullptr || index < 0 || index >= file->TextureCount()) return snapshot;
  const CTpkTexture& texture = file->GetTexture(index);
  snapshot.heldByBlock_ = file->HeldByBlock(texture);
  snapshot.withHeaderCopy_ = file->BlocksCarryHeaderCopy();
  // The aliasing constructor points at the texture but owns the whole pack, which therefore lives
  // at least as long as the snapshot.
  snapshot.texture_ = std::shared_ptr<const CTpkTexture>(std::move(file), &texture);
  return snapshot;
}

DecodedTexture TextureSnapshot::Decode() const {
  if (texture_ == nullptr) return {};
  if (texture_->FmtFormatUnknown) return {nullptr, msg::kPreviewUnknownFormat};
  // The result shares the snapshot's texture; no pixels are copied.
  if (!heldByBlock_) return {texture_, {}};
  std::optional<CTpkTexture> decoded = DecodedCopy(*texture_, withHeaderCopy_);
  if (!decoded) return {nullptr, msg::kDecompressFailed};
  return {std::make_shared<const CTpkTexture>(std::move(*decoded)), {}};
}

}  // namespace quillet
