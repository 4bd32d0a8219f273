// Any text as the pack.json of a pack folder: its first byte picks the
// folder ('a' a pack whose blocks end with header copies, 's' and 'x'
// pictures and DDS files that a short pack.json names, with a template pack
// in memory that confirms the hashes of names and the bytes that follow the
// size, or neither; else a plain PC pack), the rest is the file. The folder is
// read as pack does (with --like for 's' and 'x'), and a pack it describes is
// written (with the blocks a save makes for new textures): every fault is a
// refusal naming where it is, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "commands/folder/json_document.h"
#include "fuzz/json_folders.h"
#include "pack/block_contents.h"
#include "pack/codec_glue.h"
#include "pack/tpk_writer.h"

namespace {

const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    std::filesystem::path made = quillet::fuzz::ProcessFolder("pack-json");
    quillet::fuzz::MakePackFolders(made);
    quillet::fuzz::MakeShortFolders(made);
    return made;
  }();
  return root;
}

// New blocks for the textures that have none yet, as a save makes them.
void MakeBlocks(quillet::CTpkFile& pack) {
  if (!pack.CompressedData) return;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    quillet::CTpkTexture& texture = pack.GetTexture(i);
    if (!texture.DataIsDecompressed) continue;
    if (auto block = quillet::MakeTextureBlock(pack, texture, quillet::Compression::kReference))
      texture.SetCmpData(std::move(*block));
  }
}

const quillet::CTpkFile* Template(char which) {
  static const auto s = quillet::fuzz::LoadShortTemplate('s');
  static const auto x = quillet::fuzz::LoadShortTemplate('x');
  if (which == 's') return s.get();
  if (which == 'x') return x.get();
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char which = static_cast<char>(data[0]);
  const bool withTemplate = which == 's' || which == 'x';
  const std::filesystem::path folder = Root() / (which == 'a' || withTemplate ? std::string(1, which) : "b");
  std::ofstream(folder / "pack.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  // Quick DXT blocks on one thread: each input converts every picture it names.
  quillet::ImportOptions options;
  options.fast = true;
  options.threads = 1;
  try {
    const quillet::BuiltPack built = quillet::BuildPackFromFolder(
        folder, options, {Template(which), quillet::Text::Verbatim("template.bin")});
    if (withTemplate) MakeBlocks(*built.file);
    quillet::WritePackBytes(*built.file, std::int64_t{64} << 20);
  } catch (const quillet::JsonFileError&) {
  } catch (const quillet::PackFolderError&) {
  } catch (const quillet::FileError&) {
  } catch (const quillet::WriteError&) {
  }
  return 0;
}
