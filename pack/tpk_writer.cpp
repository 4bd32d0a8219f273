#include "pack/tpk_writer.h"

#include <algorithm>
#include <utility>

#include "common/file_io.h"
#include "common/seekable_output.h"
#include "common/text_1252.h"
#include "pack/pack_codes.h"
#include "pack/tpk_writer_walk.h"
#include "pack/written_pack_check.h"

namespace quillet {
namespace {

// An estimate of the file's size, so that the output grows once.
std::size_t ExpectedSize(const CTpkFile& file) {
  std::size_t size = 64 * 1024;
  for (std::int32_t i = 0; i < file.ChunkCount(); ++i) {
    const CTpkChunk& chunk = file.GetChunk(i);
    if (chunk.Id == 0 || static_cast<std::uint32_t>(chunk.Id) == codes::kCompressedInfoChunk) {
      size += static_cast<std::size_t>(std::max(chunk.Length, 0)) + 8;
    }
  }
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    const CTpkTexture& texture = file.GetTexture(i);
    size += 256 + texture.DataView().size() + texture.PaletteView().size() + texture.CmpDataView().size();
  }
  return size;
}

}  // namespace

WriteError::WriteError(WriteFailure failure, std::int64_t textureIndex, std::string textureName)
    : std::runtime_error("pack write failure"),
      failure_(failure),
      textureIndex_(textureIndex),
      textureName_(std::move(textureName)) {}

WriteError::WriteError(const WrittenPackDifference& difference)
    : std::runtime_error("pack read-back failure"),
      failure_(difference.kind == WrittenPackDifference::Kind::kFraming ? WriteFailure::kReadBackBroken
                                                                        : WriteFailure::kReadBackDiffers),
      difference_(difference) {}

namespace {

// Writes `file` into `output`.
void Write(const CTpkFile& file, SeekableOutput& output, std::int64_t sizeLimit) {
  if (codes::FindPlatform(file.FileInfo.Platform) == nullptr) {
    throw WriteError(WriteFailure::kUnsupportedPlatform);
  }
  PackOutput out(output);
  CTpkWriter(file, out, sizeLimit).Write();
  out.Flush();
}

}  // namespace

ByteArray WritePackBytes(const CTpkFile& file, std::int64_t sizeLimit) {
  ByteArray bytes;
  bytes.reserve(std::min<std::size_t>(ExpectedSize(file), static_cast<std::size_t>(sizeLimit)));
  MemoryOutput output(bytes);
  Write(file, output, sizeLimit);
  if (const auto difference = FindWrittenPackDifference(bytes, file)) throw WriteError(*difference);
  return bytes;
}

// The file is written straight from the model's arrays into a new file beside
// the target, which takes the target's place only once it is complete, on
// disk, and reads back as the model.
void SavePackFile(const std::filesystem::path& filename, const CTpkFile& file, ReadBackDepth depth) {
  OutputFile output(filename);
  Write(file, output, codes::kLargestPackFile);
  output.Commit(Durability::kSynced, [&file, depth](ByteSpan written) {
    if (const auto difference = FindWrittenPackDifference(written, file, depth))
      throw WriteError(*difference);
  });
}

// ---- Framing primitives ----------------------------------------------------

void CTpkWriter::CheckEnd(std::int64_t end) const {
  if (end > sizeLimit_) throw WriteError(WriteFailure::kTooLarge);
}

void CTpkWriter::Seek(std::int64_t position) { out_.Seek(static_cast<std::uint64_t>(position)); }

// The length field stays 0 until FinishChunk knows the payload's length.
CTpkWriter::OpenChunk CTpkWriter::WriteChunkHeader(std::uint32_t id) {
  CheckEnd(Position() + codes::kChunkHeaderLength);
  out_.PutU32(id);
  out_.PutU32(0);
  return OpenChunk{id, Position()};
}

// The payload ends at the position; a payload writer that patched earlier
// bytes has returned there. A payload whose last region was empty may end past
// the bytes written so far: zeros are written up to its end.
void CTpkWriter::FinishChunk(const OpenChunk& chunk) {
  const std::int64_t end = Position();
  out_.ExtendTo(static_cast<std::uint64_t>(end));
  Seek(chunk.offset - 4);
  out_.PutI32(static_cast<std::int32_t>(end - chunk.offset));
  Seek(end);
}

const CTpkChunk& CTpkWriter::NextChunk() {
  if (cursor_ >= file_.ChunkCount()) throw WriteError(WriteFailure::kChunkListEnded);
  current_ = &file_.GetChunk(cursor_++);
  return *current_;
}

void CTpkWriter::WriteZeros(std::int64_t count) {
  if (count <= 0) return;
  CheckEnd(Position() + count);
  out_.PutZeros(static_cast<std::uint64_t>(count));
}

