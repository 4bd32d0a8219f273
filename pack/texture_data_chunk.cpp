// The texture data chunk: pixels and palettes of plain packs, compressed
// blocks of compressed packs, and the header copies that end the decoded
// blocks of packs without texture header chunk.
#include <optional>
#include <utility>

#include "pack/codec_glue.h"
#include "pack/pack_codes.h"
#include "pack/record_readers.h"
#include "pack/tpk_loader_walk.h"

namespace quillet {
namespace {

// Charged for each texture a pass visits, so that many data chunks over many
// textures without data still count as work.
constexpr std::int64_t kWorkPerTexture = 8;

}  // namespace

// Whatever goes wrong in here fails the load with one message; only a codec
// library that cannot be reached keeps its own.
void CTpkLoader::ReadTextureData() {
  try {
    if (!hasCompressedInfo_) {
      ReadPlainData();
    } else if (file_.BlocksCarryHeaderCopy()) {
      ReadAffixBlocks();
    } else {
      ReadBlocks();
    }
  } catch (const CodecUnavailable&) {
    throw;
  } catch (const std::exception&) {
    throw LoadError(LoadFailure::kTextureDataError);
  }
}

// Pixels and palettes lie in the data area, which follows a 120-byte fill, at
// the offsets their headers give. The area holds Xbox P8 pixels in row order:
// the texture keeps those very bytes, which a save writes back as they are.
void CTpkLoader::ReadPlainData() {
  in_.SkipBytes(codes::kDataFillLength);
  const std::int64_t origin = in_.Position();
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    CTpkTexture& texture = file_.GetTexture(i);
    in_.ChargeWork(kWorkPerTexture);
    texture.SetData(in_.ReadBytes(texture.TexLength, origin + texture.TexMemStart), false);
    texture.DataIsDecompressed = true;
    if (texture.TexPaletteLength > 0) {
      texture.SetPalette(in_.ReadBytes(texture.TexPaletteLength, origin + texture.TexPaletteOffset));
    }
  }
}

// Each block lies at its absolute file offset and stays compressed.
void CTpkLoader::ReadBlocks() {
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    CTpkTexture& texture = file_.GetTexture(i);
    in_.ChargeWork(kWorkPerTexture);
    if (texture.CompressedLength <= 0) continue;
    texture.SetCmpData(in_.ReadBytes(texture.CompressedLength, texture.CompressedOffset));
    texture.DataIsDecompressed = false;
  }
}

// As ReadBlocks, and each block is decoded once to take the texture's header
// and format record from the last bytes of its contents. The pixels stay
// compressed.
void CTpkLoader::ReadAffixBlocks() {
  for (std::int32_t i = 0; i < file_.TextureCount(); ++i) {
    CTpkTexture& texture = file_.GetTexture(i);
    in_.ChargeWork(kWorkPerTexture);
    if (texture.CompressedLength <= 0) continue;
    ByteArray block = in_.ReadBytes(texture.CompressedLength, texture.CompressedOffset);
    std::optional<ByteArray> contents = DecodeBlock(block);
    if (!contents) throw LoadError(LoadFailure::kTextureDataError);
    in_.ChargeDecoding(static_cast<std::int64_t>(contents->size()));
    if (static_cast<std::int64_t>(contents->size()) < codes::kAffixLength) {
      throw LoadError(LoadFailure::kTextureDataError);
    }
    ByteArray affix(contents->end() - codes::kAffixLength, contents->end());
    contents.reset();

    PackReader header(affix, 2 * codes::kAffixLength);
    ReadTextureHeader(header, texture);
    ReadPcFormatRecord(header, texture);
    texture.SetCmpData(std::move(block));
    texture.SetAffixData(std::move(affix));
    texture.DataIsDecompressed = false;
  }
}

}  // namespace quillet
