#include <optional>

#include "commands/session.h"
#include "common/messages.h"
#include "pack/codec_glue.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

// The bytes that hold the texture's pixels (and palette): its decoded block,
// without the affix data, or its stored pixel data. Nullopt when the block
// cannot be decoded.
std::optional<ByteArray> RawTextureBytes(const CTpkFile& file, const CTpkTexture& texture, bool& decoded) {
  decoded = file.CompressedData && !texture.DataIsDecompressed;
  if (!decoded) return texture.GetData(true);
  std::optional<ByteArray> raw = DecodeBlock(texture.CmpDataView());
  if (!raw) return std::nullopt;
  if (file.InnerMeta) {
    // The block's contents end with the texture's header copy.
    constexpr auto kAffixLength = static_cast<std::size_t>(codes::kAffixLength);
    if (raw->size() < kAffixLength) return std::nullopt;
    raw->resize(raw->size() - kAffixLength);
  }
  return raw;
}

}  // namespace

bool Session::EnsureDecompressed(CTpkTexture& texture) {
  bool decoded = false;
  std::optional<ByteArray> raw;
  try {
    raw = RawTextureBytes(*currentFile_, texture, decoded);
  } catch (const std::exception&) {
    raw.reset();  // the codec library cannot be reached, or memory ran out
  }

  // The pixel data run up to the palette, which must lie after them and
  // inside the decoded bytes.
  const std::int64_t paletteLength = texture.TexPaletteLength;
  const std::int64_t pixelLength = std::int64_t{texture.TexPaletteOffset} - texture.TexMemStart;
  const bool fits = raw && paletteLength >= 0 &&
                    (paletteLength == 0 ||
                     (pixelLength > 0 && static_cast<std::int64_t>(raw->size()) - pixelLength >= paletteLength));
  if (!fits) {
    reporter_.ShowMessage(msg::kDecompressFailed, Icon::Warning);
    return false;
  }

  if (paletteLength == 0) {
    if (texture.FmtFormat == codes::kFormatP8) reporter_.ShowMessage(msg::kP8WithoutPalette, Icon::Warning);
    texture.SetData(std::move(*raw), true);
  } else {
    const auto pixelEnd = raw->begin() + pixelLength;
    texture.SetPalette(ByteSpan(&*pixelEnd, static_cast<std::size_t>(paletteLength)));
    raw->erase(pixelEnd, raw->end());
    texture.SetData(std::move(*raw), true);
  }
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
