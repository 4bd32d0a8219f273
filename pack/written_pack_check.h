#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/byte_array.h"
#include "pack/tpk_file.h"

namespace quillet {

// Reads back the structure of a newly written pack and compares it with the
// pack it was written from, before the new file is let out: the chunk tree,
// the pack info chunk, the hash list, the texture headers and format records
// and the compressed-info entries. Pixel data are not looked at and no block
// is decoded, so the check costs next to nothing beside writing the file.
//
// It holds the file to what the loader will find in it: a size equal to what
// the root chunk (and the closing chunk, where the pack has one) announces,
// the pack's platform, the same kind of pack (compressed or plain, with or
// without texture header chunk), the same number of textures with the same
// hashes, and for each texture the name, width, height, data and palette
// lengths and format code that its records hold, or the block length that its
// compressed-info entry holds and a block that lies inside the data chunk.
// Packs that carry their headers inside their blocks keep them there: the
// blocks are the pack's own bytes, copied whole, and are not decoded here.
//
// The difference found first.
struct WrittenPackDifference {
  enum class Kind {
    // The file is cut short, runs on, or cannot be read: the writer's own
    // framing went wrong, whatever the pack held.
    kFraming,
    // The file reads, with other textures: the pack held records that the
    // writer does not keep (in a container it does not know, say).
    kContents,
  };
  Kind kind = Kind::kContents;
  std::string text;  // for messages
};

// The difference found first, or nothing when the file would open again with
// the same textures.
std::optional<WrittenPackDifference> FindWrittenPackDifference(ByteSpan written, const CTpkFile& model);

// The same for the file at `path` (mapped, or read whole where it cannot be
// mapped). A file that cannot be read back counts as cut short.
std::optional<WrittenPackDifference> FindWrittenFileDifference(const std::filesystem::path& path,
                                                               const CTpkFile& model);

}  // namespace quillet