void CTpkWriter::PutI32(std::int32_t value) {
  CheckEnd(Position() + 4);
  out_.PutI32(value);
}

void CTpkWriter::PutI16(std::int16_t value) {
  CheckEnd(Position() + 2);
  out_.PutI16(value);
}

void CTpkWriter::PutBytesAt(ByteSpan bytes, std::int64_t offset) {
  CheckEnd(offset + static_cast<std::int64_t>(bytes.size()));
  Seek(offset);
  out_.PutBytes(bytes);
}

// Windows-1252, cut to `width` bytes or filled with NULs up to it; characters
// outside the code page become '?'.
void CTpkWriter::PutFixedString(const std::string& text, std::int64_t width) {
  const ByteArray field = EncodeFixedString(text, static_cast<std::size_t>(width));
  PutBytesAt(field, Position());
}

// ---- The walk --------------------------------------------------------------
//
// The chunk list is flat, each container before its children. Every level
// takes chunks from the list until it meets the one that ends it; a skipped
// container does not skip its children, they are met one by one.

void CTpkWriter::WriteTopLevel() {
  for (;;) {
    const std::uint32_t id = static_cast<std::uint32_t>(NextChunk().Id);
    if (id == codes::kRootChunk) {
      WriteRootChunk();
      break;
    }
    if (id == codes::kPaddingChunk) WritePaddingChunk();
  }
  if (file_.NullEndChunk) {
    const OpenChunk closing = WriteChunkHeader(codes::kPaddingChunk);
    WriteZeros(codes::kClosingChunkLength);
    FinishChunk(closing);
  }
}

// On the Xbox the data container is not written: the texture data chunk goes
// straight into the root, after whatever padding preceded it.
void CTpkWriter::WriteRootChunk() {
  const OpenChunk root = WriteChunkHeader(CurrentId());
  const bool xbox = file_.FileInfo.Platform == codes::kPlatformXbox;
  for (bool done = false; !done;) {
    switch (static_cast<std::uint32_t>(NextChunk().Id)) {
      case codes::kInfoContainer:
        WriteInfoContainer();
        break;
      case codes::kDataContainer:
        if (!xbox) {
          WriteDataContainer();
          done = true;
        }
        break;
      case codes::kLinkChunk:
        if (xbox) {
          WriteDataChunk();
          done = true;
        }
        break;
      case codes::kPaddingChunk:
        WritePaddingChunk();
        break;
      default:
        break;
    }
  }
  FinishChunk(root);
}

// Packs whose headers travel inside their blocks end this container with the
// compressed-info chunk.
void CTpkWriter::WriteInfoContainer() {
  const OpenChunk container = WriteChunkHeader(CurrentId());
  for (bool done = false; !done;) {
    switch (static_cast<std::uint32_t>(NextChunk().Id)) {
      case codes::kPaddingChunk:
        WritePaddingChunk();
        break;
      case codes::kPackInfoChunk:
        WritePackInfo();
        break;
      case codes::kHashListChunk:
        WriteHashList();
        break;
      case codes::kCompressedInfoChunk:
        WriteCompressedInfoSpace();
        done = file_.InnerMeta;
        break;
      case codes::kTextureHeaderChunk:
        WriteTextureHeaders();
        break;
      case codes::kFormatRecordChunk:
        WriteFormatRecords();
        done = true;
        break;
      default:
        break;
    }
  }
  FinishChunk(container);
}

void CTpkWriter::WriteDataContainer() {
  const OpenChunk container = WriteChunkHeader(CurrentId());
  for (bool done = false; !done;) {
    switch (static_cast<std::uint32_t>(NextChunk().Id)) {
      case codes::kPaddingChunk:
        WritePaddingChunk();
        break;
      case codes::kLinkChunk:
        WriteLinkInfo();
        break;
      case codes::kTextureDataChunk:
        done = true;
        break;
      default:
        break;
    }
  }
  WriteDataChunk();
  FinishChunk(container);
}

// Written as zeros now; the texture data chunk fills in the entries. The
// chunk keeps its length unless textures were added beyond what it holds.
void CTpkWriter::WriteCompressedInfoSpace() {
  const OpenChunk chunk = WriteChunkHeader(CurrentId());
  tablePosition_ = Position();
  const codes::PlatformInfo* platform = codes::FindPlatform(file_.FileInfo.Platform);
  const std::int64_t needed =
      platform == nullptr ? 0
                          : static_cast<std::int64_t>(platform->compressedEntryLength) * file_.TextureCount();
  tableLength_ = std::max<std::int64_t>(current_->Length, needed);
  WriteZeros(tableLength_);
  FinishChunk(chunk);
}

// Padding keeps its length, not its contents.
void CTpkWriter::WritePaddingChunk() {
  const OpenChunk padding = WriteChunkHeader(CurrentId());
  WriteZeros(current_->Length);
  FinishChunk(padding);
}

}  // namespace quillet
