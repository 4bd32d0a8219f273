#include "pack/bundle_layout.h"

#include <algorithm>

#include "common/le_reader.h"
#include "pack/bundle_error.h"
#include "pack/codec_glue.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

bool AllZero(ByteSpan bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

ByteSpan Bytes(ByteSpan bytes, std::int64_t from, std::int64_t to) {
  return bytes.subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

// A zero chunk: identifier 0 and a payload of zero bytes only.
bool IsZeroChunk(ByteSpan bytes, const TopChunk& chunk) {
  return chunk.id == codes::kPaddingChunk &&
         AllZero(Bytes(bytes, chunk.offset + codes::kChunkHeaderLength, chunk.End()));
}

// Whether a pack's root chunk begins at `offset`, whole or not.
bool RootAt(ByteSpan bytes, std::int64_t offset) {
  LeReader in(bytes, static_cast<std::uint64_t>(offset));
  return in.Remaining() >= 4 && in.ReadU32() == codes::kRootChunk;
}

}  // namespace

// The one place that reads the top level's headers: both fields bounded by
// the bytes, the length taken as the signed value it is in the format.
std::optional<TopChunk> ReadTopChunk(ByteSpan bytes, std::int64_t offset) {
  if (offset < 0) return std::nullopt;
  LeReader in(bytes, static_cast<std::uint64_t>(offset));
  if (in.Remaining() < static_cast<std::uint64_t>(codes::kChunkHeaderLength)) return std::nullopt;
  const std::uint32_t id = in.ReadU32();
  const std::int32_t length = in.ReadI32();
  if (length < 0 || in.Remaining() < static_cast<std::uint64_t>(length)) return std::nullopt;
  return TopChunk{offset, id, codes::kChunkHeaderLength + length};
}

// After a pack's root chunk, zero chunks (its closing chunk) and bytes that
// are no chunk leave it a pack alone; the first chunk that holds anything
// else makes the file chunks.
FileShape ShapeOfFile(ByteSpan bytes) {
  if (KindOfBlock(bytes) != BlockKind::Unknown) return FileShape::kBlock;
  if (!RootAt(bytes, 0)) return FileShape::kChunks;
  // A root chunk that runs past the end is the pack loader's to judge.
  std::optional<TopChunk> chunk = ReadTopChunk(bytes, 0);
  while (chunk) {
    chunk = ReadTopChunk(bytes, chunk->End());
    if (chunk && !IsZeroChunk(bytes, *chunk)) return FileShape::kChunks;
  }
  return FileShape::kPack;
}

BundleLayout ReadBundleLayout(ByteSpan bytes) {
  BundleLayout layout;
  layout.size = static_cast<std::int64_t>(bytes.size());
  std::int64_t offset = 0;
  while (offset < layout.size) {
    const std::optional<TopChunk> chunk = ReadTopChunk(bytes, offset);
    if (!chunk) {
      // Fewer than 8 zero bytes close some chunk files.
      if (layout.size - offset < codes::kChunkHeaderLength && AllZero(Bytes(bytes, offset, layout.size)) &&
          !layout.chunks.empty()) {
        break;
      }
      if (RootAt(bytes, offset)) throw BundleError(BundleFailure::kPackCutShort, offset);
      if (layout.packs.empty()) throw BundleError(BundleFailure::kNotTextureFile, offset);
      throw BundleError(BundleFailure::kChunkCutShort, offset);
    }
    if (chunk->id == codes::kRootChunk) {
      layout.packs.push_back(PackPlace{layout.chunks.size(), chunk->offset, chunk->size, chunk->End()});
    } else if (!layout.packs.empty() && layout.packs.back().roomEnd == chunk->offset &&
               IsZeroChunk(bytes, *chunk)) {
      layout.packs.back().roomEnd = chunk->End();
    }
    layout.chunks.push_back(*chunk);
    offset = chunk->End();
  }
  if (layout.packs.empty()) {
    throw BundleError(layout.chunks.empty() ? BundleFailure::kNotTextureFile : BundleFailure::kNoPack);
  }
  return layout;
}

}  // namespace quillet
