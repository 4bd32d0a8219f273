#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/byte_array.h"
#include "pack/load_error.h"
#include "pack/tpk_file.h"

namespace quillet {

// What reading a pack gives: the new CTpkFile, or why there is none (the
// loader shows nothing itself).
struct LoadResult {
  std::shared_ptr<CTpkFile> file;  // null after a failure
  LoadFailure failure = LoadFailure::kNone;
  std::int64_t failureValue = 0;  // the platform code of kUnsupportedPlatform

  explicit operator bool() const { return file != nullptr; }
};

// Reads a pack file into a new CTpkFile: walks the chunk tree, records every
// chunk and hands the chunks it knows to their readers.
//
// The whole file is parsed from memory (a mapped view of it, or its bytes
// read whole where it cannot be mapped). Damaged files are refused, never
// followed outside the file: a chunk with a negative length, a leaf chunk that
// runs past the end of the file, containers nested more than kMaxChunkNesting
// deep, copies larger than the file, a pack that would take far more memory
// than its file's size, and anything that goes wrong inside the texture data
// chunk.
LoadResult LoadPackFile(const std::filesystem::path& filename);
// The same for a pack's bytes in memory (the file's contents).
LoadResult LoadPackBytes(ByteSpan bytes);

// Runs `use` on the bytes of the file at `path`: a mapped view of it, or its
// bytes read whole where it cannot be mapped. Returns why there are none (not
// found, unreadable, too large, no memory), kNone once `use` has run.
LoadFailure WithPackFileBytes(const std::filesystem::path& path, const std::function<void(ByteSpan)>& use);

}  // namespace quillet
