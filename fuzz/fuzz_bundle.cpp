// Any bytes as a file that holds packs among other chunks, or is compressed
// whole: opened as the session opens a file, a texture of each pack edited
// (its hash changed, and the pack made smaller or larger by a texture), the
// whole file written again and opened again. Whatever opened must save or be
// refused with a message, and what saved must hold every kept chunk: the
// other chunks byte for byte and in order, the packs that were not written,
// each pack at the place the room rule gives, and the packs written with the
// textures the edits left. Files that are one pack alone are the other pack
// targets' matter.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fuzz/fuzz_limits.h"
#include "pack/bundle_error.h"
#include "pack/bundle_file.h"
#include "pack/bundle_save.h"
#include "pack/tpk_writer.h"

namespace {

using namespace quillet;

// Packs whose data areas announce nearly 2 GiB make sound but slow saves.
constexpr std::int64_t kLargestPack = std::int64_t{16} << 20;

bool Same(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// The edit of pack `k`: another hash for its first texture, and its last
// texture removed or its first one copied, as `choice` says.
void Edit(CTpkFile& pack, std::uint8_t choice) {
  CTpkTexture& first = pack.GetTexture(0);
  first.Hash ^= 0x5A5A5A5A;
  if ((choice & 1) != 0 && pack.TextureCount() > 1) {
    pack.TakeTexture(pack.TextureCount() - 1);
  } else if ((choice & 2) != 0) {
    auto copy = std::make_unique<CTpkTexture>(first);
    copy->Hash ^= 0x00FF00FF;
    pack.InsertTexture(pack.TextureCount(), std::move(copy));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteSpan input(data, size);
  if (KindOfBlock(input) != BlockKind::Unknown && fuzz::DeclaresLargeResult(input)) return 0;
  std::shared_ptr<const BundleFile> file;
  try {
    file = OpenTextureBytes(input).bundle;
  } catch (const BundleError&) {
    return 0;
  }
  if (!file) return 0;

  std::vector<std::shared_ptr<CTpkFile>> models(static_cast<std::size_t>(file->PackCount()));
  std::vector<PackRewrite> rewrites;
  for (std::int32_t k = 0; k < file->PackCount(); ++k) {
    try {
      models[static_cast<std::size_t>(k)] = file->LoadPack(k);
    } catch (const BundleError& error) {
      if (error.Failure() != BundleFailure::kPackDamaged &&
          error.Failure() != BundleFailure::kBlocksOutsidePack)
        std::abort();
      continue;
    }
    CTpkFile& pack = *models[static_cast<std::size_t>(k)];
    if (pack.TextureCount() == 0) continue;
    Edit(pack, static_cast<std::uint8_t>(size + static_cast<std::size_t>(k)));
    rewrites.push_back({k, &pack});
  }

  BundleSaved saved;
  try {
    saved = WriteBundleContents(*file, rewrites, kLargestPack);
  } catch (const WriteError& error) {
    if (error.Failure() == WriteFailure::kReadBackBroken) std::abort();
    return 0;
  } catch (const BundleError& error) {
    // The read-back of the kept bytes never fails: the writer keeps them.
    if (error.Failure() == BundleFailure::kReadBackDiffers) std::abort();
    return 0;
  } catch (const CodecRefused&) {
    return 0;
  }

  const ByteArray written = FileBytes(*saved.file);
  std::shared_ptr<const BundleFile> again;
  try {
    again = OpenTextureBytes(written).bundle;
  } catch (const BundleError&) {
    std::abort();
  }
  if (!again || again->PackCount() != file->PackCount()) std::abort();
  const ByteArray contents = again->CopyContents();
  if (again->Block() != saved.file->Block() || !Same(contents, saved.file->CopyContents())) std::abort();
  if (ChangedOtherChunks(file.get(), again.get()) != 0) std::abort();
  const auto before = static_cast<std::size_t>(file->Place(0).offset);
  if (!Same(ByteSpan(contents).first(before), ByteSpan(file->CopyContents()).first(before))) std::abort();
  std::int64_t shift = 0;
  std::size_t rewritten = 0;
  for (std::int32_t k = 0; k < file->PackCount(); ++k) {
    if (!file->PackAlone() && again->Place(k).offset != file->Place(k).offset + shift) std::abort();
    for (const BundleMove& move : saved.moves) {
      if (move.pack == k) shift += move.distance;
    }
    if (rewritten < rewrites.size() && rewrites[rewritten].pack == k) {
      ++rewritten;
      const std::shared_ptr<CTpkFile> reloaded = again->LoadPack(k);
      if (reloaded->TextureCount() != models[static_cast<std::size_t>(k)]->TextureCount()) std::abort();
      if (reloaded->GetTexture(0).Hash != models[static_cast<std::size_t>(k)]->GetTexture(0).Hash)
        std::abort();
    } else if (!Same(again->PackBytes(k), file->PackBytes(k))) {
      std::abort();
    }
  }
  return 0;
}
