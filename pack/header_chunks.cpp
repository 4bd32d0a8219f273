// The chunks that describe the pack and its textures.
#include "pack/pack_codes.h"
#include "pack/record_readers.h"
#include "pack/tpk_loader_walk.h"

namespace quillet {

void CTpkLoader::ReadPackInfo() {
  CTpkFileInfo& info = file_.FileInfo;
  info.Platform = in_.ReadI32();
  const codes::PlatformInfo* platform = codes::FindPlatform(info.Platform);
  if (platform == nullptr) throw LoadError(LoadFailure::kUnsupportedPlatform, info.Platform);
  info.Identifier = in_.ReadFixedString(static_cast<std::int64_t>(platform->identifierWidth));
  info.FilePath = in_.ReadFixedString(static_cast<std::int64_t>(platform->filePathWidth));
  info.Hash = in_.ReadI32();
}

// The hash list makes the textures, in its order. The test comes before each
// entry, so a payload that is not a multiple of 8 bytes gives one more
// texture, read partly from the bytes that follow.
void CTpkLoader::ReadHashList(const ChunkHeader& header) {
  while (!in_.AtChunkEnd(header)) {
    const std::int32_t hash = in_.ReadI32();
    in_.ReadI32();
    in_.ChargeKept(sizeof(CTpkTexture));
    file_.AddTexture(hash);
  }
}

// One entry per texture, whatever the chunk's length.
void CTpkLoader::ReadCompressedInfo() {
  hasCompressedInfo_ = true;
  file_.CompressedData = true;
  const bool withDecompLength = codes::HasDecompLength(file_.FileInfo.Platform);
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    ReadCompressedEntry(in_, file_.GetTexture(i), withDecompLength);
  }
}

void CTpkLoader::ReadTextureHeaders() {
  file_.InnerMeta = false;
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) ReadTextureHeader(in_, file_.GetTexture(i));
}

void CTpkLoader::ReadFormatRecords() {
  const std::int32_t platform = file_.FileInfo.Platform;
  if (platform == codes::kPlatformPcU || platform == codes::kPlatformPcU2) {
    for (std::int32_t i = 0; i < file_.TextureCount(); ++i) ReadPcFormatRecord(in_, file_.GetTexture(i));
  } else if (platform == codes::kPlatformXbox) {
    for (std::int32_t i = 0; i < file_.TextureCount(); ++i) ReadXboxFormatRecord(in_, file_.GetTexture(i));
  }
}

void CTpkLoader::ReadLinkInfo() {
  CTpkFileInfo& info = file_.FileInfo;
  info.HeadLinkNull1 = in_.ReadI32();
  info.HeadLinkNull2 = in_.ReadI32();
  info.HeadLinkUnk1 = in_.ReadI32();
  in_.ReadI32();
}

}  // namespace quillet
