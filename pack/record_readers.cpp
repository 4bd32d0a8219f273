/*
 * Fills textures from fixed-size records, taking fields one after another from the reader's
 * position. The order of the statements is the stored layout, so moving or dropping a read shifts
 * every later field. Each function ends just past its record, which lets a caller read records
 * back to back.
 */
#include "pack/record_readers.h"

#include "pack/pack_codes.h"

namespace quillet {

// The name starts at byte 12 and the width at byte 68; the fields end at 104, and the 20-byte tail
// completes the 124 bytes.
void ReadTextureHeader(PackReader& in, CTpkTexture& texture) {
  texture.TexNull1 = in.ReadI32();
  texture.TexNull2 = in.ReadI32();
  texture.TexNull3 = in.ReadI32();
  texture.TexName = in.ReadFixedString(codes::kTextureNameWidth);
  in.ReadI32();  // the hash again; the hash list is what counts
  texture.TexF1 = in.ReadI32();
  texture.TexNull4 = in.ReadI32();
  texture.TexMemStart = in.ReadI32();
  texture.TexPaletteOffset = in.ReadI32();
  texture.TexLength = in.ReadI32();
  texture.TexPaletteLength = in.ReadI32();
  texture.TexPitchOrLinearSize = in.ReadI32();
  texture.TexWidth = in.ReadI16();
  texture.TexHeight = in.ReadI16();
  texture.TexF2 = in.ReadI32();
  texture.TexF3 = in.ReadI32();
  texture.TexF4 = in.ReadI32();
  texture.TexF5 = in.ReadI32();
  texture.TexF6 = in.ReadI32();
  texture.TexF7 = in.ReadI32();
  texture.TexF8 = in.ReadI32();
  texture.TexF9 = in.ReadI32();
  in.SkipBytes(codes::kTextureHeaderTailLength);
}

void ReadPcFormatRecord(PackReader& in, CTpkTexture& texture) {
  texture.FmtNull1 = in.ReadI32();
  texture.FmtNull2 = in.ReadI32();
  texture.FmtAlphaChannel = in.ReadI32();
  texture.FmtD1 = in.ReadI32();
  texture.FmtD2 = in.ReadI32();
  texture.FmtFormat = in.ReadI32();
  texture.FmtNull3 = in.ReadI32();
  texture.FmtNull4 = in.ReadI32();
}

void ReadXboxFormatRecord(PackReader& in, CTpkTexture& texture) {
  texture.FmtAlphaChannel = in.ReadI32();
  texture.FmtD1 = in.ReadI32();
  texture.FmtD2 = in.ReadI32();
  texture.FmtFormatXBOX = in.ReadI32();
  in.SkipBytes(codes::kXboxFormatTailLength);
  // Code 12 becomes DXT1. An unlisted code becomes 0, which is in no format table, so
  // MarkUnknownFormats flags the texture.
  texture.FmtFormat = codes::FormatFromXbox(texture.FmtFormatXBOX);
}

// An entry takes 20 bytes, or 24 with the decoded length. A wrong flag would misplace the next
// field and every later entry.
void ReadCompressedEntry(PackReader& in, CTpkTexture& texture, bool withDecompLength) {
  in.SkipBytes(4);
  texture.CompressedOffset = in.ReadI32();
  texture.CompressedLength = in.ReadI32();
  if (withDecompLength) texture.CompressedDecompLength = in.ReadI32();
  texture.CompressedUnk1 = in.ReadI32();
  in.SkipBytes(4);
}

}  // namespace quillet
