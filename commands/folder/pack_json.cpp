/*
 * Carries the fields of a pack and its textures between the model objects and the JSON of
 * pack.json, in both directions. Unpacking calls the two Write functions. Packing reads the pack's
 * fields first, because the platform found there decides how each texture entry is read. Each
 * reader mirrors its writer key by key and checks a value's range before narrowing it, so a field
 * added on one side needs its counterpart on the other and in the list of allowed names. Bad
 * values are reported through Fail on the JSON value concerned.
 */
#include "commands/folder/pack_json.h"

#include <limits>

#include "commands/texts/edit_messages.h"
#include "commands/texts/folder_messages.h"
#include "common/hash_text.h"
#include "common/text_1252.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

// Both limits are 64-bit so that Integer compares the number at full width, before the cast to 32
// bits could wrap it.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
// Far more than the largest texture with all its levels (4096 x 4096 x 4
// bytes and a third more).
constexpr std::int64_t kLargestData = std::int64_t{256} << 20;

// The cast keeps the bit pattern, so -1 is written as the hash with all 32 bits set, and ReadHex
// turns it back into -1.
std::string Hex(std::int32_t value) { return HashText(static_cast<std::uint32_t>(value)); }

std::int32_t ReadHex(const JsonValue& in, std::string_view key) {
  return static_cast<std::int32_t>(in.Member(key).Hex32());
}

std::int32_t ReadInt32(const JsonValue& in, std::string_view key, std::int64_t min = kInt32Min) {
  return static_cast<std::int32_t>(in.Member(key).Integer(min, kInt32Max));
}

// A text that the file's fixed field of `width` bytes gives back as it is.
std::string ReadFieldText(const JsonValue& in, std::string_view key, std::size_t width) {
  const JsonValue value = in.Member(key);
  std::string text = value.String();
  // The round trip through the fixed field catches any text that would come back changed, so the
  // pack never silently holds another name than the JSON gives.
  if (DecodeFixedString(EncodeFixedString(text, width)) != text) {
    value.Fail(msg::JsonTextTooLong(static_cast<std::int64_t>(width)));
  }
  return text;
}

// The values kept without known meaning, by the names the records give them.
struct KeptField {
  std::string_view name;
  std::int32_t CTpkTexture::*field;
};

// This one table drives the writing of "kept", the check for unexpected members and the reading,
// so a new row takes effect in all three at once.
constexpr KeptField kKeptFields[] = {
    {"TexNull1", &CTpkTexture::TexNull1}, {"TexNull2", &CTpkTexture::TexNull2},
    {"TexNull3", &CTpkTexture::TexNull3}, {"TexNull4", &CTpkTexture::TexNull4},
    {"TexF1", &CTpkTexture::TexF1},       {"TexF2", &CTpkTexture::TexF2},
    {"TexF3", &CTpkTexture::TexF3},       {"TexF4", &CTpkTexture::TexF4},
    {"TexF5", &CTpkTexture::TexF5},       {"TexF6", &CTpkTexture::TexF6},
    {"TexF7", &CTpkTexture::TexF7},       {"TexF8", &CTpkTexture::TexF8},
    {"TexF9", &CTpkTexture::TexF9},       {"FmtNull1", &CTpkTexture::FmtNull1},
    {"FmtNull2", &CTpkTexture::FmtNull2}, {"FmtNull3", &CTpkTexture::FmtNull3},
    {"FmtNull4", &CTpkTexture::FmtNull4}, {"FmtD1", &CTpkTexture::FmtD1},
    {"FmtD2", &CTpkTexture::FmtD2},       {"CompressedUnk1", &CTpkTexture::CompressedUnk1},
};

// A code without a known name is written as hex, so it isn't lost; ReadFormat takes names and hex
// codes alike.
std::string FormatText(std::int32_t format) {
  const codes::PixelFormatInfo* info = codes::FindPixelFormat(format);
  return info != nullptr ? std::string(info->name) : Hex(format);
}

}  // namespace

// Names are compared exactly, case included, and come before the hex form. A value that isn't a
// string, or a text that is neither a known name nor starts with "0x", ends in Fail.
std::int32_t ReadFormat(const JsonValue& value) {
  if (value.IsString()) {
    const std::string text = value.String();
    for (const codes::PixelFormatInfo& info : codes::kPixelFormats) {
      if (info.name == text) return info.code;
    }
    if (text.rfind("0x", 0) == 0) return static_cast<std::int32_t>(value.Hex32());
  }
  value.Fail(msg::kJsonExpectedFormat);
}

// BuildPackFromFolder adds its own keys, such as "file" and "block", and refuses entries with any
// other member. The list doesn't depend on the platform: "xboxFormat" and "decodedLength" are
// allowed everywhere but read only where the platform has them.
std::vector<std::string_view> TextureFieldNames() {
  return {"name",          "hash",       "width",      "height",        "format",        "xboxFormat",
          "alphaChannel",  "dataOffset", "dataLength", "paletteOffset", "paletteLength", "pitchOrLinearSize",
          "decodedLength", "kept"};
}

void WritePackFields(const CTpkFile& pack, Json& out) {
  const CTpkFileInfo& info = pack.FileInfo;
  out["platform"] = info.Platform;
  out["identifier"] = info.Identifier;
  out["filePath"] = info.FilePath;
  out["hash"] = Hex(info.Hash);
  out["linkKept"] = Json{{"HeadLinkNull1", Hex(info.HeadLinkNull1)},
                         {"HeadLinkNull2", Hex(info.HeadLinkNull2)},
                         {"HeadLinkUnk1", Hex(info.HeadLinkUnk1)}};
}

