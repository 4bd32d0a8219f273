#include "pack/tpk_loader.h"

#include <limits>
#include <new>
#include <system_error>

#include "common/file_io.h"
#include "common/platform/mapped_file.h"
#include "pack/codec_glue.h"
#include "pack/pack_codes.h"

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

// Offsets and lengths in the file are signed 32-bit values.
constexpr std::int64_t kLargestFile = std::numeric_limits<std::int32_t>::max();

}  // namespace

void CTpkLoader::Start() {
  Data = std::make_shared<CTpkFile>();
  Data->InnerMeta = true;
  hasCompressedInfo_ = false;
  failure_ = LoadFailure::kNone;
  failureText_.clear();
  failureIcon_ = Icon::Warning;
}

bool CTpkLoader::Fail(LoadFailure failure, std::int64_t value) {
  failure_ = failure;
  failureText_ = LoadFailureText(failure, value);
  failureIcon_ = LoadFailureIcon(failure);
  return false;
}

bool CTpkLoader::LoadFile(const std::filesystem::path& filename) {
  Start();
  std::error_code error;
  if (!std::filesystem::exists(filename, error)) return Fail(LoadFailure::kFileNotFound);
  if (!std::filesystem::is_regular_file(filename, error)) return Fail(LoadFailure::kFileUnreadable);
  const std::uintmax_t size = std::filesystem::file_size(filename, error);
  if (!error && size > static_cast<std::uintmax_t>(kLargestFile)) return Fail(LoadFailure::kFileTooLarge);
  // A view of the file saves copying all of it; a file that cannot be mapped
  // is read whole.
  if (const auto mapped = MappedFile::Open(filename)) return LoadBytes(mapped->Bytes());
  ByteArray bytes;
  try {
    bytes = ReadFileBytes(filename);
  } catch (const FileError&) {
    return Fail(LoadFailure::kFileUnreadable);
  } catch (const std::bad_alloc&) {
    return Fail(LoadFailure::kNotEnoughMemory);
  }
  return LoadBytes(bytes);
}

bool CTpkLoader::LoadBytes(ByteSpan bytes) {
  Start();
  if (static_cast<std::int64_t>(bytes.size()) > kLargestFile) return Fail(LoadFailure::kFileTooLarge);
  try {
    Parse(bytes);
    return true;
  } catch (const LoadError& error) {
    return Fail(error.Failure(), error.Value());
  } catch (const CodecUnavailable&) {
    return Fail(LoadFailure::kCodecUnavailable);
  } catch (const std::bad_alloc&) {
    return Fail(LoadFailure::kNotEnoughMemory);
  } catch (const std::exception&) {
    return Fail(LoadFailure::kFileUnreadable);  // no error of the reader reaches the caller
  }
}

void CTpkLoader::Parse(ByteSpan bytes) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  PackReader reader(bytes, kReadAllowance + kReadsPerFileByte * size,
                    kDecodedAllowance + kDecodedPerFileByte * size, kKeptAllowance + kKeptPerFileByte * size);
  in_ = &reader;
  struct Detach {
    PackReader*& in;
    ~Detach() { in = nullptr; }
  } detach{in_};

  const ChunkHeader root = reader.ReadChunkHeader();
  if (root.Id != codes::kRootChunk) throw LoadError(LoadFailure::kNotTextureFile);
  ReadContainer(root, 1);
  if (reader.Position() < size) Data->NullEndChunk = true;
}

void CTpkLoader::RecordChunk(const ChunkHeader& header) {
  CTpkChunk& chunk = Data->AddChunk();
  // Container ends that lie past a file of nearly 2 GiB keep their low 32
  // bits; nothing reads them back.
  chunk.Id = static_cast<std::int32_t>(header.Id);
  chunk.Length = header.Length;
  chunk.Offset = static_cast<std::int32_t>(header.Offset);
  chunk.EndOffset = static_cast<std::int32_t>(header.EndOffset);
}

// A container's children are expected to fill its payload; the walk goes on
// from wherever the last child ended, and also ends at the end of the file,
// so a container that claims more than the file holds is read up to there.
void CTpkLoader::ReadContainer(const ChunkHeader& header, int depth) {
  if (header.Length < 0) throw LoadError(LoadFailure::kDamagedChunk);
  if (depth > kMaxNesting) throw LoadError(LoadFailure::kNestedTooDeep);
  RecordChunk(header);
  while (!in_->AtChunkEnd(header)) {
    const ChunkHeader child = in_->ReadChunkHeader();
    if (codes::IsContainer(child.Id)) {
      ReadContainer(child, depth + 1);
    } else {
      ReadLeaf(child);
    }
  }
}

// A leaf must lie inside the file; its reader may read less or more than its
// payload, and the walk goes on at the payload's end either way.
void CTpkLoader::ReadLeaf(const ChunkHeader& header) {
  if (header.Length < 0 || header.EndOffset > in_->Size()) throw LoadError(LoadFailure::kDamagedChunk);
  RecordChunk(header);
  switch (header.Id) {
    case codes::kPackInfoChunk:
      ReadPackInfo();
      break;
    case codes::kHashListChunk:
      ReadHashList(header);
      break;
    case codes::kCompressedInfoChunk:
      ReadCompressedInfo();
      break;
    case codes::kTextureHeaderChunk:
      ReadTextureHeaders();
      break;
    case codes::kFormatRecordChunk:
      ReadFormatRecords();
      break;
    case codes::kLinkChunk:
      if (Data->FileInfo.Platform == codes::kPlatformXbox) {
        ReadTextureData();
      } else if (Data->FileInfo.Platform == codes::kPlatformPcU ||
                 Data->FileInfo.Platform == codes::kPlatformPcU2) {
        ReadLinkInfo();
      }
      break;
    case codes::kTextureDataChunk:
      ReadTextureData();
      break;
    default:
      break;  // recorded, not read
  }
  in_->SkipToChunkEnd(header);
}

}  // namespace quillet
