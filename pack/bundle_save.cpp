#include "pack/bundle_save.h"

#include <algorithm>
#include <map>

#include "common/file_io.h"
#include "common/le_reader.h"
#include "common/le_writer.h"
#include "pack/bundle_error.h"
#include "pack/pack_codes.h"
#include "pack/tpk_writer.h"
#include "pack/whole_file_block.h"

namespace quillet {
namespace {

// Everything after a pack that outgrew its room moves by a multiple of this.
constexpr std::int64_t kMoveStep = 2048;

// How far everything after a room of `room` bytes moves for a pack of `size`
// bytes: 0 where the pack fills the room exactly or leaves at least a zero
// chunk's header of it.
std::int64_t DistanceToMove(std::int64_t room, std::int64_t size) {
  const auto fits = [size](std::int64_t space) {
    return space == size || space - size >= codes::kChunkHeaderLength;
  };
  if (fits(room)) return 0;
  std::int64_t distance = std::max(kMoveStep, (size - room + kMoveStep - 1) / kMoveStep * kMoveStep);
  while (!fits(room + distance)) distance += kMoveStep;
  return distance;
}

using Buffer = std::shared_ptr<const ByteArray>;

// A run of the new contents: bytes kept from the old contents, a pack
// written anew, or a zero chunk that fills the rest of a room.
struct Piece {
  enum class Kind { kKept, kPack, kFiller };
  Kind kind = Kind::kKept;
  std::int64_t at = 0;  // in the new contents
  std::int64_t size = 0;
  std::int64_t from = 0;  // kKept: in the old contents
  Buffer bytes;           // kPack and kFiller
};

struct Plan {
  std::vector<Piece> pieces;
  std::vector<BundleMove> moves;
  BundleLayout layout;  // of the new contents
};

Buffer FillerChunk(std::int64_t size) {
  ByteArray chunk(static_cast<std::size_t>(size), 0);
  StoreLe32(chunk.data(), codes::kPaddingChunk);
  StoreLe32(chunk.data() + 4, static_cast<std::uint32_t>(size - codes::kChunkHeaderLength));
  return std::make_shared<const ByteArray>(std::move(chunk));
}

std::int64_t ChunksFrom(const BundleLayout& layout, std::int64_t offset) {
  return std::count_if(layout.chunks.begin(), layout.chunks.end(),
                       [offset](const TopChunk& chunk) { return chunk.offset >= offset; });
}

// The pieces of the new contents and their top level: the chunks of the old
// one moved on by what the rooms before them grew, each rewritten room a
// pack and the zero chunk that fills the rest of it.
Plan MakePlan(const BundleFile& file, const std::map<std::int32_t, Buffer>& packs) {
  const BundleLayout& old = file.Layout();
  Plan plan;
  std::int64_t kept = 0;   // the old contents are taken up to here
  std::int64_t shift = 0;  // how far what follows has moved
  std::size_t chunk = 0;   // the next old chunk to place
  const auto keep = [&](std::int64_t end) {
    if (end > kept) plan.pieces.push_back({Piece::Kind::kKept, kept + shift, end - kept, kept, nullptr});
    for (; chunk < old.chunks.size() && old.chunks[chunk].offset < end; ++chunk) {
      TopChunk moved = old.chunks[chunk];
      moved.offset += shift;
      plan.layout.chunks.push_back(moved);
    }
    kept = end;
  };
  for (const auto& [index, bytes] : packs) {
    const PackPlace& place = file.Place(index);
    keep(place.offset);
    const auto size = static_cast<std::int64_t>(bytes->size());
    const std::int64_t at = place.offset + shift;
    plan.pieces.push_back({Piece::Kind::kPack, at, size, 0, bytes});
    plan.layout.chunks.push_back({at, codes::kRootChunk, size});
    const std::int64_t room = place.roomEnd - place.offset;
    const std::int64_t distance = DistanceToMove(room, size);
    if (room + distance > size) {
      const Buffer filler = FillerChunk(room + distance - size);
      plan.pieces.push_back({Piece::Kind::kFiller, at + size, room + distance - size, 0, filler});
      plan.layout.chunks.push_back({at + size, codes::kPaddingChunk, room + distance - size});
    }
    if (distance > 0) plan.moves.push_back({index, distance, ChunksFrom(old, place.roomEnd)});
    shift += distance;
    kept = place.roomEnd;
    while (chunk < old.chunks.size() && old.chunks[chunk].offset < place.roomEnd) ++chunk;
  }
  keep(file.Size());
  plan.layout.size = file.Size() + shift;
  if (plan.layout.size > codes::kLargestPackFile) throw BundleError(BundleFailure::kTooLarge);
  // Every pack where its chunk went; a room is its pack and the zero chunks
  // after it, as before.
  for (std::size_t i = 0; i < plan.layout.chunks.size(); ++i) {
    const TopChunk& top = plan.layout.chunks[i];
    if (top.id == codes::kRootChunk) plan.layout.packs.push_back({i, top.offset, top.size, 0});
  }
  for (std::size_t k = 0; k < plan.layout.packs.size(); ++k) {
    PackPlace& place = plan.layout.packs[k];
    const PackPlace& before = file.Place(static_cast<std::int32_t>(k));
    const std::int64_t moved = place.offset - before.offset;
    const auto written = packs.find(static_cast<std::int32_t>(k));
    place.roomEnd = written == packs.end()
                        ? before.roomEnd + moved
                        : before.roomEnd + moved + DistanceToMove(before.roomEnd - before.offset, place.size);
  }
  return plan;
}

// The new contents in one array: a file compressed whole is encoded from it.
ByteArray Assemble(const BundleFile& file, const Plan& plan) {
  ByteArray out;
  out.reserve(static_cast<std::size_t>(plan.layout.size));
  for (const Piece& piece : plan.pieces) {
    if (piece.kind == Piece::Kind::kKept) {
      file.ForEachSpan(piece.from, piece.size,
                       [&out](ByteSpan span) { out.insert(out.end(), span.begin(), span.end()); });
    } else {
      out.insert(out.end(), piece.bytes->begin(), piece.bytes->end());
    }
  }
  return out;
}

// The new contents as parts: the old file's own bytes where they are kept,
// the new packs' and fillers' elsewhere.
std::shared_ptr<const BundleFile> FromPieces(const BundleFile& file, const Plan& plan) {
  std::vector<BundleFile::Part> parts;
  for (const Piece& piece : plan.pieces) {
    if (piece.kind != Piece::Kind::kKept) {
      parts.push_back({piece.at, *piece.bytes, piece.bytes});
      continue;
    }
    for (BundleFile::Part part : file.PartsOf(piece.from, piece.size)) {
      part.at += piece.at - piece.from;
      parts.push_back(std::move(part));
    }
  }
  return BundleFile::FromParts(std::move(parts), plan.layout);
}

bool Same(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

bool SameChunks(const BundleLayout& a, const BundleLayout& b) {
  const auto sameChunk = [](const TopChunk& x, const TopChunk& y) {
    return x.offset == y.offset && x.id == y.id && x.size == y.size;
  };
  const auto samePlace = [](const PackPlace& x, const PackPlace& y) {
    return x.chunk == y.chunk && x.offset == y.offset && x.size == y.size && x.roomEnd == y.roomEnd;
  };
  return a.size == b.size &&
         std::equal(a.chunks.begin(), a.chunks.end(), b.chunks.begin(), b.chunks.end(), sameChunk) &&
         std::equal(a.packs.begin(), a.packs.end(), b.packs.begin(), b.packs.end(), samePlace);
}

// The new contents read back against the old: every kept run where the rule
// puts it, each filler a zero chunk, each pack what was written for it, and
// the top level as planned, its packs at the places the rule gives.
void CheckContents(ByteSpan contents, const BundleFile& old, const Plan& plan) {
  if (static_cast<std::int64_t>(contents.size()) != plan.layout.size)
    throw BundleError(BundleFailure::kReadBackDiffers);
  for (const Piece& piece : plan.pieces) {
    const ByteSpan found =
        contents.subspan(static_cast<std::size_t>(piece.at), static_cast<std::size_t>(piece.size));
    bool same = true;
    if (piece.kind == Piece::Kind::kKept) {
      std::size_t at = 0;
      old.ForEachSpan(piece.from, piece.size, [&](ByteSpan span) {
        same = same && Same(found.subspan(at, span.size()), span);
        at += span.size();
      });
    } else {
      same = Same(found, *piece.bytes);
    }
    if (!same) throw BundleError(BundleFailure::kReadBackDiffers, piece.at);
  }
  BundleLayout found;
  try {
    found = ReadBundleLayout(contents);
  } catch (const BundleError&) {
    throw BundleError(BundleFailure::kReadBackDiffers);
  }
  if (!SameChunks(found, plan.layout)) throw BundleError(BundleFailure::kReadBackDiffers);
}

// The new contents of a save: the plan that places the packs written anew,
// and the file it makes.
struct Made {
  Plan plan;
  std::map<std::int32_t, Buffer> packs;
  BundleSaved saved;
};

Made Make(const BundleFile& file, std::span<const PackRewrite> rewrites, std::int64_t packSizeLimit) {
  Made made;
  for (const PackRewrite& rewrite : rewrites) {
    try {
      made.packs[rewrite.pack] =
          std::make_shared<const ByteArray>(WritePackBytes(*rewrite.model, packSizeLimit));
    } catch (const WriteError& error) {
      throw PackWriteError(error, rewrite.pack);
    }
  }
  const std::optional<BlockKind> block =
      file.Block() ? std::optional(SavedBlockKind(*file.Block())) : std::nullopt;
  if (file.PackAlone()) {
    made.saved.file = BundleFile::FromContents(
        made.packs.empty() ? file.CopyContents() : *made.packs.begin()->second, block);
    return made;
  }
  made.plan = MakePlan(file, made.packs);
  made.saved.moves = made.plan.moves;
  // A block is made of the contents in one array; a chunk file keeps what it
  // keeps where it is.
  made.saved.file =
      block ? BundleFile::FromContents(Assemble(file, made.plan), block) : FromPieces(file, made.plan);
  return made;
}

// What a file holds, read back (a whole file's block decoded), against what
// the save made of the old file.
void CheckReadBack(ByteSpan contents, const BundleFile& old, const Made& made) {
  if (!old.PackAlone()) return CheckContents(contents, old, made.plan);
  if (!Same(contents, made.saved.file->CopyContents())) throw BundleError(BundleFailure::kReadBackDiffers);
}

}  // namespace

BundleSaved WriteBundleContents(const BundleFile& file, std::span<const PackRewrite> rewrites,
                                std::int64_t packSizeLimit) {
  const Made made = Make(file, rewrites, packSizeLimit);
  CheckReadBack(made.saved.file->CopyContents(), file, made);
  return made.saved;
}

ByteArray FileBytes(const BundleFile& file, Compression compression) {
  if (!file.Block()) return file.CopyContents();
  return EncodeWholeFile(file.CopyContents(), *file.Block(), compression);
}

// The file is checked once, as read back: against the old file's bytes and
// the packs written, not against the new contents in memory.
BundleSaved SaveBundleFile(const std::filesystem::path& path, const BundleFile& file,
                           std::span<const PackRewrite> rewrites, Compression compression) {
  const Made made = Make(file, rewrites, codes::kLargestPackFile);
  const BundleFile& saved = *made.saved.file;
  OutputFile output(path);
  if (saved.Block()) {
    output.WriteAt(0, EncodeWholeFile(saved.Bytes(0, saved.Size()), *saved.Block(), compression));
  } else {
    std::uint64_t at = 0;
    saved.ForEachSpan(0, saved.Size(), [&](ByteSpan span) {
      output.WriteAt(at, span);
      at += span.size();
    });
  }
  output.Commit(Durability::kSynced, [&](ByteSpan written) {
    if (saved.Block()) return CheckReadBack(DecodeWholeFile(written), file, made);
    CheckReadBack(written, file, made);
  });
  return made.saved;
}

}  // namespace quillet
