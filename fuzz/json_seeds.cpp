// Writes seed inputs for the JSON fuzz targets: the pack.json files of the
// two unpacked sample packs (after the byte that picks their folder), and the
// mod.json files of the sample mod and of the sample game folder's mod.
// Usage: fuzz_json_seeds CORPUS_ROOT
#include <filesystem>
#include <fstream>

#include "fuzz/json_folders.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  namespace fs = std::filesystem;
  const fs::path corpus(argv[1]);
  const fs::path work = quillet::fuzz::ProcessFolder("json-seeds");
  quillet::fuzz::MakePackFolders(work);
  quillet::fuzz::MakeModFolder(work);
  quillet::fuzz::MakeGameModFolder(work);
  fs::create_directories(corpus / "fuzz_pack_json");
  fs::create_directories(corpus / "fuzz_mod_json");
  for (const char which : {'a', 'b'}) {
    std::ofstream out(corpus / "fuzz_pack_json" / (std::string("seed-") + which), std::ios::binary);
    out << which << std::ifstream(work / std::string(1, which) / "pack.json", std::ios::binary).rdbuf();
  }
  std::ofstream(corpus / "fuzz_mod_json" / "seed-mod", std::ios::binary)
      << std::ifstream(work / "mod" / "mod.json", std::ios::binary).rdbuf();
  std::ofstream(corpus / "fuzz_mod_json" / "seed-game-mod", std::ios::binary)
      << std::ifstream(work / "game-mod" / "mod.json", std::ios::binary).rdbuf();
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return 0;
}
