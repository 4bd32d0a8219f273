// Any bytes as a pack, its textures decoded as the window's picture worker
// decodes them: from snapshots taken apart from the pack (a copy, and a
// share of a pack that never changes). Each shows what decoding the pack's
// own texture shows, and still does after the texture was changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "commands/compare/texture_snapshot.h"
#include "commands/texts/messages.h"
#include "commands/textures/decoded_copy.h"
#include "fuzz/save_reload_property.h"
#include "pack/format_names.h"
#include "pack/swizzle.h"
#include "pack/tpk_loader.h"

namespace {

// Blocks that announce far more than they hold are the loader's matter.
constexpr std::int64_t kLargestDecoded = std::int64_t{64} << 20;

struct Shown {
  quillet::ByteArray pixels;
  quillet::ByteArray palette;
  quillet::Text failure;
  bool operator==(const Shown&) const = default;
};

Shown ShownOf(const quillet::DecodedTexture& decoded) {
  if (!decoded.texture) return {{}, {}, decoded.failure};
  return {decoded.texture->GetData(true), decoded.texture->GetPalette(), decoded.failure};
}

// What decoding the pack's own texture shows.
Shown Expected(const quillet::CTpkFile& file, const quillet::CTpkTexture& texture) {
  if (texture.FmtFormatUnknown) return {{}, {}, quillet::msg::kPreviewUnknownFormat};
  if (!file.CompressedData || texture.DataIsDecompressed)
    return {texture.GetData(true), texture.GetPalette(), {}};
  const std::optional<quillet::CTpkTexture> decoded = quillet::DecodedCopy(file, texture);
  if (!decoded) return {{}, {}, quillet::msg::kDecompressFailed};
  return {decoded->GetData(true), decoded->GetPalette(), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillet::LoadResult loaded = quillet::LoadPackBytes(quillet::ByteSpan(data, size));
  if (!loaded || quillet::fuzz::save_reload_detail::AnnouncedDecodedBytes(*loaded.file) > kLargestDecoded)
    return 0;
  quillet::MarkUnknownFormats(*loaded.file);
  std::shared_ptr<quillet::CTpkFile> file = std::move(loaded.file);
  try {
    for (std::int32_t i = 0; i < file->TextureCount(); ++i) {
      quillet::CTpkTexture& texture = file->GetTexture(i);
      const Shown expected = Expected(*file, texture);
      const quillet::TextureSnapshot copy = quillet::TextureSnapshot::Copy(*file, i);
      if (ShownOf(copy.Decode()) != expected) std::abort();
      if (ShownOf(quillet::TextureSnapshot::Shared(file, i).Decode()) != expected) std::abort();
      // The texture changes; the copy does not.
      texture.SetCmpData(quillet::ByteArray{1, 2, 3});
      texture.SetPalette(quillet::ByteArray{});
      texture.DataIsDecompressed = !texture.DataIsDecompressed;
      if (ShownOf(copy.Decode()) != expected) std::abort();
    }
  } catch (const quillet::SwizzleError&) {
    // An Xbox P8 texture whose size has no level count: GetData refuses it
    // for the pack's own texture as for the copy.
  }
  return 0;
}
