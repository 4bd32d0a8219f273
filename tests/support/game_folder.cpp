/*
 * Lays out a small game folder on disk from sample packs: two files that are one pack each, a
 * bundle of two packs among other chunks, and a text file. The contents are built in memory, and
 * Write puts each under its relative name.
 */
#include "game_folder.h"

#include <fstream>

#include "bundle_builder.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

void Write(const std::filesystem::path& folder, std::string_view name, ByteSpan bytes) {
  const std::filesystem::path path = folder / std::filesystem::path(name);
  // Names such as "CARS/TEXTURES.BIN" need their subfolder first; for "README.TXT" the parent is
  // the folder itself.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void WriteGameFolder(const std::filesystem::path& folder) {
  Write(folder, kGameCars, PackBytes(SamplePack(kPlatformPc4, Storage::kPlain)));
  PackLayout frontEnd = SamplePack(kPlatformPc4, Storage::kPlain);
  // The identifiers tell the bundle's two packs apart.
  frontEnd.identifier = "FRONTEND";
  PackLayout global = SamplePack(kPlatformPc5, Storage::kCompressed, BlockKind::kLz);
  global.identifier = "GLOBAL";
  Write(folder, kGameBundle,
        BundleBuilder()
            .Leaf(0x00034110, 40)
            .Pack(frontEnd)
            .Zeros(64)
            .Container(0x80034100, 2, 12)
            .Pack(global)
            .Leaf(0x00034111, 30)
            .Take());
  Write(folder, kGameFrontEnd, PackBytes(SamplePack(kPlatformPc5, Storage::kAffix, BlockKind::kLz)));
  const std::string_view text = "Not a texture pack.\n";
  Write(folder, kGameReadme, ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace quillet::test_support
