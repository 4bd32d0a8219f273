#include "pack/tpk_loader.h"

#include <new>
#include <system_error>

#include "common/file_io.h"
#include "common/platform/mapped_file.h"
#include "pack/codec_glue.h"
#include "pack/pack_codes.h"
#include "pack/tpk_loader_walk.h"

namespace quillet {
namespace {

// The reader may go over the file's bytes this many times, plus an allowance
// for small files, before a file counts as damaged; sound packs read each byte
// about once. Decoded blocks may add up to this many times the file's size,
// plus 1 GiB. What the pack keeps in memory may come to this many times the
// file's size, plus 16 MiB: a sound pack keeps each byte of its data once (an
// Xbox pack with two data chunks twice), and less than a texture record takes
// in the file for each texture.
constexpr std::int64_t kReadsPerFileByte = 64;
constexpr std::int64_t kReadAllowance = std::int64_t{1} << 20;
constexpr std::int64_t kDecodedPerFileByte = 64;
constexpr std::int64_t kDecodedAllowance = std::int64_t{1} << 30;
constexpr std::int64_t kKeptPerFileByte = 8;
constexpr std::int64_t kKeptAllowance = std::int64_t{16} << 20;

LoadResult Failed(LoadFailure failure, std::int64_t value = 0) {
  LoadResult result;
  result.failure = failure;
  result.failureValue = value;
  return result;
}

// The walk over `bytes`, with the reader's budgets set from their size.
std::shared_ptr<CTpkFile> Parse(ByteSpan bytes) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  PackReader reader(bytes, kReadAllowance + kReadsPerFileByte * size,
                    kDecodedAllowance + kDecodedPerFileByte * size, kKeptAllowance + kKeptPerFileByte * size);
  auto file = std::make_shared<CTpkFile>();
  file->InnerMeta = true;
  CTpkLoader(reader, *file).Walk();
  return file;
}

}  // namespace

LoadFailure WithPackFileBytes(const std::filesystem::path& filename,
                              const std::function<void(ByteSpan)>& use) {
  std::error_code error;
  if (!std::filesystem::exists(filename, error)) return LoadFailure::kFileNotFound;
  if (!std::filesystem::is_regular_file(filename, error)) return LoadFailure::kFileUnreadable;
  const std::uintmax_t size = std::filesystem::file_size(filename, error);
  if (!error && size > static_cast<std::uintmax_t>(codes::kLargestPackFile))
    return LoadFailure::kFileTooLarge;
  // A view of the file saves copying all of it; a file that cannot be mapped
  // is read whole.
  if (const auto mapped = MappedFile::Open(filename)) {
    use(mapped->Bytes());
    return LoadFailure::kNone;
  }
  ByteArray bytes;
  try {
    bytes = ReadFileBytes(filename);
  } catch (const FileError&) {
    return LoadFailure::kFileUnreadable;
  } catch (const std::bad_alloc&) {
    return LoadFailure::kNotEnoughMemory;
  }
  use(bytes);
  return LoadFailure::kNone;
}

LoadResult LoadPackFile(const std::filesystem::path& filename) {
  LoadResult result;
  const LoadFailure failure =
      WithPackFileBytes(filename, [&result](ByteSpan bytes) { result = LoadPackBytes(bytes); });
  return failure == LoadFailure::kNone ? std::move(result) : Failed(failure);
}

LoadResult LoadPackBytes(ByteSpan bytes) {
  if (static_cast<std::int64_t>(bytes.size()) > codes::kLargestPackFile)
    return Failed(LoadFailure::kFileTooLarge);
  try {
    LoadResult result;
    result.file = Parse(bytes);
    return result;
  } catch (const LoadError& error) {
    return Failed(error.Failure(), error.Value());
  } catch (const CodecUnavailable&) {
    return Failed(LoadFailure::kCodecUnavailable);
  } catch (const std::bad_alloc&) {
    return Failed(LoadFailure::kNotEnoughMemory);
  } catch (const std::exception&) {
    return Failed(LoadFailure::kFileUnreadable);  // no error of the reader reaches the caller
  }
}

void CTpkLoader::Walk() {
  const ChunkHeader root = in_.ReadChunkHeader();
  if (root.id != codes::kRootChunk) throw LoadError(LoadFailure::kNotTextureFile);
  ReadContainer(root, 1);
  if (in_.Position() < in_.Size()) file_.NullEndChunk = true;
}

void CTpkLoader::RecordChunk(const ChunkHeader& header) {
  CTpkChunk& chunk = file_.AddChunk();
  // Container ends that lie past a file of nearly 2 GiB keep their low 32
  // bits; nothing reads them back.
  chunk.Id = static_cast<std::int32_t>(header.id);
  chunk.Length = header.length;
  chunk.Offset = static_cast<std::int32_t>(header.offset);
  chunk.EndOffset = static_cast<std::int32_t>(header.endOffset);
}

// A container's children are expected to fill its payload; the walk goes on
// from wherever the last child ended, and also ends at the end of the file,
// so a container that claims more than the file holds is read up to there.
void CTpkLoader::ReadContainer(const ChunkHeader& header, int depth) {
  if (header.length < 0) throw LoadError(LoadFailure::kDamagedChunk);
  if (depth > kMaxChunkNesting) throw LoadError(LoadFailure::kNestedTooDeep);
  RecordChunk(header);
  while (!in_.AtChunkEnd(header)) {
    const ChunkHeader child = in_.ReadChunkHeader();
    if (codes::IsContainer(child.id)) {
      ReadContainer(child, depth + 1);
    } else {
      ReadLeaf(child);
    }
  }
}

// A leaf must lie inside the file; its reader may read less or more than its
// payload, and the walk goes on at the payload's end either way.
void CTpkLoader::ReadLeaf(const ChunkHeader& header) {
  if (header.length < 0 || header.endOffset > in_.Size()) throw LoadError(LoadFailure::kDamagedChunk);
  RecordChunk(header);
  switch (header.id) {
    case codes::kPackInfoChunk:
      ReadPackInfo();
      break;
    case codes::kHashListChunk:
      ReadHashList(header);
      break;
    // Records that come after the texture data would describe data read by
    // other ones, and a save drops them: they are recorded, not read.
    case codes::kCompressedInfoChunk:
      if (!dataRead_) ReadCompressedInfo();
      break;
    case codes::kTextureHeaderChunk:
      if (!dataRead_) ReadTextureHeaders();
      break;
    case codes::kFormatRecordChunk:
      if (!dataRead_) ReadFormatRecords();
      break;
    case codes::kLinkChunk:
      if (file_.FileInfo.Platform == codes::kPlatformXbox) {
        ReadTextureData();
        dataRead_ = true;
      } else if (file_.FileInfo.Platform == codes::kPlatformPcU ||
                 file_.FileInfo.Platform == codes::kPlatformPcU2) {
        ReadLinkInfo();
      }
      break;
    case codes::kTextureDataChunk:
      ReadTextureData();
      dataRead_ = true;
      break;
    default:
      break;  // recorded, not read
  }
  in_.SkipToChunkEnd(header);
}

}  // namespace quillet
