#include "commands/content_digest.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "commands/json_document.h"
#include "common/le_writer.h"

namespace quillet {

// The pixel data's length goes in first, so that bytes moved between pixels
// and palette change the digest.
std::string ContentDigest(const CTpkTexture& texture) {
  ByteArray converted;
  const ByteSpan pixels = texture.GetDataView(converted);
  const ByteSpan palette = texture.PaletteView();
  ByteArray length;
  LeWriter(length).PutU32(static_cast<std::uint32_t>(pixels.size()));

  XXH3_state_t state;
  XXH3_128bits_reset(&state);
  XXH3_128bits_update(&state, length.data(), length.size());
  XXH3_128bits_update(&state, pixels.data(), pixels.size());
  XXH3_128bits_update(&state, palette.data(), palette.size());
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&state));
  return HexBytesText(ByteSpan(canonical.digest, sizeof canonical.digest));
}

}  // namespace quillet
