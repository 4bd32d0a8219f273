#include "pack/record_readers.h"

#include "pack/pack_codes.h"

namespace quillet {

void ReadTextureHeader(PackReader& in, CTpkTexture& texture) {
  texture.TexNull1 = in.ReadLong();
  texture.TexNull2 = in.ReadLong();
  texture.TexNull3 = in.ReadLong();
  texture.TexName = in.ReadFixedString(codes::kTextureNameWidth);
  in.ReadLong();  // the hash again; the hash list is what counts
  texture.TexF1 = in.ReadLong();
  texture.TexNull4 = in.ReadLong();
  texture.TexMemStart = in.ReadLong();
  texture.TexPaletteOffset = in.ReadLong();
  texture.TexLength = in.ReadLong();
  texture.TexPaletteLength = in.ReadLong();
  texture.TexPitchOrLinearSize = in.ReadLong();
  texture.TexWidth = in.ReadInteger();
  texture.TexHeight = in.ReadInteger();
  texture.TexF2 = in.ReadLong();
  texture.TexF3 = in.ReadLong();
  texture.TexF4 = in.ReadLong();
  texture.TexF5 = in.ReadLong();
  texture.TexF6 = in.ReadLong();
  texture.TexF7 = in.ReadLong();
  texture.TexF8 = in.ReadLong();
  texture.TexF9 = in.ReadLong();
  in.SkipBytes(codes::kTextureHeaderTailLength);
}

void ReadPcFormatRecord(PackReader& in, CTpkTexture& texture) {
  texture.FmtNull1 = in.ReadLong();
  texture.FmtNull2 = in.ReadLong();
  texture.FmtAlphaChannel = in.ReadLong();
  texture.FmtD1 = in.ReadLong();
  texture.FmtD2 = in.ReadLong();
  texture.FmtFormat = in.ReadLong();
  texture.FmtNull3 = in.ReadLong();
  texture.FmtNull4 = in.ReadLong();
}

void ReadXboxFormatRecord(PackReader& in, CTpkTexture& texture) {
  texture.FmtAlphaChannel = in.ReadLong();
  texture.FmtD1 = in.ReadLong();
  texture.FmtD2 = in.ReadLong();
  texture.FmtFormatXBOX = in.ReadLong();
  in.SkipBytes(codes::kXboxFormatTailLength);
  texture.FmtFormat = codes::FormatFromXbox(texture.FmtFormatXBOX);
}

}  // namespace quillet