void ReadPackFields(const JsonValue& in, CTpkFile& pack) {
  CTpkFileInfo& info = pack.FileInfo;
  const JsonValue platform = in.Member("platform");
  info.Platform = static_cast<std::int32_t>(platform.Integer(kInt32Min, kInt32Max));
  // The platform has to be resolved before the texts, since its table entry gives the widths that
  // the identifier and file path must fit.
  const codes::PlatformInfo* facts = codes::FindPlatform(info.Platform);
  if (facts == nullptr) platform.Fail(msg::kJsonExpectedPackPlatform);
  info.Identifier = ReadFieldText(in, "identifier", facts->identifierWidth);
  info.FilePath = ReadFieldText(in, "filePath", facts->filePathWidth);
  info.Hash = ReadHex(in, "hash");
  const JsonValue link = in.Member("linkKept");
  link.OnlyMembers({"HeadLinkNull1", "HeadLinkNull2", "HeadLinkUnk1"});
  info.HeadLinkNull1 = ReadHex(link, "HeadLinkNull1");
  info.HeadLinkNull2 = ReadHex(link, "HeadLinkNull2");
  info.HeadLinkUnk1 = ReadHex(link, "HeadLinkUnk1");
}

void WriteTextureFields(const CTpkTexture& texture, std::int32_t platform, Json& out) {
  out["name"] = texture.TexName;
  out["hash"] = Hex(texture.Hash);
  out["width"] = texture.TexWidth;
  out["height"] = texture.TexHeight;
  out["format"] = FormatText(texture.FmtFormat);
  if (platform == codes::kPlatformXbox) out["xboxFormat"] = Hex(texture.FmtFormatXBOX);
  out["alphaChannel"] = texture.FmtAlphaChannel;
  out["dataOffset"] = texture.TexMemStart;
  out["dataLength"] = texture.TexLength;
  out["paletteOffset"] = texture.TexPaletteOffset;
  out["paletteLength"] = texture.TexPaletteLength;
  out["pitchOrLinearSize"] = texture.TexPitchOrLinearSize;
  // ReadTextureFields asks the same HasDecompLength question, so the key is written exactly where
  // it will be read.
  if (codes::HasDecompLength(platform)) out["decodedLength"] = texture.CompressedDecompLength;
  Json kept = Json::object();
  for (const KeptField& field : kKeptFields) kept[std::string(field.name)] = Hex(texture.*field.field);
  out["kept"] = std::move(kept);
}

// Fills the texture from its entry and returns true only if both offsets were given. With either
// one absent, even if the other was read, BuildPackFromFolder calls PlaceAtEnd for the texture.
bool ReadTextureFields(const JsonValue& in, std::int32_t platform, CTpkTexture& texture, bool withHeaders) {
  texture.TexName = ReadFieldText(in, "name", static_cast<std::size_t>(codes::kTextureNameWidth));
  texture.Hash = ReadHex(in, "hash");
  // Without texture headers the fields read as 0; with them, a texture is
  // at least one pixel on a side.
  const std::int64_t smallestSide = withHeaders ? 1 : 0;
  // The upper limit of 32767 is the largest value the cast to 16 signed bits keeps.
  texture.TexWidth = static_cast<std::int16_t>(in.Member("width").Integer(smallestSide, 32767));
  texture.TexHeight = static_cast<std::int16_t>(in.Member("height").Integer(smallestSide, 32767));
  if (platform == codes::kPlatformXbox) {
    // The Xbox record holds its own code; the pixel format follows from it.
    texture.FmtFormatXBOX = ReadHex(in, "xboxFormat");
    texture.FmtFormat = codes::FormatFromXbox(texture.FmtFormatXBOX);
    const JsonValue format = in.Member("format");
    // "format" is redundant here and serves as a cross-check: editing it without "xboxFormat", or
    // the reverse, is refused unless both still name the same pixel format.
    if (ReadFormat(format) != texture.FmtFormat) {
      format.Fail(msg::JsonFormatNotXboxFormat(FormatText(texture.FmtFormat)));
    }
  } else {
    texture.FmtFormat = ReadFormat(in.Member("format"));
  }
  texture.FmtAlphaChannel = ReadInt32(in, "alphaChannel");
  // Find rather than Member makes the offsets optional, and the return value at the end depends on
  // whether both were found.
  const auto dataOffset = in.Find("dataOffset");
  const auto paletteOffset = in.Find("paletteOffset");
  if (dataOffset) texture.TexMemStart = static_cast<std::int32_t>(dataOffset->Integer(kInt32Min, kInt32Max));
  if (paletteOffset) {
    texture.TexPaletteOffset = static_cast<std::int32_t>(paletteOffset->Integer(kInt32Min, kInt32Max));
  }
  // The cap of 256 << 20 is 268435456, well below the 32-bit maximum, so the cast keeps every
  // accepted length.
  texture.TexLength = static_cast<std::int32_t>(in.Member("dataLength").Integer(0, kLargestData));
  texture.TexPaletteLength = static_cast<std::int32_t>(in.Member("paletteLength").Integer(0, kLargestData));
  texture.TexPitchOrLinearSize = ReadInt32(in, "pitchOrLinearSize");
  if (codes::HasDecompLength(platform)) texture.CompressedDecompLength = ReadInt32(in, "decodedLength");
  const JsonValue kept = in.Member("kept");
  std::vector<std::string_view> names;
  for (const KeptField& field : kKeptFields) names.push_back(field.name);
  // Checking the names first turns a misspelt key into an error instead of an ignored value.
  kept.OnlyMembers(names);
  for (const KeptField& field : kKeptFields) texture.*field.field = ReadHex(kept, field.name);
  return dataOffset && paletteOffset;
}

}  // namespace quillet
