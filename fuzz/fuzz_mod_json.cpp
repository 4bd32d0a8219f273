// Any text as a mod's mod.json, read with the files of a mod of one pack and
// with those of a mod of a game folder. A mod of one pack is checked against
// the plain sample pack and applied to it in memory; a mod of a game folder
// is checked against the sample game folder (in memory), installed, listed
// and uninstalled, after which every texture is as it was. Every fault is a
// refusal naming where it is, never a crash, a hang or a texture lost.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>

#include "commands/folder/json_document.h"
#include "commands/mods/content_digest.h"
#include "commands/mods/mod_install.h"
#include "fuzz/json_folders.h"

namespace {

namespace fs = std::filesystem;

struct Folders {
  fs::path root;
  std::vector<std::pair<std::string, quillet::ByteArray>> game;
};

const Folders& Made() {
  static const Folders folders = [] {
    Folders made;
    made.root = quillet::fuzz::ProcessFolder("mod-json");
    quillet::fuzz::MakeModFolder(made.root);
    quillet::fuzz::MakeGameModFolder(made.root);
    made.game = quillet::fuzz::GameFolderFiles(made.root / "game-pristine");
    return made;
  }();
  return folders;
}

// Every texture of every pack of the game folder's files, with its digest.
std::map<std::string, std::string> Textures(const fs::path& game) {
  std::map<std::string, std::string> digests;
  for (const auto& [path, bytes] : Made().game) {
    quillet::fuzz::QuietReporter reporter;
    quillet::Session session(reporter);
    if (!session.OpenFile(game / quillet::Utf8Path(path)).Done()) continue;
    for (const quillet::PackEntry& pack : session.Packs()) {
      if (pack.index != session.ChosenPack() && !session.ChoosePack(pack.index).Done()) continue;
      const quillet::CTpkFile& file = *session.CurrentFile();
      for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
        const quillet::DecodedTexture decoded = session.Decode(i);
        const quillet::CTpkTexture& texture = file.GetTexture(i);
        digests[path + "|" + pack.identifier + "|" + std::to_string(texture.Hash) + "|" + texture.TexName] =
            decoded.texture ? quillet::ContentDigest(*decoded.texture) : "undecodable";
      }
    }
  }
  return digests;
}

void ApplyToPack(const quillet::Mod& mod, bool force) {
  quillet::fuzz::QuietReporter reporter;
  quillet::Session session(reporter);
  if (!session.OpenFile(Made().root / "b.bin").Done()) return;
  quillet::Text refusal;
  const quillet::ModFile* file = quillet::ModFileFor(session, mod, refusal);
  if (file == nullptr) return;
  session.RunModPlan(quillet::PlanApply(session, mod, *file), force);
}

// Installed and uninstalled again, the game folder holds every texture it
// held before.
void InstallIntoGame(const quillet::Mod& mod, bool force) {
  const fs::path modFolder = Made().root / "game-mod";
  const fs::path game = Made().root / "game";
  static const std::map<std::string, std::string> before = Textures(game);
  quillet::GameModOptions options;
  options.force = force;
  options.dryRun = true;
  quillet::InstallMod(game, modFolder, options);
  options.dryRun = false;
  const quillet::GameModReport installed = quillet::InstallMod(game, modFolder, options);
  if (installed.Done() && installed.changes > 0) {
    quillet::ListInstalledMods(game);
    options.force = true;
    const quillet::GameModReport uninstalled = quillet::UninstallMod(game, mod.name, options);
    if (uninstalled.Done() && Textures(game) != before) std::abort();
  }
  quillet::fuzz::RestoreGameFolder(game, Made().game);
}

// The input as the mod.json of the mod folder `name`, read with its files.
std::optional<quillet::Mod> Read(const std::uint8_t* data, std::size_t size, const char* name) {
  std::ofstream(Made().root / name / "mod.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    return quillet::ReadModFolder(Made().root / name);
  } catch (const quillet::JsonFileError&) {
  } catch (const quillet::FileError&) {
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool force = size > 0 && (data[0] & 1) != 0;
  if (const auto mod = Read(data, size, "mod"); mod && mod->format == quillet::kModJsonFormat) {
    ApplyToPack(*mod, force);
  }
  if (const auto mod = Read(data, size, "game-mod"); mod && mod->format == quillet::kGameModJsonFormat) {
    InstallIntoGame(*mod, force);
  }
  return 0;
}
