// diff A.bin B.bin [--json]: how two packs differ, texture by texture. The
// exit status is diff's: 0 the same, 1 different, 2 wrong usage; a pack that
// cannot be opened exits with 2 as well, as diff does for a missing file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/pack_session.h"
#include "cli/terminal_text.h"
#include "commands/compare/pack_compare.h"
#include "commands/folder/json_document.h"
#include "commands/texts/edit_messages.h"
#include "common/hash_text.h"
#include "pack/bundle_file.h"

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
    out << word << std::string(9 - word.size(), ' ') << Printable(d.name) << " (" << HashText(d.hash)
        << "), texture " << (d.indexB >= 0 ? d.indexB : d.indexA);
    if (d.kind == TextureDifference::Kind::kMoved) out << ", was texture " << d.indexA;
    if (d.kind == TextureDifference::Kind::kChanged) {
      std::vector<std::string> parts;
      if (!d.fields.empty()) parts.push_back(Joined(d.fields));
      if (d.pixelsDiffer) {
        parts.push_back(d.psnr ? msg::PixelsDifferPsnr(PsnrText(*d.psnr)) : "pixels differ");
      }
      if (d.moved) parts.push_back(msg::WasTexture(d.indexA));
      out << ": ";
      for (std::size_t i = 0; i < parts.size(); ++i) out << (i == 0 ? "" : "; ") << parts[i];
    }
    out << '\n';
  }
}

// The same as one JSON object; the PSNR rounded to hundredths of a decibel.
// Text beyond ASCII is written escaped, so that no name can send control
// characters to a terminal.
Json ComparisonJson(const PackComparison& comparison) {
  Json textures = Json::array();
  for (const TextureDifference& d : comparison.textures) {
    textures.push_back(Json{{"change", KindWord(d.kind)},
                            {"name", d.name},
                            {"hash", d.hash},
                            {"index_a", d.indexA},
                            {"index_b", d.indexB},
                            {"fields", d.fields},
                            {"pixels_differ", d.pixelsDiffer},
                            {"moved", d.moved || d.kind == TextureDifference::Kind::kMoved},
                            {"psnr", d.psnr ? Json(std::round(*d.psnr * 100) / 100) : Json(nullptr)}});
  }
  return Json{{"equal", comparison.Equal()}, {"pack_fields", comparison.packFields}, {"textures", textures}};
}

void PrintJson(const PackComparison& comparison, std::ostream& out) {
  out << ComparisonJson(comparison).dump(2, ' ', true) << '\n';
}

void TellUndecodable(const PackComparison& comparison, const std::string& a, const std::string& b,
                     Console& console) {
  for (const auto& [pack, indexes] : {std::pair{a, comparison.undecodableA}, {b, comparison.undecodableB}}) {
    for (const std::int32_t index : indexes) console.err << msg::DiffUndecodable(pack, index) << '\n';
  }
}

// Two files that hold packs among other chunks: their packs pairwise, by
// index, and how many other chunks differ. Nothing is printed for packs that
// are the same.
int DiffEveryPack(PackSession& first, PackSession& second, const std::vector<std::string>& files, bool json,
                  Console& console) {
  const std::int32_t countA = static_cast<std::int32_t>(first.session.Packs().size());
  const std::int32_t countB = static_cast<std::int32_t>(second.session.Packs().size());
  Json packs = Json::array();
  bool equal = countA == countB;
  for (std::int32_t k = 0; k < std::max(countA, countB); ++k) {
    if (k >= countA || k >= countB) {
      const std::string& only = files[k < countA ? 0 : 1];
      if (json) {
        packs.push_back(Json{{"index", k}, {"only_in", only}});
      } else {
        console.out << msg::DiffPackOnlyIn(k, only) << '\n';
      }
      continue;
    }
    for (PackSession* session : {&first, &second}) {
      session->session.ChoosePack(k);
      if (session->session.ChosenPack() != k) return kExitTrouble;
    }
    const PackComparison comparison =
        ComparePacks(*first.session.CurrentFile(), *second.session.CurrentFile());
    TellUndecodable(comparison, files[0], files[1], console);
    if (comparison.Equal()) continue;
    equal = false;
    const std::string& identifier = second.session.CurrentFile()->FileInfo.Identifier;
    if (json) {
      Json pack = ComparisonJson(comparison);
      pack["index"] = k;
      pack["identifier"] = identifier;
      packs.push_back(std::move(pack));
    } else {
      console.out << msg::DiffPackHeading(k, Printable(identifier)) << '\n';
      PrintText(comparison, console.out);
    }
  }
  const std::int64_t chunks = ChangedOtherChunks(first.session.Bundle(), second.session.Bundle());
  equal = equal && chunks == 0;
  if (json) {
    const Json all{{"equal", equal}, {"packs", packs}, {"other_chunks_changed", chunks}};
    console.out << all.dump(2, ' ', true) << '\n';
  } else if (chunks > 0) {
    console.out << msg::DiffOtherChunks(chunks) << '\n';
  }
  return equal ? kExitOk : kExitFailed;
}

}  // namespace

int RunDiff(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const bool json = TakeFlag(args, "--json");
  ExpectCount(args, 2);
  // A pack that cannot be read is one object too, for tools that read the
  // output.
  const auto unreadable = [&](const PackSession& pack, const std::string& argument) {
    if (json) console.out << Json{{"error", pack.failure}, {"file", argument}}.dump(2, ' ', true) << '\n';
    return kExitTrouble;
  };
  PackSession first(console);
  if (!first.Open(args[0], PackScope::kEvery)) return unreadable(first, args[0]);
  PackSession second(console);
  if (!second.Open(args[1], PackScope::kEvery)) return unreadable(second, args[1]);
  if ((first.session.InBundle() || second.session.InBundle()) && !first.PackNamed()) {
    return DiffEveryPack(first, second, args, json, console);
  }
  const PackComparison comparison = ComparePacks(*first.session.CurrentFile(), *second.session.CurrentFile());
  TellUndecodable(comparison, args[0], args[1], console);
  if (json) {
    PrintJson(comparison, console.out);
  } else {
    PrintText(comparison, console.out);
  }
  return comparison.Equal() ? kExitOk : kExitFailed;
}

}  // namespace quillet::cli
