#include "pack/bundle_save.h"

#include <algorithm>
#include <cstring>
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

// A run of the new contents: bytes kept from the old contents, a pack
// written anew, or a zero chunk that fills the rest of a room.
struct Piece {
  enum class Kind { kKept, kPack, kFiller };
  Kind kind = Kind::kKept;
  std::int64_t at = 0;    // in the new contents
  std::int64_t size = 0;
  std::int64_t from = 0;  // kKept: in the old contents
  ByteSpan pack;          // kPack
};

struct Plan {
  std::vector<Piece> pieces;
  std::vector<BundleMove> moves;
  std::int64_t size = 0;
};

std::int64_t ChunksFrom(const BundleLayout& layout, std::int64_t offset) {
  return std::count_if(layout.chunks.begin(), layout.chunks.end(),
                       [offset](const TopChunk& chunk) { return chunk.offset >= offset; });
}

Plan MakePlan(const BundleFile& file, const std::map<std::int32_t, ByteArray>& packs) {
  Plan plan;
  std::int64_t kept = 0;   // the old contents are taken up to here
  std::int64_t shift = 0;  // how far what follows has moved
  const auto keep = [&](std::int64_t end) {
    if (end > kept) plan.pieces.push_back({Piece::Kind::kKept, kept + shift, end - kept, kept, {}});
    kept = end;
  };
  for (const auto& [index, bytes] : packs) {
    const PackPlace& place = file.Place(index);
    keep(place.offset);
    const auto size = static_cast<std::int64_t>(bytes.size());
    plan.pieces.push_back({Piece::Kind::kPack, place.offset + shift, size, 0, bytes});
    const std::int64_t room = place.roomEnd - place.offset;
    const std::int64_t distance = DistanceToMove(room, size);
    if (room + distance > size) {
      plan.pieces.push_back({Piece::Kind::kFiller, place.offset + shift + size, room + distance - size, 0, {}});
    }
    if (distance > 0) plan.moves.push_back({index, distance, ChunksFrom(file.Layout(), place.roomEnd)});
    shift += distance;
    kept = place.roomEnd;
  }
  keep(static_cast<std::int64_t>(file.Contents().size()));
  plan.size = static_cast<std::int64_t>(file.Contents().size()) + shift;
  return plan;
}

ByteArray Assemble(const BundleFile& file, const Plan& plan) {
  if (plan.size > codes::kLargestPackFile) throw BundleError(BundleFailure::kTooLarge);
  ByteArray out(static_cast<std::size_t>(plan.size));
  for (const Piece& piece : plan.pieces) {
    std::uint8_t* at = out.data() + piece.at;
    switch (piece.kind) {
      case Piece::Kind::kKept:
        std::memcpy(at, file.Contents().data() + piece.from, static_cast<std::size_t>(piece.size));
        break;
      case Piece::Kind::kPack:
        std::memcpy(at, piece.pack.data(), piece.pack.size());
        break;
      case Piece::Kind::kFiller:  // the rest are the zeros the array holds
        StoreLe32(at, codes::kPaddingChunk);
        StoreLe32(at + 4, static_cast<std::uint32_t>(piece.size - codes::kChunkHeaderLength));
        break;
    }
  }
  return out;
}

bool Same(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// The new contents read back against the old: every kept run where the rule
// puts it, each filler a zero chunk, each pack what was written for it, and
// the top level whole, with its packs at the places planned.
void CheckContents(ByteSpan contents, const BundleFile& old, const BundleFile& saved, const Plan& plan) {
  if (static_cast<std::int64_t>(contents.size()) != plan.size) throw BundleError(BundleFailure::kReadBackDiffers);
  for (const Piece& piece : plan.pieces) {
    const ByteSpan found = contents.subspan(static_cast<std::size_t>(piece.at), static_cast<std::size_t>(piece.size));
    const bool same = [&] {
      switch (piece.kind) {
        case Piece::Kind::kKept:
          return Same(found, old.Contents().subspan(static_cast<std::size_t>(piece.from), found.size()));
        case Piece::Kind::kPack:
          return Same(found, piece.pack);
        case Piece::Kind::kFiller:
          return found.size() >= 8 && LoadLe32(found.data()) == codes::kPaddingChunk &&
                 LoadLe32(found.data() + 4) == found.size() - 8 &&
                 std::all_of(found.begin() + 8, found.end(), [](std::uint8_t b) { return b == 0; });
      }
      return false;
    }();
    if (!same) throw BundleError(BundleFailure::kReadBackDiffers, piece.at);
  }
  if (saved.PackCount() != old.PackCount()) throw BundleError(BundleFailure::kReadBackDiffers);
  for (std::int32_t k = 0; k < old.PackCount(); ++k) {
    std::int64_t expected = old.Place(k).offset;
    for (const BundleMove& move : plan.moves) {
      if (move.pack < k) expected += move.distance;
    }
    if (saved.Place(k).offset != expected) throw BundleError(BundleFailure::kReadBackDiffers, expected);
  }
}

}  // namespace

BundleSaved WriteBundleContents(const BundleFile& file, std::span<const PackRewrite> rewrites,
                                std::int64_t packSizeLimit) {
  std::map<std::int32_t, ByteArray> packs;
  for (const PackRewrite& rewrite : rewrites) packs[rewrite.pack] = WritePackBytes(*rewrite.model, packSizeLimit);
  BundleSaved saved;
  ByteArray contents;
  Plan plan;
  if (file.PackAlone()) {
    contents = packs.empty() ? ByteArray(file.Contents().begin(), file.Contents().end())
                             : std::move(packs.begin()->second);
  } else {
    plan = MakePlan(file, packs);
    contents = Assemble(file, plan);
  }
  const std::optional<BlockKind> block = file.Block() ? std::optional(SavedBlockKind(*file.Block())) : std::nullopt;
  saved.file = BundleFile::FromContents(std::move(contents), block);
  if (!file.PackAlone()) CheckContents(saved.file->Contents(), file, *saved.file, plan);
  saved.moves = std::move(plan.moves);
  return saved;
}

ByteArray FileBytes(const BundleFile& file) {
  if (!file.Block()) return ByteArray(file.Contents().begin(), file.Contents().end());
  return EncodeWholeFile(file.Contents(), *file.Block());
}

BundleSaved SaveBundleFile(const std::filesystem::path& path, const BundleFile& file,
                           std::span<const PackRewrite> rewrites) {
  BundleSaved saved = WriteBundleContents(file, rewrites);
  const BundleFile& made = *saved.file;
  OutputFile output(path);
  if (made.Block()) {
    output.WriteAt(0, EncodeWholeFile(made.Contents(), *made.Block()));
  } else {
    output.WriteAt(0, made.Contents());
  }
  output.Commit(Durability::kSynced, [&made](ByteSpan written) {
    const bool same = made.Block() ? Same(DecodeWholeFile(written), made.Contents()) : Same(written, made.Contents());
    if (!same) throw BundleError(BundleFailure::kReadBackDiffers);
  });
  return saved;
}

}  // namespace quillet
