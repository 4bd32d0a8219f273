#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "common/byte_array.h"
#include "pack/bundle_file.h"
#include "pack/pack_codes.h"
#include "pack/tpk_file.h"
#include "pack/tpk_writer.h"

// Saving a BundleFile with some of its packs written anew. Every byte outside
// the packs being written is kept: the bytes before a pack and its offset,
// and every other chunk, byte for byte and in order.
//
// A pack's room is its chunk and the zero chunks directly after it. A new pack
// that fills its room exactly, or leaves at least 8 bytes of it for one zero
// chunk that fills the rest, moves nothing else. One that does not fit moves
// everything after its room by the smallest multiple of 2048 bytes that makes
// room, and a zero chunk fills the gap: whatever alignment up to 2 KiB the
// following chunks had is kept.
namespace quillet {

// A pack of the file that the writer refuses, and why.
class PackWriteError : public WriteError {
 public:
  PackWriteError(const WriteError& error, std::int32_t pack) : WriteError(error), pack_(pack) {}
  std::int32_t Pack() const { return pack_; }

 private:
  std::int32_t pack_;
};

// A pack to write anew from its model.
struct PackRewrite {
  std::int32_t pack = 0;
  const CTpkFile* model = nullptr;
};

// A pack that outgrew its room: everything after it moved.
struct BundleMove {
  std::int32_t pack = 0;
  std::int64_t distance = 0;  // a multiple of 2048
  std::int64_t chunks = 0;    // the top-level chunks that moved
};

struct BundleSaved {
  std::shared_ptr<const BundleFile> file;  // the file as saved
  std::vector<BundleMove> moves;
};

// The file's new contents (before a whole-file block is made of them), the
// packs read back from them and the kept bytes compared with the old file's.
// Each pack is written as WritePackBytes writes it, at most `packSizeLimit`
// bytes. Throws BundleError, PackWriteError, CodecUnavailable, CodecRefused.
BundleSaved WriteBundleContents(const BundleFile& file, std::span<const PackRewrite> rewrites,
                                std::int64_t packSizeLimit = codes::kLargestPackFile);

// The bytes of `file` as a file holds them: its contents, or the block made
// of them (at `compression`) for a file compressed whole.
ByteArray FileBytes(const BundleFile& file, Compression compression = Compression::kDefault);

// Writes the file, reads it back (a whole-file block decoded first) and checks
// that it holds what WriteBundleContents made, and only then puts it in
// place of `path` in one step; on any failure the old file stays as it was.
// A file compressed whole is made a block at `compression`. Throws what
// WriteBundleContents throws, and FileError.
BundleSaved SaveBundleFile(const std::filesystem::path& path, const BundleFile& file,
                           std::span<const PackRewrite> rewrites,
                           Compression compression = Compression::kDefault);

}  // namespace quillet
