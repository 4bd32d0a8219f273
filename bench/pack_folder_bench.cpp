// `pack` of an unpacked folder against `save --decode-all` of the same pack.
//
// A compressed pack of 5,019 textures (of the sizes games use, of every
// format a pack holds, with LZ blocks, made by the fixture builder) is unpacked with
// `quillet-cli unpack` into a temporary folder. Then, each in a process of
// its own and side by side, `quillet-cli save PACK -o OUT --decode-all`
// (every texture decoded and given a new block) and `quillet-cli pack DIR -o
// OUT` (every texture's file read and its block kept or made anew) run five
// times each; the fastest wall-clock time of each counts. The target: `pack`
// takes at most 3 times as long as `save --decode-all`.
//
// `pack_folder_bench --textures N` measures a pack of N textures instead, and
// `pack_folder_bench --make-pack PACK` only writes the pack (for profiling).
// quillet-cli is the one beside this program. Arguments meant for Google
// Benchmark programs are ignored.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "pack_builder.h"

namespace quillet::bench {

namespace fs = std::filesystem;
using test_support::PixelFormat;

constexpr int kTextures = 5019;
constexpr int kRuns = 5;
constexpr double kTarget = 3.0;

// Textures of the sizes a game's pack holds, of every format in turn, some
// with all their levels, each with a name and hash of its own: about 17 KiB
// each on average.
test_support::PackLayout FolderPackSpec(int count) {
  const test_support::TextureLayout kinds[] = {
      test_support::MakeTexture("", 0, PixelFormat::kDxt1, 128, 128, true),
      test_support::MakeTexture("", 0, PixelFormat::kDxt5, 128, 64, false, test_support::Pattern::kGradient),
      test_support::MakeTexture("", 0, PixelFormat::kA8R8G8B8, 64, 64, false,
                                test_support::Pattern::kGradient),
      test_support::MakeTexture("", 0, PixelFormat::kP8, 128, 128, true),
      test_support::MakeTexture("", 0, PixelFormat::kDxt3, 64, 128, true),
      test_support::MakeTexture("", 0, PixelFormat::kDxt1, 256, 256, false),
      test_support::MakeTexture("", 0, PixelFormat::kX8R8G8B8, 32, 32, false),
  };
  test_support::PackLayout layout;
  layout.platform = 5;
  layout.storage = test_support::Storage::kCompressed;
  for (int i = 0; i < count; ++i) {
    test_support::TextureLayout texture = kinds[i % std::size(kinds)];
    char name[32];
    std::snprintf(name, sizeof name, "FOLDER_%04d", i);
    texture.name = name;
    texture.hash = static_cast<std::uint32_t>(i) * 2654435761u + 1;
    texture.block = test_support::BlockKind::kLz;
    layout.textures.push_back(std::move(texture));
  }
  return layout;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

void RunOrDie(const std::string& command) {
  if (std::system((command + " >/dev/null").c_str()) != 0) {
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    std::exit(1);
  }
}

// The fastest wall-clock time of kRuns runs of the command.
double Fastest(const std::string& command, const fs::path& out) {
  double best = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    fs::remove(out);
    const auto start = std::chrono::steady_clock::now();
    RunOrDie(command);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

int Run(int count, const fs::path& cli) {
  const fs::path folder =
      fs::temp_directory_path() / ("quillet-pack-folder-bench-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path pack = folder / "pack.bin";
  WriteOutputFile(pack, test_support::PackBytes(FolderPackSpec(count)));
  const fs::path unpacked = folder / "unpacked";
  RunOrDie(Quoted(cli) + " unpack " + Quoted(pack) + " " + Quoted(unpacked));
  const fs::path out = folder / "out.bin";

  const double save =
      Fastest(Quoted(cli) + " save " + Quoted(pack) + " -o " + Quoted(out) + " --decode-all", out);
  const double packed = Fastest(Quoted(cli) + " pack " + Quoted(unpacked) + " -o " + Quoted(out), out);
  const double ratio = packed / save;
  std::printf("pack of an unpacked folder: %d textures, %.1f MiB, fastest of %d runs\n", count,
              static_cast<double>(fs::file_size(pack)) / (1024.0 * 1024.0), kRuns);
  std::printf("  %-26s %8s\n", "command", "wall s");
  std::printf("  %-26s %8.3f\n", "save --decode-all", save);
  std::printf("  %-26s %8.3f\n", "pack", packed);
  std::printf("  %-26s %8.2f   target <= %.0f: %s\n", "pack / save --decode-all", ratio, kTarget,
              ratio <= kTarget ? "met" : "missed");
  fs::remove_all(folder);
  return 0;
}

}  // namespace quillet::bench

int main(int argc, char** argv) {
  int count = quillet::bench::kTextures;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--textures") count = std::atoi(argv[i + 1]);
  }
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--make-pack") {
      quillet::WriteOutputFile(argv[i + 1],
                               quillet::test_support::PackBytes(quillet::bench::FolderPackSpec(count)));
      return 0;
    }
  }
  const auto self = std::filesystem::canonical("/proc/self/exe");
  return quillet::bench::Run(count, self.parent_path() / "quillet-cli");
}
