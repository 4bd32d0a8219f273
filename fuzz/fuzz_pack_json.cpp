// Any text as the pack.json of an unpacked pack: its first byte picks the
// folder ('a' a pack whose blocks end with header copies, else a plain PC
// pack), the rest is the file. The folder is read as pack does, and a pack it
// describes is written: every fault is a refusal naming where it is, never a
// crash or a hang.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "commands/json_document.h"
#include "fuzz/json_folders.h"
#include "pack/codec_glue.h"
#include "pack/tpk_writer.h"

namespace {

const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    std::filesystem::path made = quillet::fuzz::ProcessFolder("pack-json");
    quillet::fuzz::MakePackFolders(made);
    return made;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::filesystem::path folder = Root() / (data[0] == 'a' ? "a" : "b");
  std::ofstream(folder / "pack.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  try {
    const quillet::BuiltPack built = quillet::BuildPackFromFolder(folder, {});
    quillet::WritePackBytes(*built.file, std::int64_t{64} << 20);
  } catch (const quillet::JsonFileError&) {
  } catch (const quillet::PackFolderError&) {
  } catch (const quillet::FileError&) {
  } catch (const quillet::WriteError&) {
  }
  return 0;
}
