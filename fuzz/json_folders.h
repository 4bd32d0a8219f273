// The folders that the JSON fuzz targets read their pack.json and mod.json
// against, made the same way by the targets and by their seed program: a
// sample pack of platform 5 with header copies in its blocks ('a') and a
// plain PC pack ('b') unpacked, and a mod of edits of the plain pack.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "commands/mod_plan.h"
#include "commands/pack_folder.h"
#include "commands/session.h"
#include "common/file_io.h"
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
  std::filesystem::path made = root / ("quillet-fuzz-" + std::string(purpose) + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(made, unknown);
  std::filesystem::create_directories(made);
  return made;
}

inline std::filesystem::path WriteSamplePack(const std::filesystem::path& folder, char which) {
  const auto layout = which == 'a' ? test_support::SamplePack(5, test_support::Storage::kAffix,
                                                              test_support::BlockKind::kLz)
                                   : test_support::SamplePack(4, test_support::Storage::kPlain);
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

}  // namespace quillet::fuzz
