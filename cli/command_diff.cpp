// diff A.bin B.bin [--json]: how two packs differ, texture by texture. The
// exit status is diff's: 0 the same, 1 different, 2 wrong usage; a pack that
// cannot be opened exits with 2 as well, as diff does for a missing file.
#include <cstdio>
#include <ostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/pack_session.h"
#include "cli/terminal_text.h"
#include "commands/edit_messages.h"
#include "commands/pack_compare.h"

namespace quillet::cli {
namespace {

constexpr int kExitTrouble = 2;

const char* KindWord(TextureDifference::Kind kind) {
  switch (kind) {
    case TextureDifference::Kind::kRemoved:
      return "removed";
    case TextureDifference::Kind::kAdded:
      return "added";
    case TextureDifference::Kind::kMoved:
      return "moved";
    case TextureDifference::Kind::kChanged:
      return "changed";
  }
  return "";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
  return text;
}

std::string PsnrText(double psnr) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", psnr);
  return text;
}

// "changed  SKY (0x22220001), texture 4: TexName; pixels differ (top level
// PSNR 41.20 dB); moved from texture 2"
void PrintText(const PackComparison& comparison, std::ostream& out) {
  if (!comparison.packFields.empty()) out << "pack     " << Joined(comparison.packFields) << '\n';
  for (const TextureDifference& d : comparison.textures) {
    std::string word = KindWord(d.kind);
    out << word << std::string(9 - word.size(), ' ') << Printable(d.name) << " (" << msg::HashText(d.hash)
        << "), texture " << (d.indexB >= 0 ? d.indexB : d.indexA);
    if (d.kind == TextureDifference::Kind::kMoved) out << ", was texture " << d.indexA;
    if (d.kind == TextureDifference::Kind::kChanged) {
      std::vector<std::string> parts;
      if (!d.fields.empty()) parts.push_back(Joined(d.fields));
      if (d.pixelsDiffer) {
        parts.push_back(d.psnr ? "pixels differ (top level PSNR " + PsnrText(*d.psnr) + " dB)"
                               : "pixels differ");
      }
      if (d.moved) parts.push_back("was texture " + std::to_string(d.indexA));
      out << ": ";
      for (std::size_t i = 0; i < parts.size(); ++i) out << (i == 0 ? "" : "; ") << parts[i];
    }
    out << '\n';
  }
}

void PrintJson(const PackComparison& comparison, std::ostream& out) {
  out << "{\n  \"equal\": " << (comparison.Equal() ? "true" : "false") << ",\n  \"pack_fields\": [";
  for (std::size_t i = 0; i < comparison.packFields.size(); ++i) {
    out << (i == 0 ? "" : ", ") << JsonString(comparison.packFields[i]);
  }
  out << "],\n  \"textures\": [";
  for (std::size_t n = 0; n < comparison.textures.size(); ++n) {
    const TextureDifference& d = comparison.textures[n];
    out << (n == 0 ? "\n" : ",\n") << "    {\"change\": \"" << KindWord(d.kind)
        << "\", \"name\": " << JsonString(d.name) << ", \"hash\": " << d.hash << ", \"index_a\": " << d.indexA
        << ", \"index_b\": " << d.indexB << ", \"fields\": [";
    for (std::size_t i = 0; i < d.fields.size(); ++i) out << (i == 0 ? "" : ", ") << JsonString(d.fields[i]);
    out << "], \"pixels_differ\": " << (d.pixelsDiffer ? "true" : "false")
        << ", \"moved\": " << (d.moved || d.kind == TextureDifference::Kind::kMoved ? "true" : "false")
        << ", \"psnr\": " << (d.psnr ? PsnrText(*d.psnr) : "null") << "}";
  }
  out << (comparison.textures.empty() ? "]\n" : "\n  ]\n") << "}\n";
}

}  // namespace

int RunDiff(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const bool json = TakeFlag(args, "--json");
  ExpectCount(args, 2);
  PackSession first(console);
  if (!first.Open(args[0])) return kExitTrouble;
  PackSession second(console);
  if (!second.Open(args[1])) return kExitTrouble;
  const PackComparison comparison = ComparePacks(*first.session.CurrentFile(), *second.session.CurrentFile());
  for (const auto& [pack, indexes] :
       {std::pair{args[0], comparison.undecodableA}, {args[1], comparison.undecodableB}}) {
    for (const std::int32_t index : indexes) console.err << msg::DiffUndecodable(pack, index) << '\n';
  }
  if (json) {
    PrintJson(comparison, console.out);
  } else {
    PrintText(comparison, console.out);
  }
  return comparison.Equal() ? kExitOk : kExitFailed;
}

}  // namespace quillet::cli
