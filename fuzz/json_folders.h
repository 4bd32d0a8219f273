// The folders that the JSON fuzz targets read their pack.json and mod.json
// against, made the same way by the targets and by their seed program: a
// sample pack of platform 5 with header copies in its blocks ('a') and a
// plain PC pack ('b') unpacked, the pictures that short pack.json files name
// with their template packs ('s', 'x'), a mod of edits of the plain pack, and
// the sample game folder with a mod of edits of its files, whose texture
// files lie in the same mod folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "commands/folder/pack_folder.h"
#include "commands/folder/texture_files.h"
#include "commands/mods/mod_plan.h"
#include "commands/session/session.h"
#include "common/file_io.h"
#include "game_folder.h"
#include "pack/format_names.h"
#include "pack/texture_names.h"
#include "pack/tpk_loader.h"
#include "pack_builder.h"
#include "sample_packs.h"

namespace quillet::fuzz {

class QuietReporter : public Reporter {
 public:
  void ShowMessage(const Text&, Icon) override {}
  void SetStatus(const Text&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
};

// A folder of this process in memory (tmpfs) where the system has one.
inline std::filesystem::path ProcessFolder(std::string_view purpose) {
  std::error_code unknown;
  const std::filesystem::path inMemory("/dev/shm");
  const std::filesystem::path root =
      std::filesystem::is_directory(inMemory, unknown) ? inMemory : std::filesystem::temp_directory_path();
  std::filesystem::path made =
      root / ("quillet-fuzz-" + std::string(purpose) + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(made, unknown);
  std::filesystem::create_directories(made);
  return made;
}

inline std::filesystem::path WriteSamplePack(const std::filesystem::path& folder, char which) {
  const auto layout =
      which == 'a' ? test_support::SamplePack(test_support::kPlatformPc5, test_support::Storage::kAffix,
                                              test_support::BlockKind::kLz)
                   : test_support::SamplePack(test_support::kPlatformPc4, test_support::Storage::kPlain);
  const auto path = folder / (std::string(1, which) + ".bin");
  WriteOutputFile(path, test_support::PackBytes(layout), Durability::kUnsynced);
  return path;
}

// `root`/a and `root`/b: the two sample packs unpacked.
inline void MakePackFolders(const std::filesystem::path& root) {
  for (const char which : {'a', 'b'}) {
    QuietReporter reporter;
    Session session(reporter);
    session.OpenFile(WriteSamplePack(root, which));
    UnpackPack(session, root / std::string(1, which), ExportKind::kDds);
  }
}

// The templates of the short pack.json files: 's' a compressed pack of
// platform 5 whose textures and own hash are the hashes of their names and
// whose textures confirm bytes that follow their size, 'x' a compressed Xbox
// pack that confirms neither.
inline test_support::PackLayout ShortTemplateLayout(char which) {
  if (which == 'x')
    return test_support::SamplePack(test_support::kPlatformXbox, test_support::Storage::kCompressed,
                                    test_support::BlockKind::kLz);
  test_support::PackLayout layout =
      test_support::SizeFollowingPack(test_support::kPlatformPc5, test_support::Storage::kCompressed);
  for (auto& texture : layout.textures) texture.hash = NameHash(texture.name);
  layout.identifier = "TEMPLATE";
  layout.hash = NameHash(layout.identifier);
  return layout;
}

// The template in memory.
inline std::shared_ptr<CTpkFile> LoadShortTemplate(char which) {
  LoadResult loaded = LoadPackBytes(test_support::PackBytes(ShortTemplateLayout(which)));
  if (loaded.file) MarkUnknownFormats(*loaded.file);
  return loaded.file;
}

// `root`/s and `root`/x: the templates' textures as files for short pack.json
// files to name (PNG pictures in s, DDS files and raw data in x).
inline void MakeShortFolders(const std::filesystem::path& root) {
  for (const char which : {'s', 'x'}) {
    const auto path = root / (std::string(1, which) + ".bin");
    WriteOutputFile(path, test_support::PackBytes(ShortTemplateLayout(which)), Durability::kUnsynced);
    QuietReporter reporter;
    Session session(reporter);
    session.OpenFile(path);
    UnpackPack(session, root / std::string(1, which), which == 's' ? ExportKind::kPng : ExportKind::kDds);
  }
}

// `root`/mod: a mod that replaces, renames, removes and adds textures of the
// plain sample pack and sets its fields; `root`/b.bin is that pack.
inline void MakeModFolder(const std::filesystem::path& root) {
  QuietReporter reporter;
  Session original(reporter);
  original.OpenFile(WriteSamplePack(root, 'b'));
  Session changed(reporter);
  changed.OpenFile(root / "b.bin");
  changed.FixPalette(8);
  changed.RenameTexture(3, {"RENAMED", 0x0BADF00Du});
  changed.RemoveTextures({4});
  changed.DuplicateTexture(0, {"DUPLICATE", 0x00D0D0D0u});
  changed.SetPackInfo({std::string("Modded"), std::nullopt, std::nullopt});
  WriteModFolder(MakeMod(original, changed, {"Fuzz", "", "", "b.bin"}).mod, root / "mod");
}

// The files of the sample game folder, by their paths in it.
inline std::vector<std::pair<std::string, ByteArray>> GameFolderFiles(const std::filesystem::path& scratch) {
  test_support::WriteGameFolder(scratch);
  std::vector<std::pair<std::string, ByteArray>> files;
  for (const std::string_view path : {test_support::kGameCars, test_support::kGameBundle,
                                      test_support::kGameFrontEnd, test_support::kGameReadme}) {
    files.emplace_back(std::string(path), ReadFileBytes(scratch / Utf8Path(path)));
  }
  return files;
}

// `game` as the sample game folder is, without anything installed.
inline void RestoreGameFolder(const std::filesystem::path& game,
                              const std::vector<std::pair<std::string, ByteArray>>& files) {
  std::error_code ignored;
  std::filesystem::remove_all(game, ignored);
  for (const auto& [path, bytes] : files) {
    const std::filesystem::path file = game / Utf8Path(path);
    std::filesystem::create_directories(file.parent_path());
    WriteOutputFile(file, bytes, Durability::kUnsynced);
  }
}

// `root`/game: the sample game folder; `root`/game-mod: a mod of it (format
// 2) that replaces textures of the PC pack and of the bundle's GLOBAL pack,
// renames one of its FRONTEND pack and sets the front end's pack's fields.
inline void MakeGameModFolder(const std::filesystem::path& root) {
  test_support::WriteGameFolder(root / "game");
  test_support::WriteGameFolder(root / "game-changed");
  QuietReporter reporter;
  const auto edit = [&](std::string_view file, std::int32_t pack,
                        const std::function<void(Session&)>& change) {
    Session session(reporter);
    const auto path = root / "game-changed" / Utf8Path(file);
    session.OpenFile(path, [pack](const std::vector<PackEntry>&) { return std::optional(pack); });
    change(session);
    session.SaveFile(path);
  };
  edit(test_support::kGameCars, 0, [](Session& s) { s.FixPalette(8); });
  edit(test_support::kGameBundle, 1, [](Session& s) { s.FixPalette(8); });
  edit(test_support::kGameBundle, 0, [](Session& s) { s.RenameTexture(2, {"RENAMED", 0x0BADF00Du}); });
  edit(test_support::kGameFrontEnd, 0, [](Session& s) {
    s.SetPackInfo({std::string("Modded"), std::nullopt, std::nullopt});
  });
  WriteModFolder(MakeGameMod(root / "game", root / "game-changed", {"Fuzz game", "", "", ""}).mod,
                 root / "game-mod");
}

}  // namespace quillet::fuzz
