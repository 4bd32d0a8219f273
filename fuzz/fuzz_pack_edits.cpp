// Any bytes as a pack, edited as a modder edits one: textures duplicated,
// renamed, moved, copied in from the same bytes loaded again, removed, the
// pack's fields set, a step undone and redone. The last four bytes of the
// input choose the edits and their textures; the rest is the pack. Every edit
// either is refused or leaves a pack that saves (or that the save refuses
// with a message), and a pack that saved loads again with the list the edits
// left.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/session.h"
#include "fuzz/save_reload_property.h"
#include "pack/tpk_loader.h"

namespace {

namespace fs = std::filesystem;
using quillet::Session;

// Blocks that announce far more than they hold are the loader's matter.
constexpr std::int64_t kLargestDecoded = std::int64_t{64} << 20;

class QuietReporter : public quillet::Reporter {
 public:
  void ShowMessage(std::string_view, quillet::Icon) override {}
  void SetStatus(std::string_view) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
};

const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / ("quillet-fuzz-edits-" + std::to_string(getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

std::vector<std::string> Names(const quillet::CTpkFile& pack) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) names.push_back(pack.GetTexture(i).TexName);
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const quillet::ByteSpan input(data, size - 4);
  const std::uint8_t* choice = data + size - 4;
  const quillet::LoadResult source = quillet::LoadPackBytes(input);
  if (!source || source.file->TextureCount() == 0 ||
      quillet::fuzz::save_reload_detail::AnnouncedDecodedBytes(*source.file) > kLargestDecoded) {
    return 0;
  }
  const fs::path in = Folder() / "in.bin";
  std::ofstream(in, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));

  QuietReporter reporter;
  Session session(reporter);
  session.KeepUndoSteps(kLargestDecoded);
  if (!session.OpenFile(in).Done()) return 0;
  const auto pick = [&session](std::uint8_t value) {
    return static_cast<std::int32_t>(value % session.CurrentFile()->TextureCount());
  };
  const std::uint8_t edits = choice[0];
  if (edits & 0x01) session.DuplicateTexture(pick(choice[1]), {"FUZZ_DUP", 0x01010101u});
  if (edits & 0x02) session.RenameTexture(pick(choice[2]), {"FUZZ_REN", 0x02020202u});
  if (edits & 0x04) session.MoveTexture(pick(choice[1]), pick(choice[3]));
  if (edits & 0x08) {
    session.CopyTextures(*source.file, {static_cast<std::int32_t>(choice[2] % source.file->TextureCount())},
                         true);
  }
  if (edits & 0x10) session.RemoveTextures({pick(choice[3])});
  if (edits & 0x20) session.SetPackInfo({"FUZZ", std::nullopt, 0x03030303u});
  if ((edits & 0x40) && session.Undo().Done()) session.Redo();

  const std::vector<std::string> expected = Names(*session.CurrentFile());
  const fs::path out = Folder() / "out.bin";
  if (!session.SaveFile(out).Done()) return 0;
  const quillet::LoadResult saved = quillet::LoadPackFile(out);
  if (!saved || Names(*saved.file) != expected) {
    std::fprintf(stderr, "the edited pack did not load again with its list\n");
    std::abort();
  }
  return 0;
}
