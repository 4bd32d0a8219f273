// The payloads of the pack's own chunks, regenerated from the model.
#include <algorithm>

#include "pack/pack_codes.h"
#include "pack/record_writers.h"
#include "pack/swizzle.h"
#include "pack/tpk_writer.h"
#include "pack/tpk_writer_walk.h"

namespace quillet {
namespace {

const codes::PlatformInfo& PlatformOf(const CTpkFile& file) {
  return *codes::FindPlatform(file.FileInfo.Platform);
}

}  // namespace

void CTpkWriter::WritePackInfo() {
  const OpenChunk chunk = WriteChunkHeader(CurrentId());
  const CTpkFileInfo& info = file_.FileInfo;
  const codes::PlatformInfo& platform = PlatformOf(file_);
  PutI32(info.Platform);
  PutFixedString(info.Identifier, static_cast<std::int64_t>(platform.identifierWidth));
  PutFixedString(info.FilePath, static_cast<std::int64_t>(platform.filePathWidth));
  PutI32(info.Hash);
  WriteZeros(codes::kPackInfoLength - codes::kPackInfoHashOffset - 4);
  FinishChunk(chunk);
}

void CTpkWriter::WriteHashList() {
  const OpenChunk chunk = WriteChunkHeader(CurrentId());
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    PutI32(file_.GetTexture(i).Hash);
    PutI32(0);
  }
  FinishChunk(chunk);
}

void CTpkWriter::WriteTextureHeaders() {
  const OpenChunk chunk = WriteChunkHeader(CurrentId());
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    PutBytesAt(TextureHeaderRecordBytes(file_.GetTexture(i)), Position());
  }
  FinishChunk(chunk);
}

// The Xbox record carries the Xbox format code; the pack's pixel format is
// derived from it when reading and is not written.
void CTpkWriter::WriteFormatRecords() {
  const OpenChunk chunk = WriteChunkHeader(CurrentId());
  const bool xbox = file_.FileInfo.Platform == codes::kPlatformXbox;
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    const CTpkTexture& texture = file_.GetTexture(i);
    if (xbox) {
      PutI32(texture.FmtAlphaChannel);
      PutI32(texture.FmtD1);
      PutI32(texture.FmtD2);
      PutI32(texture.FmtFormatXBOX);
      WriteZeros(codes::kXboxFormatTailLength);
    } else {
      PutBytesAt(PcFormatRecordBytes(texture), Position());
    }
  }
  FinishChunk(chunk);
}

void CTpkWriter::WriteLinkInfo() {
  const OpenChunk chunk = WriteChunkHeader(CurrentId());
  const CTpkFileInfo& info = file_.FileInfo;
  PutI32(info.HeadLinkNull1);
  PutI32(info.HeadLinkNull2);
  PutI32(info.HeadLinkUnk1);
  PutI32(info.Hash);
  PutI32(0);
  PutI32(0);
  FinishChunk(chunk);
}

// A fill of 0x11 bytes, the data area, and zeros up to a multiple of 4. The
// layout follows from whether the info container held a compressed-info
// chunk.
void CTpkWriter::WriteDataChunk() {
  const OpenChunk chunk = WriteChunkHeader(CurrentId());
  CheckEnd(Position() + codes::kDataFillLength);
  out_.PutFill(codes::kDataFillByte, codes::kDataFillLength);
  const std::int64_t origin = Position();
  // The data area ends at its furthest byte; an area with nothing in it ends
  // at its origin.
  std::int64_t farEnd = origin;
  // Without the table the blocks of a compressed pack would be dropped and the
  // textures written from pixel data that they do not hold.
  if (tablePosition_ == 0 && file_.CompressedData) throw WriteError(WriteFailure::kCompressedInfoMissing);
  if (tablePosition_ == 0) {
    WritePlainData(origin, farEnd);
  } else {
    WriteBlocks(farEnd);
  }
  Seek(farEnd);
  WriteZeros((4 - farEnd % 4) % 4);
  FinishChunk(chunk);
}

// Each texture's palette, then its pixels, where its header places them; a
// later region overwrites an earlier one where they overlap.
void CTpkWriter::WritePlainData(std::int64_t origin, std::int64_t& farEnd) {
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    const CTpkTexture& texture = file_.GetTexture(i);
    const bool hasPalette = texture.TexPaletteLength > 0;
    if (texture.TexMemStart < 0 || (hasPalette && texture.TexPaletteOffset < 0)) {
      throw WriteError(WriteFailure::kDataBeforeArea, i);
    }
    if (hasPalette) {
      PutBytesAt(texture.PaletteView(), origin + texture.TexPaletteOffset);
      farEnd = std::max(farEnd, Position());
    }
    // The data area holds Xbox P8 pixels in row order: the very rows the
    // texture was given (read from the data area, or a picture), or its
    // swizzled bytes unswizzled, which must keep every byte (they do not
    // where the data do not fill the texture's levels).
    ByteArray converted;
    ByteSpan pixels;
    try {
      if (!texture.RowOrderHoldsAll())
        throw WriteError(WriteFailure::kSwizzleChangesData, i, texture.TexName);
      pixels = texture.GetDataView(converted);
    } catch (const SwizzleError&) {
      throw WriteError(WriteFailure::kNoLevelCount, i);
    }
    PutBytesAt(pixels, origin + texture.TexMemStart);
    farEnd = std::max(farEnd, Position());
  }
}

// The blocks follow one another in texture order, and each texture's entry in
// the compressed-info chunk points at its block. A block made anew holds an
// Xbox P8 texture's pixels in swizzled order, which must keep every byte of
// the rows the texture was given (a picture taken in).
void CTpkWriter::WriteBlocks(std::int64_t& farEnd) {
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    const CTpkTexture& texture = file_.GetTexture(i);
    if (texture.CmpDataView().empty()) throw WriteError(WriteFailure::kTextureWithoutBlock, i);
    try {
      if (texture.DataIsDecompressed && !texture.SwizzledOrderHoldsAll()) {
        throw WriteError(WriteFailure::kSwizzleDropsPixels, i, texture.TexName);
      }
    } catch (const SwizzleError&) {
      throw WriteError(WriteFailure::kNoLevelCount, i);
    }
  }
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    const ByteSpan block = file_.GetTexture(i).CmpDataView();
    const std::int64_t blockOffset = Position();
    WriteCompressedEntry(i, blockOffset, static_cast<std::int64_t>(block.size()));
    PutBytesAt(block, blockOffset);
    farEnd = std::max(farEnd, Position());
  }
}

// Hash, block offset, block length, (platform 5: the decoded length as the
// model holds it), 256 and 0. The position returns to where it was.
void CTpkWriter::WriteCompressedEntry(std::int32_t index, std::int64_t blockOffset,
                                      std::int64_t blockLength) {
  CheckEnd(blockOffset + blockLength);
  const std::int64_t resume = Position();
  const codes::PlatformInfo& platform = PlatformOf(file_);
  const CTpkTexture& texture = file_.GetTexture(index);
  Seek(tablePosition_ + index * static_cast<std::int64_t>(platform.compressedEntryLength));
  PutI32(texture.Hash);
  PutI32(static_cast<std::int32_t>(blockOffset));
  PutI32(static_cast<std::int32_t>(blockLength));
  if (platform.hasDecompLength) PutI32(texture.CompressedDecompLength);
  PutI32(codes::kCompressedUnk1Written);
  PutI32(0);
  Seek(resume);
}

}  // namespace quillet
