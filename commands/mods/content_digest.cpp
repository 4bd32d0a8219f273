/*
 * Computes XXH3-128 digests, one over a texture's pixels and palette and one over a whole file.
 * Both end in DigestText, so their results have the same form and can be compared as strings.
 */
#include "commands/mods/content_digest.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "commands/folder/json_document.h"
#include "common/file_io.h"
#include "common/le_writer.h"
#include "common/platform/mapped_file.h"

namespace quillet {
namespace {

std::string DigestText(XXH128_hash_t hash) {
  // The canonical form is big-endian on every machine, so equal hashes give equal text everywhere.
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical, hash);
  return HexBytesText(ByteSpan(canonical.digest, sizeof canonical.digest));
}

}  // namespace

// The pixel data's length goes in first, so that bytes moved between pixels
// and palette change the digest.
std::string ContentDigest(const CTpkTexture& texture) {
  // Must outlive pixels, which may be a view into it.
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
  return DigestText(XXH3_128bits_digest(&state));
}

std::string FileDigest(const std::filesystem::path& path) {
  // A file that cannot be mapped is read into memory instead; the digest is the same either way.
  if (const auto mapped = MappedFile::Open(path)) {
    const ByteSpan bytes = mapped->Bytes();
    return DigestText(XXH3_128bits(bytes.data(), bytes.size()));
  }
  const ByteArray bytes = ReadFileBytes(path);
  return DigestText(XXH3_128bits(bytes.data(), bytes.size()));
}

}  // namespace quillet
