// Writes seed inputs for the JSON fuzz targets: the pack.json files of the
// two unpacked sample packs (after the byte that picks their folder), short
// pack.json files that name the pictures of the folders with templates, and
// the mod.json files of the sample mod and of the sample game folder's mod.
// Usage: fuzz_json_seeds CORPUS_ROOT
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/folder/json_document.h"
#include "commands/texts/edit_messages.h"
#include "common/hash_text.h"
#include "fuzz/json_folders.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  namespace fs = std::filesystem;
  const fs::path corpus(argv[1]);
  const fs::path work = quillet::fuzz::ProcessFolder("json-seeds");
  quillet::fuzz::MakePackFolders(work);
  quillet::fuzz::MakeShortFolders(work);
  quillet::fuzz::MakeModFolder(work);
  quillet::fuzz::MakeGameModFolder(work);
  fs::create_directories(corpus / "fuzz_pack_json");
  fs::create_directories(corpus / "fuzz_mod_json");
  for (const char which : {'a', 'b'}) {
    std::ofstream out(corpus / "fuzz_pack_json" / (std::string("seed-") + which), std::ios::binary);
    out << which << std::ifstream(work / std::string(1, which) / "pack.json", std::ios::binary).rdbuf();
  }
  // Every file of the folder a texture, one with a hash, one in another
  // format, one like a texture of the template; the Xbox template confirms
  // no hash, so there every texture and the pack have one.
  for (const char which : {'s', 'x'}) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(work / std::string(1, which))) {
      const auto file = entry.path().filename().u8string();
      const auto extension = entry.path().extension();
      if (extension == ".png" || extension == ".dds") files.emplace_back(file.begin(), file.end());
    }
    std::sort(files.begin(), files.end());
    quillet::Json textures = quillet::Json::array();
    int n = 0;
    for (const std::string& file : files) {
      quillet::Json texture{{"file", file}, {"name", "NEW_" + std::to_string(n)}};
      if (which == 'x' || n == 0) texture["hash"] = quillet::HashText(0x7000u + static_cast<unsigned>(n));
      if (n == 1) texture["format"] = which == 'x' ? "DXT3" : "A8R8G8B8";
      if (n == 2) texture["like"] = "0";
      textures.push_back(std::move(texture));
      ++n;
    }
    quillet::Json pack{{"identifier", "FUZZ"}};
    if (which == 'x') pack["hash"] = "0x0000F022";
    std::ofstream(corpus / "fuzz_pack_json" / (std::string("seed-short-") + which), std::ios::binary)
        << which << quillet::Json{{"pack", pack}, {"textures", textures}}.dump(2);
  }
  std::ofstream(corpus / "fuzz_mod_json" / "seed-mod", std::ios::binary)
      << std::ifstream(work / "mod" / "mod.json", std::ios::binary).rdbuf();
  std::ofstream(corpus / "fuzz_mod_json" / "seed-game-mod", std::ios::binary)
      << std::ifstream(work / "game-mod" / "mod.json", std::ios::binary).rdbuf();
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return 0;
}
