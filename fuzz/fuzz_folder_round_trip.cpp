// Any bytes as a pack, unpacked into a folder in memory (tmpfs) and packed
// again: the pack that folder gives saves to the very bytes the pack itself
// saves to, or it is refused before anything is written. The last byte of
// the input chooses the files (odd: pictures, for a compressed pack; else
// DDS files); the rest is the pack.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "commands/folder/json_document.h"
#include "commands/folder/pack_folder.h"
#include "commands/texts/failure_text.h"
#include "common/file_io.h"
#include "fuzz/json_folders.h"
#include "fuzz/save_reload_property.h"
#include "pack/codec_glue.h"
#include "pack/tpk_loader.h"

namespace {

namespace fs = std::filesystem;
using quillet::ByteArray;
using quillet::Session;

// Packs that the fuzzer makes can announce far more than they hold; sound
// round trips of those are not what this target looks for.
constexpr std::int64_t kLargestDecoded = std::int64_t{16} << 20;

const fs::path& Folder() {
  static const fs::path folder = quillet::fuzz::ProcessFolder("folders");
  return folder;
}

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "the folder round trip is broken: %s\n", what.c_str());
  std::abort();
}

ByteArray Bytes(const fs::path& path) { return quillet::ReadFileBytes(path); }

// Removes what an input made in the folder, whichever way its run ends.
struct RemovedAfterward {
  ~RemovedAfterward() {
    std::error_code ignored;
    for (const char* name : {"unpacked", "packed.bin", "saved.bin", "in.bin"})
      fs::remove_all(Folder() / name, ignored);
  }
};

// A DDS file holds every level its size announces and the padding its
// pitch asks for, and a picture its top level: textures of sizes or pitches
// far beyond their data make files of gigabytes of zeros, which is the
// export's matter, not the round trip's.
constexpr std::int64_t kLargestPicture = std::int64_t{1} << 22;

bool AnnouncesHugeFiles(const quillet::CTpkFile& file) {
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    const quillet::CTpkTexture& texture = file.GetTexture(i);
    if (std::int64_t{texture.TexWidth} * texture.TexHeight > kLargestPicture ||
        2 * std::int64_t{texture.TexPitchOrLinearSize} - texture.TexLength > 4 * kLargestPicture) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const quillet::ByteSpan input(data, size - 1);
  const bool pictures = (data[size - 1] & 1) != 0;
  const quillet::LoadResult source = quillet::LoadPackBytes(input);
  if (!source || source.file->TextureCount() == 0 ||
      quillet::fuzz::save_reload_detail::AnnouncedDecodedBytes(*source.file) > kLargestDecoded ||
      AnnouncesHugeFiles(*source.file)) {
    return 0;
  }
  // The folder in memory holds one input's files at a time.
  const RemovedAfterward cleanUp;
  const fs::path in = Folder() / "in.bin";
  std::ofstream(in, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));

  quillet::fuzz::QuietReporter reporter;
  Session session(reporter);
  if (!session.OpenFile(in).Done()) return 0;
  if (!session.SaveFile(Folder() / "saved.bin").Done()) return 0;
  // A plain pack's pictures give DXT textures converted again: only its DDS
  // files hold all its data.
  const bool asPictures = pictures && session.CurrentFile()->CompressedData;
  try {
    quillet::UnpackPack(session, Folder() / "unpacked",
                        asPictures ? quillet::ExportKind::kPng : quillet::ExportKind::kDds);
  } catch (const std::exception&) {
    return 0;  // refused with its message
  }

  quillet::BuiltPack built;
  try {
    built = quillet::BuildPackFromFolder(Folder() / "unpacked", {});
  } catch (const quillet::JsonFileError&) {
    return 0;
  } catch (const quillet::PackFolderError&) {
    return 0;
  } catch (const quillet::FileError&) {
    return 0;
  } catch (const std::bad_alloc&) {
    return 0;
  } catch (const std::exception& error) {
    Broken(std::string("pack ended in ") + quillet::FailureText(error).English());
  }
  Session packed(reporter);
  packed.OpenBuilt(std::move(built.file), Folder() / "packed.bin");
  const quillet::CommandResult saved = packed.SaveFile(Folder() / "packed.bin");
  if (!saved.Done()) {
    if (fs::exists(Folder() / "packed.bin"))
      Broken("a refused save wrote its file: " + saved.message.English());
    return 0;
  }
  if (Bytes(Folder() / "packed.bin") != Bytes(Folder() / "saved.bin")) {
    Broken(std::string("the packed folder of ") + (asPictures ? "pictures" : "DDS files") +
           " differs from the saved pack");
  }
  return 0;
}
