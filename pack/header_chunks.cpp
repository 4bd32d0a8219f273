// The chunks that describe the pack and its textures.
#include "pack/pack_codes.h"
#include "pack/record_readers.h"
#include "pack/tpk_loader.h"

namespace quillet {

void CTpkLoader::ReadPackInfo() {
  CTpkFileInfo& info = Data->FileInfo;
  info.Platform = in_->ReadLong();
  const codes::PlatformInfo* platform = codes::FindPlatform(info.Platform);
  if (platform == nullptr) throw LoadError(LoadFailure::kUnsupportedPlatform, info.Platform);
  info.Identifier = in_->ReadFixedString(static_cast<std::int64_t>(platform->identifierWidth));
  info.FilePath = in_->ReadFixedString(static_cast<std::int64_t>(platform->filePathWidth));
  info.Hash = in_->ReadLong();
}

// The hash list makes the textures, in its order. The test comes before each
// entry, so a payload that is not a multiple of 8 bytes gives one more
// texture, read partly from the bytes that follow.
void CTpkLoader::ReadHashList(const ChunkHeader& header) {
  while (!in_->AtChunkEnd(header)) {
    const std::int32_t hash = in_->ReadLong();
    in_->ReadLong();
    in_->ChargeKept(sizeof(CTpkTexture));
    Data->AddTexture(hash);
  }
}

// One entry per texture, whatever the chunk's length.
void CTpkLoader::ReadCompressedInfo() {
  hasCompressedInfo_ = true;
  Data->CompressedData = true;
  const bool withDecompLength = Data->FileInfo.Platform == codes::kPlatformPcU2;
  for (std::int32_t i = 0; i < Data->TextureCount(); ++i) {
    CTpkTexture& texture = Data->GetTexture(i);
    in_->SkipBytes(4);
    texture.CompressedOffset = in_->ReadLong();
    texture.CompressedLength = in_->ReadLong();
    if (withDecompLength) texture.CompressedDecompLength = in_->ReadLong();
    texture.CompressedUnk1 = in_->ReadLong();
    in_->SkipBytes(4);
  }
}

void CTpkLoader::ReadTextureHeaders() {
  Data->InnerMeta = false;
  for (std::int32_t i = 0; i < Data->TextureCount(); ++i) ReadTextureHeader(*in_, Data->GetTexture(i));
}

void CTpkLoader::ReadFormatRecords() {
  const std::int32_t platform = Data->FileInfo.Platform;
  if (platform == codes::kPlatformPcU || platform == codes::kPlatformPcU2) {
    for (std::int32_t i = 0; i < Data->TextureCount(); ++i) ReadPcFormatRecord(*in_, Data->GetTexture(i));
  } else if (platform == codes::kPlatformXbox) {
    for (std::int32_t i = 0; i < Data->TextureCount(); ++i) ReadXboxFormatRecord(*in_, Data->GetTexture(i));
  }
}

void CTpkLoader::ReadLinkInfo() {
  CTpkFileInfo& info = Data->FileInfo;
  info.HeadLinkNull1 = in_->ReadLong();
  info.HeadLinkNull2 = in_->ReadLong();
  info.HeadLinkUnk1 = in_->ReadLong();
  in_->ReadLong();
}

}  // namespace quillet
