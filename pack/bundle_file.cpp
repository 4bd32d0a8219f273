/*
 * Opens texture files by their content and serves their packs from shared, read-only buffers.
 * OpenTextureFile hands the bytes to OpenTextureBytes, which loads a lone pack at once and gives
 * chunks, or a block's decoded contents, to FromContents. Both factories fill the parts and places
 * before the summaries, which are read through both. Later lookups go from a pack's index to its
 * place, then through Bytes to the part that holds it.
 */
#include "pack/bundle_file.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "pack/bundle_error.h"
#include "pack/pack_codes.h"
#include "pack/whole_file_block.h"

namespace quillet {
namespace {

// A pack cut out of its file reads its blocks from its own bytes: a block
// outside them would read as zeros and be lost at the next save of the pack.
bool BlocksInside(const CTpkFile& pack, std::int64_t size) {
  if (!pack.CompressedData) return true;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& texture = pack.GetTexture(i);
    if (texture.CompressedLength <= 0) continue;
    const std::int64_t start = texture.CompressedOffset;
    // The sum is taken in 64 bits. In a pack of 149 bytes, a block at 100 of length 50 ends at 150
    // and is refused; in one of 150 it just fits.
    if (start < 0 || start + texture.CompressedLength > size) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const BundleFile> BundleFile::FromContents(ByteArray contents,
                                                           std::optional<BlockKind> block) {
  std::shared_ptr<BundleFile> file(new BundleFile());
  // The span must be taken from the shared buffer, not from `contents`, which has been moved from;
  // the part's owner then keeps it valid for the file's lifetime.
  const auto buffer = std::make_shared<const ByteArray>(std::move(contents));
  const ByteSpan bytes = *buffer;
  file->parts_.push_back(Part{0, bytes, buffer});
  file->size_ = static_cast<std::int64_t>(bytes.size());
  file->block_ = block;
  switch (ShapeOfFile(bytes)) {
    // Contents that are themselves a block are refused, so decoding goes one level deep.
    case FileShape::kBlock:
      throw BundleError(BundleFailure::kBlockHoldsNoPack);
    case FileShape::kPack:
      if (!block) throw BundleError(BundleFailure::kNotTextureFile);
      file->packAlone_ = true;
      // The room is the pack itself, and layout_ stays empty: the chunk index 0 refers to no entry
      // there.
      file->places_.push_back(PackPlace{0, 0, file->size_, file->size_});
      break;
    case FileShape::kChunks:
      try {
        file->layout_ = ReadBundleLayout(bytes);
      } catch (const BundleError& error) {
        // A block whose contents are no chunks at all holds something else.
        if (block &&
            (error.Failure() == BundleFailure::kNotTextureFile || error.Failure() == BundleFailure::kNoPack))
          throw BundleError(BundleFailure::kBlockHoldsNoPack);
        // Damage found after a pack keeps its own failure, with an offset that counts in the
        // decoded contents where the file is a block.
        throw;
      }
      file->places_ = file->layout_.packs;
      break;
  }
  file->ReadSummaries();
  return file;
}

// Nothing is checked here: the size is the end of the last part, so a gap or a wrong order would
// only show up in later lookups.
std::shared_ptr<const BundleFile> BundleFile::FromParts(std::vector<Part> parts, BundleLayout layout) {
  std::shared_ptr<BundleFile> file(new BundleFile());
  file->parts_ = std::move(parts);
  file->size_ = file->parts_.empty() ? 0 : file->parts_.back().End();
  file->layout_ = std::move(layout);
  file->places_ = file->layout_.packs;
  file->ReadSummaries();
  return file;
}

void BundleFile::ReadSummaries() {
  for (std::int32_t k = 0; k < PackCount(); ++k) summaries_.push_back(ReadPackSummary(PackBytes(k)));
}

ByteSpan BundleFile::Bytes(std::int64_t offset, std::int64_t size) const {
  // Finds the first part that starts after `offset`; the one before it is the candidate. With
  // parts of 100 bytes at 0 and 50 at 100, offset 100 gives the second part, while 20 bytes at 90
  // end past the first and throw.
  const auto part = std::upper_bound(parts_.begin(), parts_.end(), offset,
                                     [](std::int64_t at, const Part& p) { return at < p.at; });
  if (part == parts_.begin() || offset < 0 || size < 0 || offset + size > std::prev(part)->End())
    throw std::out_of_range("bytes outside one part of the file");
  const Part& found = *std::prev(part);
  return found.bytes.subspan(static_cast<std::size_t>(offset - found.at), static_cast<std::size_t>(size));
}

std::vector<BundleFile::Part> BundleFile::PartsOf(std::int64_t offset, std::int64_t size) const {
  std::vector<Part> cut;
  const std::int64_t end = offset + size;
  for (const Part& part : parts_) {
    const std::int64_t from = std::max(offset, part.at);
    const std::int64_t to = std::min(end, part.End());
    // Each cut shares its part's owner, so no bytes are copied. In the example of Bytes, 20 bytes
    // at 90 give 10 at 90 and 10 at 100. What lies beyond the parts is dropped without an error.
    if (from < to) cut.push_back({from, Bytes(from, to - from), part.owner});
  }
  return cut;
}

void BundleFile::ForEachSpan(std::int64_t offset, std::int64_t size,
                             const std::function<void(ByteSpan)>& use) const {
  for (const Part& part : PartsOf(offset, size)) use(part.bytes);
}

ByteArray BundleFile::CopyContents() const {
  ByteArray contents;
  contents.reserve(static_cast<std::size_t>(size_));
  ForEachSpan(0, size_,
              [&contents](ByteSpan span) { contents.insert(contents.end(), span.begin(), span.end()); });
  return contents;
}

ByteSpan BundleFile::PackBytes(std::int32_t pack) const {
  const PackPlace& place = Place(pack);
  return Bytes(place.offset, place.size);
}

std::shared_ptr<CTpkFile> BundleFile::LoadPack(std::int32_t pack) const {
  const PackPlace& place = Place(pack);
  LoadResult loaded = LoadPackBytes(PackBytes(pack));
  if (!loaded)
    throw BundleError(BundleFailure::kPackDamaged, place.offset, pack, loaded.failure, loaded.failureValue);
  // A pack that is the whole contents skips this check and loads as a lone pack file does.
  if (!packAlone_ && !BlocksInside(*loaded.file, place.size))
    throw BundleError(BundleFailure::kBlocksOutsidePack, place.offset, pack);
  return std::move(loaded.file);
}

namespace {

std::vector<ByteSpan> OtherChunks(const BundleFile* file) {
  std::vector<ByteSpan> chunks;
  if (file == nullptr) return chunks;
  for (const TopChunk& chunk : file->Layout().chunks) {
    const ByteSpan bytes = file->Bytes(chunk.offset, chunk.size);
    // Zero chunks are left out because a save adds or resizes them as room filler, which would
    // otherwise count as a change. The 8 bytes skipped are the header.
    const bool zeros = chunk.id == codes::kPaddingChunk &&
                       std::all_of(bytes.begin() + 8, bytes.end(), [](std::uint8_t b) { return b == 0; });
    if (chunk.id != codes::kRootChunk && !zeros) chunks.push_back(bytes);
  }
  return chunks;
}

}  // namespace

std::int64_t ChangedOtherChunks(const BundleFile* a, const BundleFile* b) {
  const std::vector<ByteSpan> first = OtherChunks(a);
  const std::vector<ByteSpan> second = OtherChunks(b);
  const std::size_t both = std::min(first.size(), second.size());
  // Starts from the surplus of the longer list. Chunks A, B, C against A, C give 1 here, and B
  // against C adds another, so 2 in all. Offsets are not compared: a chunk that merely moved is
  // unchanged.
  std::int64_t changed = static_cast<std::int64_t>(std::max(first.size(), second.size()) - both);
  for (std::size_t i = 0; i < both; ++i) {
    if (!std::equal(first[i].begin(), first[i].end(), second[i].begin(), second[i].end())) ++changed;
  }
  return changed;
}

OpenedTextureFile OpenTextureBytes(ByteSpan bytes) {
  OpenedTextureFile opened;
  switch (ShapeOfFile(bytes)) {
    case FileShape::kPack:
      opened.pack = LoadPackBytes(bytes);
      break;
    case FileShape::kChunks:
      // Tested before the bytes are copied, and reported as a load failure rather than thrown.
      if (static_cast<std::int64_t>(bytes.size()) > codes::kLargestPackFile) {
        opened.pack.failure = LoadFailure::kFileTooLarge;
        break;
      }
      opened.bundle = BundleFile::FromContents(ByteArray(bytes.begin(), bytes.end()));
      break;
    case FileShape::kBlock:
      opened.bundle = BundleFile::FromContents(DecodeWholeFile(bytes), KindOfBlock(bytes));
      break;
  }
  return opened;
}

OpenedTextureFile OpenTextureFile(const std::filesystem::path& path) {
  OpenedTextureFile opened;
  const LoadFailure failure =
      WithPackFileBytes(path, [&opened](ByteSpan bytes) { opened = OpenTextureBytes(bytes); });
  // Copied only when it is a real failure: kNone would wipe out the one the loader may have left
  // in `opened`.
  if (failure != LoadFailure::kNone) opened.pack.failure = failure;
  return opened;
}

}  // namespace quillet
