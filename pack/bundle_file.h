#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/byte_array.h"
#include "pack/bundle_layout.h"
#include "pack/codec_glue.h"
#include "pack/pack_summary.h"
#include "pack/tpk_file.h"
#include "pack/tpk_loader.h"

namespace quillet {

// A file that holds its texture packs otherwise than as one pack alone:
// top-level chunks with packs among them (a pack followed by more chunks
// too), or one codec block whose contents are a pack or such chunks. Its
// bytes (a block's decoded contents) are kept and never change; a pack is
// loaded from them when it is chosen, and a save makes a new BundleFile.
//
// The bytes are held in parts that follow one another: one for a file as it
// was read, and after a save the parts of the old file's bytes that it kept
// beside the packs written anew, so that a save copies nothing it keeps.
// Each top-level chunk lies within one part.
//
// Each pack's offsets (those of its compressed blocks too) count from the
// start of its own root chunk, so that a pack cut out of the file is a pack
// file of its own.
class BundleFile {
 public:
  struct Part {
    std::int64_t at = 0;  // in the file's contents
    ByteSpan bytes;
    std::shared_ptr<const ByteArray> owner;  // keeps `bytes`
    std::int64_t End() const { return at + static_cast<std::int64_t>(bytes.size()); }
  };

  // The file of `contents`: a chunk file's bytes, or the contents of a file
  // that is one block of kind `block`. Throws BundleError.
  static std::shared_ptr<const BundleFile> FromContents(ByteArray contents,
                                                        std::optional<BlockKind> block = std::nullopt);
  // A chunk file made of `parts`, which follow one another from 0, with the
  // top level `layout` they have.
  static std::shared_ptr<const BundleFile> FromParts(std::vector<Part> parts, BundleLayout layout);

  std::int64_t Size() const { return size_; }
  // The `size` bytes at `offset`, which lie within one part (a top-level
  // chunk, a pack). Throws std::out_of_range for bytes that do not.
  ByteSpan Bytes(std::int64_t offset, std::int64_t size) const;
  // The `size` bytes at `offset`, one span for each part they lie in, in order.
  void ForEachSpan(std::int64_t offset, std::int64_t size, const std::function<void(ByteSpan)>& use) const;
  // The parts that hold the `size` bytes at `offset`, cut to them.
  std::vector<Part> PartsOf(std::int64_t offset, std::int64_t size) const;
  // All of the contents in one array.
  ByteArray CopyContents() const;

  // The kind of block the file is; nothing for a chunk file.
  std::optional<BlockKind> Block() const { return block_; }
  // A file compressed whole whose contents are one pack alone: it is saved
  // as that pack is, without a room (and with its closing chunk).
  bool PackAlone() const { return packAlone_; }
  // The top level; empty for a pack alone.
  const BundleLayout& Layout() const { return layout_; }

  std::int32_t PackCount() const { return static_cast<std::int32_t>(places_.size()); }
  const PackPlace& Place(std::int32_t pack) const { return places_.at(static_cast<std::size_t>(pack)); }
  const PackSummary& Summary(std::int32_t pack) const {
    return summaries_.at(static_cast<std::size_t>(pack));
  }
  ByteSpan PackBytes(std::int32_t pack) const;

  // Pack `pack` loaded from the file's bytes. Throws BundleError: kPackDamaged
  // with the loader's failure, kBlocksOutsidePack for compressed blocks that
  // do not lie inside the pack.
  std::shared_ptr<CTpkFile> LoadPack(std::int32_t pack) const;

 private:
  BundleFile() = default;
  void ReadSummaries();

  std::vector<Part> parts_;
  std::int64_t size_ = 0;
  std::optional<BlockKind> block_;
  bool packAlone_ = false;
  BundleLayout layout_;
  std::vector<PackPlace> places_;
  std::vector<PackSummary> summaries_;
};

// How many of the chunks other than packs and zero chunks differ between two
// files, taken pairwise in file order (a chunk that only one file has counts
// too). A file that is one pack alone, or null, has none.
std::int64_t ChangedOtherChunks(const BundleFile* a, const BundleFile* b);

// A file opened: one pack alone, loaded as ever, or a BundleFile.
struct OpenedTextureFile {
  LoadResult pack;  // the pack, or why it failed; empty where `bundle` is set
  std::shared_ptr<const BundleFile> bundle;
};

// Opens the file at `path`, told by its content, never by its extension:
// the file's failures (not found, unreadable, too large) come as the pack's
// LoadFailure. Throws BundleError for a bundle that cannot be opened, and
// CodecUnavailable.
OpenedTextureFile OpenTextureFile(const std::filesystem::path& path);
// The same for a file's bytes in memory.
OpenedTextureFile OpenTextureBytes(ByteSpan bytes);

}  // namespace quillet
