// Any bytes as a pack, edited as a modder edits one: textures duplicated,
// renamed, moved, copied in from a second pack, removed, the pack's fields
// set, a step undone and redone, a picture taken in at its own size. The last
// four bytes of the input choose the edits, their textures and the picture's
// size; the rest is the pack, and where bytes follow its root chunk that load
// as a pack themselves, the second pack (else the same bytes loaded again).
// Every edit either is refused or leaves a pack that saves (or that the save
// refuses with a message), and a pack that saved loads again with the list
// the edits left and every texture decoding as it did before the save.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/session/session.h"
#include "commands/texts/messages.h"
#include "fuzz/save_reload_property.h"
#include "pack/pack_codes.h"
#include "pack/texture_resize.h"
#include "pack/tpk_loader.h"
#include "pack/tpk_writer.h"
#include "texture/dds_export.h"
#include "texture/png_export.h"

namespace {

namespace fs = std::filesystem;
using quillet::Session;

// Blocks that announce far more than they hold are the loader's matter.
constexpr std::int64_t kLargestDecoded = std::int64_t{64} << 20;

class QuietReporter : public quillet::Reporter {
 public:
  void ShowMessage(const quillet::Text&, quillet::Icon) override {}
  void SetStatus(const quillet::Text&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
};

// The session opens and saves files. A save waits until its file is on the
// disk, which on a busy machine takes longer than a run may: a folder in
// memory (tmpfs) keeps the waits short where the system has one.
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::error_code unknown;
    const fs::path inMemory("/dev/shm");
    const fs::path root = fs::is_directory(inMemory, unknown) ? inMemory : fs::temp_directory_path();
    fs::path made = root / ("quillet-fuzz-edits-" + std::to_string(getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

// Sides of up to 128 pixels, powers of two as `size` chooses them, or one
// more (a size no texture takes).
quillet::TextureSize SizeOf(std::uint8_t size) {
  return {(1 << (size & 7)) + ((size >> 6) == 3 ? 1 : 0), 1 << ((size >> 3) & 7)};
}

fs::path WriteFile(const char* name, const quillet::ByteArray& bytes) {
  const fs::path path = Folder() / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// The pixel data of a texture, made up.
void FillPixels(quillet::CTpkTexture& texture) {
  quillet::ByteArray pixels(static_cast<std::size_t>(std::max(texture.TexLength, 0)));
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 + (i >> 5));
  texture.SetData(std::move(pixels), true);
}

// A PNG picture of `size`.
fs::path WritePicture(std::uint8_t size) {
  quillet::CTpkTexture picture;
  picture.FmtFormat = quillet::codes::kFormatA8R8G8B8;
  picture.TexWidth = static_cast<std::int16_t>(SizeOf(size).width);
  picture.TexHeight = static_cast<std::int16_t>(SizeOf(size).height);
  picture.TexLength = 4 * picture.TexWidth * picture.TexHeight;
  FillPixels(picture);
  return WriteFile("picture.png", quillet::MakePng(picture));
}

// A DDS file of the texture's format at `size` with the levels the texture
// would have there, where it may take that size; else a PNG picture.
fs::path WriteDdsAtNewSize(const quillet::CTpkTexture& texture, std::uint8_t size) {
  if (texture.FmtFormatUnknown || !quillet::MayTakeSize(texture.FmtFormat, SizeOf(size))) {
    return WritePicture(size);
  }
  quillet::CTpkTexture resized = texture.WithPixels({}, {});
  quillet::TakeNewSize(resized, SizeOf(size));
  // The export pads a file by the pitch, which the import does not look at:
  // the top level's bytes keep the file small whatever the pack holds there.
  resized.TexPitchOrLinearSize = static_cast<std::int32_t>(quillet::codes::LevelBytes(
      *quillet::codes::FindPixelFormat(resized.FmtFormat), resized.TexWidth, resized.TexHeight));
  FillPixels(resized);
  resized.SetPalette(quillet::ByteArray(1024, 0x40));
  return WriteFile("picture.dds", quillet::MakeDds(resized).bytes);
}

// Where the saved pack lists the textures otherwise than the session held
// them, each with its place in the data area; empty where it does not.
std::string ListDifference(const quillet::CTpkFile& held, const quillet::CTpkFile& saved) {
  if (held.TextureCount() != saved.TextureCount()) return "another number of textures";
  for (std::int32_t i = 0; i < held.TextureCount(); ++i) {
    const quillet::CTpkTexture& a = held.GetTexture(i);
    const quillet::CTpkTexture& b = saved.GetTexture(i);
    if (!quillet::fuzz::save_reload_detail::SameListFacts(a, b)) {
      return "texture " + std::to_string(i) + " (" + a.TexName + ") lists as " + b.TexName;
    }
    if (a.TexMemStart != b.TexMemStart || a.TexPaletteOffset != b.TexPaletteOffset) {
      return "texture " + std::to_string(i) + " (" + a.TexName + ") has data at " +
             std::to_string(b.TexMemStart) + "/" + std::to_string(b.TexPaletteOffset) + ", not " +
             std::to_string(a.TexMemStart) + "/" + std::to_string(a.TexPaletteOffset);
    }
  }
  return {};
}

// The pack in the bytes after the first pack's root chunk, where they hold
// one.
quillet::LoadResult SecondPack(quillet::ByteSpan input) {
  if (input.size() < 8) return {};
  const std::uint64_t rootLength = std::uint64_t{input[4]} | std::uint64_t{input[5]} << 8 |
                                   std::uint64_t{input[6]} << 16 | std::uint64_t{input[7]} << 24;
  const std::uint64_t end = 8 + rootLength;
  if (end >= input.size()) return {};
  return quillet::LoadPackBytes(input.subspan(static_cast<std::size_t>(end)));
}

// Where a texture of the session no longer decodes to what it did before the
// save; empty where every one does.
std::string DecodingDifference(const Session& held, const Session& saved) {
  for (std::int32_t i = 0; i < held.CurrentFile()->TextureCount(); ++i) {
    const quillet::DecodedTexture before = held.Decode(i);
    if (!before.texture) continue;
    const quillet::DecodedTexture after = saved.Decode(i);
    if (!after.texture) return "texture " + std::to_string(i) + " no longer decodes";
    const auto same = [](quillet::ByteSpan x, quillet::ByteSpan y) {
      return std::equal(x.begin(), x.end(), y.begin(), y.end());
    };
    if (!before.texture->HoldsSameData(*after.texture) ||
        !same(before.texture->PaletteView(), after.texture->PaletteView())) {
      return "texture " + std::to_string(i) + " decodes to other pixels";
    }
  }
  return {};
}

// The writer's own refusal of what it wrote: the edits left a pack it cannot
// hold consistently.
bool ReadBackFailed(const std::string& message) {
  return message.find(quillet::msg::SaveReadBackDiffers({}).English().substr(0, 40)) != std::string::npos;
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
  // A pack the writer cannot keep whole as it is tells nothing of the edits.
  try {
    quillet::WritePackBytes(*source.file, kLargestDecoded);
  } catch (const quillet::WriteError&) {
    return 0;
  }
  const fs::path in = Folder() / "in.bin";
  std::ofstream(in, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));

  QuietReporter reporter;
  Session session(reporter);
  session.KeepUndoSteps(kLargestDecoded / 4);
  if (!session.OpenFile(in).Done()) return 0;
  const auto pick = [&session](std::uint8_t value) {
    return static_cast<std::int32_t>(value % session.CurrentFile()->TextureCount());
  };
  const std::uint8_t edits = choice[0];
  if (edits & 0x01) session.DuplicateTexture(pick(choice[1]), {"FUZZ_DUP", 0x01010101u});
  if (edits & 0x02) session.RenameTexture(pick(choice[2]), {"FUZZ_REN", 0x02020202u});
  if (edits & 0x04) session.MoveTexture(pick(choice[1]), pick(choice[3]));
  if (edits & 0x08) {
    const quillet::LoadResult second = SecondPack(input);
    const quillet::CTpkFile& from =
        second && second.file->TextureCount() > 0 &&
                quillet::fuzz::save_reload_detail::AnnouncedDecodedBytes(*second.file) <= kLargestDecoded
            ? *second.file
            : *source.file;
    session.CopyTextures(from, {static_cast<std::int32_t>(choice[2] % from.TextureCount())}, true);
  }
  if (edits & 0x10) session.RemoveTextures({pick(choice[3])});
  if (edits & 0x20) session.SetPackInfo({"FUZZ", std::nullopt, 0x03030303u});
  if ((edits & 0x40) && session.Undo().Done()) session.Redo();
  if (edits & 0x80) {
    const std::int32_t index = pick(choice[2]);
    const fs::path picture = (choice[1] & 0x80) != 0
                                 ? WriteDdsAtNewSize(session.CurrentFile()->GetTexture(index), choice[3])
                                 : WritePicture(choice[3]);
    session.ImportFile(index, picture, {quillet::ResizeChoice::kNewSize, true, {}, 1});
  }

  const fs::path out = Folder() / "out.bin";
  const quillet::CommandResult result = session.SaveFile(out);
  if (!result.Done()) {
    if (!ReadBackFailed(result.message.English())) return 0;
    std::fprintf(stderr, "the edited pack was not written consistently: %s\n",
                 result.message.English().c_str());
    std::abort();
  }
  const quillet::LoadResult saved = quillet::LoadPackFile(out);
  const std::string difference = saved ? ListDifference(*session.CurrentFile(), *saved.file) : "not loaded";
  if (!difference.empty()) {
    std::fprintf(stderr, "the edited pack did not load again with its list: %s\n", difference.c_str());
    std::abort();
  }
  Session reopened(reporter);
  if (!reopened.OpenFile(out).Done()) {
    std::fprintf(stderr, "the edited pack did not open again\n");
    std::abort();
  }
  const std::string decoding = DecodingDifference(session, reopened);
  if (!decoding.empty()) {
    std::fprintf(stderr, "the edited pack did not decode as before its save: %s\n", decoding.c_str());
    std::abort();
  }
  return 0;
}
