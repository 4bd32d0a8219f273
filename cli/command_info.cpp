#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/pack_session.h"
#include "cli/terminal_text.h"
#include "commands/texts/bundle_messages.h"
#include "commands/texts/texture_list_text.h"
#include "pack/format_names.h"
#include "pack/size_bytes.h"
#include "pack/texture_names.h"

namespace quillet::cli {
namespace {

constexpr std::size_t kNameColumn = 24;  // the width of the name field in a pack

std::size_t CodePoints(const std::string& utf8) {
  // Bytes of the form 10xxxxxx continue a character and are not counted, so "é", stored as C3 A9,
  // counts as 1 where size() gives 2.
  return static_cast<std::size_t>(std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

const char* Bool(bool value) { return value ? "true" : "false"; }

// The texture list under its heading.
void PrintTextures(const CTpkFile& file, std::ostream& out) {
  std::size_t nameWidth = kNameColumn;
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    nameWidth = std::max(nameWidth, CodePoints(file.GetTexture(i).TexName));
  }
  const auto padded = [&](const std::string& name) {
    return name + std::string(nameWidth - CodePoints(name), ' ');
  };
  // The index counts from 0, the window's "#" from 1; both name a texture.
  out << "Index      #  " << padded("Name") << "  Hash      Width  Height  Format\n";
  // Where the pack's textures carry the hashes of their names, one that does
  // not (a renamed texture) is marked.
  const bool namesGiveHashes = PackConfirmsNameHash(file);
  bool marked = false;
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    const CTpkTexture& texture = file.GetTexture(i);
    const TextureListRow row = MakeTextureListRow(texture, i);
    const std::string number = "#" + std::to_string(i + 1);
    const bool mark =
        namesGiveHashes && static_cast<std::uint32_t>(texture.Hash) != NameHash(texture.TexName);
    marked = marked || mark;
    out << RightAligned(i, 5) << "  " << std::string(number.size() < 5 ? 5 - number.size() : 0, ' ') << number
        << "  " << padded(Printable(row.name)) << "  " << row.hash << (mark ? "*  " : "   ") << row.width
        << "    " << row.height << "  " << row.format << '\n';
  }
  if (marked) out << msg::kHashNotOfName << '\n';
}

const char* FactName(SizeFact fact) {
  switch (fact) {
    case SizeFact::kLog2Width:
      return "log2_width";
    case SizeFact::kLog2Height:
      return "log2_height";
    case SizeFact::kLevelCount:
      return "level_count";
  }
  return "";
}

// What the pack's own textures confirm: that names give their hashes, and
// which bytes of the values of unknown meaning follow the size (each with
// its record, offset there, value and byte, what it follows, and in how many
// textures it does).
void PrintConfirmed(const CTpkFile& file, std::ostream& out) {
  out << "  \"confirmed\": {\n"
      << "    \"name_hash\": " << Bool(PackConfirmsNameHash(file)) << ",\n"
      << "    \"size_bytes\": [";
  const std::vector<SizeByte> bytes = FindSizeBytes(file);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const SizeByte& size = bytes[i];
    out << (i == 0 ? "\n" : ",\n") << "      {\"record\": \""
        << (size.value->inFormatRecord ? "format_record" : "texture_header")
        << "\", \"offset\": " << size.OffsetIn(file.FileInfo.Platform) << ", \"value\": \""
        << size.value->name << "\", \"byte\": " << size.byte << ", \"follows\": [";
    for (std::size_t f = 0; f < size.facts.size(); ++f) {
      out << (f == 0 ? "\"" : ", \"") << FactName(size.facts[f]) << '"';
    }
    out << "], \"textures\": " << size.textures << "}";
  }
  out << (bytes.empty() ? "]\n" : "\n    ]\n") << "  },\n";
}

void PrintText(const CTpkFile& file, std::ostream& out) {
  out << PackStatusText(file) << '\n';
  PrintTextures(file, out);
}

void PrintJson(const CTpkFile& file, std::ostream& out) {
  out << "{\n"
      << "  \"platform\": " << file.FileInfo.Platform << ",\n"
      << "  \"platform_label\": " << JsonString(std::string(PlatformLabel(file.FileInfo.Platform))) << ",\n"
      << "  \"compressed\": " << Bool(file.CompressedData) << ",\n"
      << "  \"inner_meta\": " << Bool(file.InnerMeta) << ",\n";
  PrintConfirmed(file, out);
  out << "  \"textures\": [";
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    const CTpkTexture& texture = file.GetTexture(i);
    out << (i == 0 ? "\n" : ",\n") << "    {\"index\": " << i << ", \"name\": " << JsonString(texture.TexName)
        << ", \"hash\": " << static_cast<std::uint32_t>(texture.Hash) << ", \"width\": " << texture.TexWidth
        << ", \"height\": " << texture.TexHeight << ", \"format\": "
        << JsonString(std::string(FormatDisplayName(texture.FmtFormat, texture.FmtAlphaChannel)))
        << ", \"format_code\": " << static_cast<std::uint32_t>(texture.FmtFormat)
        << ", \"length\": " << texture.TexLength << ", \"palette_length\": " << texture.TexPaletteLength
        << "}";
  }
  out << (file.TextureCount() > 0 ? "\n  ]\n" : "]\n") << "}\n";
}

// Every pack of a file that holds packs among other chunks, each under a
// heading that says where it lies.
bool PrintEveryPack(PackSession& pack, bool json, std::ostream& out) {
  std::ostringstream packs;
  bool first = true;
  for (const std::int32_t k : pack.PacksToVisit()) {
    if (!pack.session.ChoosePack(k).Done() && pack.session.ChosenPack() != k) return false;
    const CTpkFile& file = *pack.session.CurrentFile();
    const PackEntry entry = pack.session.Packs()[static_cast<std::size_t>(k)];
    if (json) {
      std::ostringstream one;
      PrintJson(file, one);
      std::string body = one.str();
      body.pop_back();  // its last line break
      std::string indented;
      for (const char c : body) indented += c == '\n' ? std::string("\n      ") : std::string(1, c);
      packs << (first ? "\n" : ",\n") << "    {\n      \"index\": " << k
            << ",\n      \"identifier\": " << JsonString(entry.identifier)
            << ",\n      \"offset\": " << entry.offset << ",\n      \"pack\": " << indented << "\n    }";
    } else {
      packs << (first ? "" : "\n")
            << msg::PackHeading(k, Printable(entry.identifier), PlatformLabel(file.FileInfo.Platform),
                                file.TextureCount(), entry.offset)
            << '\n';
      PrintTextures(file, packs);
    }
    first = false;
  }
  if (json) {
    out << "{\n  \"packs\": [" << packs.str() << "\n  ]\n}\n";
  } else {
    out << packs.str();
  }
  return true;
}

}  // namespace

// info PACK [--json]: the pack's platform, texture count and texture list, as
// the main window shows them; with --json one JSON object. Of a file that
// holds packs among other chunks (or is compressed whole), every pack under a
// heading; with --pack K exactly what info prints for that pack alone.
int RunInfo(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const bool json = TakeFlag(args, "--json");
  ExpectCount(args, 1);
  PackSession pack(console);
  if (!pack.Open(args[0], PackScope::kEvery)) return kExitFailed;
  if (pack.session.InBundle() && !pack.PackNamed()) {
    return PrintEveryPack(pack, json, console.out) ? kExitOk : kExitFailed;
  }
  const CTpkFile& file = *pack.session.CurrentFile();
  if (json) {
    PrintJson(file, console.out);
  } else {
    PrintText(file, console.out);
  }
  return kExitOk;
}

}  // namespace quillet::cli
