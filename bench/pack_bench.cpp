// Reading and writing a large pack against reading and writing its bytes.
//
// A pack of 4000 textures (about 250 MiB, made by the fixture builder) is
// written to a temporary folder. Each step then runs in a fresh process of
// this program, so that its time and its peak memory (ru_maxrss) are its own:
//
//   read        the file's bytes into memory
//   load        LoadPackFile
//   write       the bytes to a new file, no sync
//   write+sync  WriteOutputFile (new file, fsync, rename)
//   save-mem    WritePackBytes of a loaded pack (no file)
//   save        SavePackFile of a loaded pack (fsync, rename, after
//               reading the new file back and comparing it: structure,
//               and each block's bytes or decoded contents)
//   save-structure
//               the same, with the read-back of the structure only
//   save-new, save-new-structure
//               both again after every texture was decoded and given a new
//               block, as `save --decode-all` does (the content check then
//               decodes every block)
//   read-back   that read-back alone, of a saved file
//   load+save   both, for the peak memory of a whole open-and-save
//
// The figures of each step are the fastest of five runs, in wall-clock and in
// processor time. The targets: load <= 1.5 x read, save <= 2 x write+sync,
// peak memory of load+save < 3 x the pack's size, the check of the blocks'
// contents <= 10 % of a save of a compressed pack. Arguments meant for Google
// Benchmark programs are ignored. `pack_bench --make-pack PACK` writes the
// plain pack, and `pack_bench --step STEP PACK OUT` times one step of it.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "bench_packs.h"
#include "common/file_io.h"
#include "common/platform/mapped_file.h"
#include "pack/block_contents.h"
#include "pack/tpk_loader.h"
#include "pack/tpk_writer.h"
#include "pack/written_pack_check.h"

namespace quillet::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;

// Wall-clock and processor time since it was made. Processor time (user and
// system, page faults included) is what the other work on a shared machine
// disturbs least; wall-clock time also holds the waits for the disk.
class Timer {
 public:
  double Wall() const { return std::chrono::duration<double>(Clock::now() - wall_).count(); }
  double Processor() const { return static_cast<double>(std::clock() - processor_) / CLOCKS_PER_SEC; }

 private:
  Clock::time_point wall_ = Clock::now();
  std::clock_t processor_ = std::clock();
};

// Every texture decoded and given a new block, as a save after decoding all
// makes them.
void RenewBlocks(CTpkFile& file) {
  if (!file.CompressedData) return;
  for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
    CTpkTexture& texture = file.GetTexture(i);
    std::optional<BlockContents> parts = DecodeTextureBlock(file, texture);
    if (!parts) {
      std::fprintf(stderr, "texture %d does not decode\n", i);
      std::exit(1);
    }
    texture.SetData(std::move(parts->pixels), true);
    texture.SetPalette(std::move(parts->palette));
    texture.DataIsDecompressed = true;
    texture.SetCmpData(*MakeTextureBlock(file, texture));
  }
}

std::shared_ptr<CTpkFile> LoadOrDie(const fs::path& pack) {
  LoadResult loaded = LoadPackFile(pack);
  if (!loaded) {
    std::fprintf(stderr, "load failed: failure %d\n", static_cast<int>(loaded.failure));
    std::exit(1);
  }
  return std::move(loaded.file);
}

// One step, in this process; prints its wall-clock and processor seconds and
// its peak memory in KiB.
int RunStep(const std::string& step, const fs::path& pack, const fs::path& out) {
  double wall = 0;
  double processor = 0;
  const auto stop = [&](const Timer& timer) {
    wall = timer.Wall();
    processor = timer.Processor();
  };
  if (step == "read") {
    const Timer timer;
    const ByteArray bytes = ReadFileBytes(pack);
    stop(timer);
  } else if (step == "load") {
    const Timer timer;
    LoadOrDie(pack);
    stop(timer);
  } else if (step == "write" || step == "write+sync") {
    const ByteArray bytes = ReadFileBytes(pack);
    fs::remove(out);
    const Timer timer;
    if (step == "write") {
      std::ofstream file(out, std::ios::binary);
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    } else {
      WriteOutputFile(out, bytes);
    }
    stop(timer);
  } else if (step == "save-mem") {
    const auto file = LoadOrDie(pack);
    const Timer timer;
    WritePackBytes(*file);
    stop(timer);
  } else if (step.rfind("save", 0) == 0) {
    const auto file = LoadOrDie(pack);
    if (step.rfind("save-new", 0) == 0) RenewBlocks(*file);
    const bool structureOnly = step.size() > 10 && step.substr(step.size() - 10) == "-structure";
    fs::remove(out);
    const Timer timer;
    SavePackFile(out, *file, structureOnly ? ReadBackDepth::kStructure : ReadBackDepth::kContents);
    stop(timer);
  } else if (step == "read-back") {
    const auto file = LoadOrDie(pack);
    SavePackFile(out, *file);
    const Timer timer;
    // Mapped, as the save's own read-back maps its new file.
    const auto written = MappedFile::Open(out);
    if (!written || FindWrittenPackDifference(written->Bytes(), *file)) std::exit(1);
    stop(timer);
  } else if (step == "load+save") {
    const Timer timer;
    SavePackFile(out, *LoadOrDie(pack));
    stop(timer);
  } else {
    return 2;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%.6f %.6f %ld\n", wall, processor, static_cast<long>(usage.ru_maxrss));
  return 0;
}

struct Figure {
  double wall = 1e30;
  double processor = 1e30;
  double peakMiB = 0;
};

// The fastest of kRuns runs of a step, each in a new process, by each clock,
// and the largest peak memory of them.
Figure Measure(const std::string& self, const std::string& step, const fs::path& pack, const fs::path& out) {
  Figure figure;
  for (int run = 0; run < kRuns; ++run) {
    const std::string command =
        "'" + self + "' --step '" + step + "' '" + pack.string() + "' '" + out.string() + "'";
    FILE* child = popen(command.c_str(), "r");
    double wall = -1;
    double processor = -1;
    long peakKiB = 0;
    if (child == nullptr || std::fscanf(child, "%lf %lf %ld", &wall, &processor, &peakKiB) != 3 ||
        pclose(child) != 0) {
      std::fprintf(stderr, "step %s failed\n", step.c_str());
      std::exit(1);
    }
    figure.wall = std::min(figure.wall, wall);
    figure.processor = std::min(figure.processor, processor);
    figure.peakMiB = std::max(figure.peakMiB, static_cast<double>(peakKiB) / 1024.0);
  }
  return figure;
}

void Ratio(const char* what, const Figure& a, const Figure& b, const char* target) {
  std::printf("  %-22s %7.2f %10.2f   %s\n", what, a.wall / b.wall, a.processor / b.processor, target);
}

void Report(const char* title, const std::string& self, const fs::path& pack, const fs::path& out) {
  const double sizeMiB = static_cast<double>(fs::file_size(pack)) / (1024.0 * 1024.0);
  std::printf("\n%s: %d textures, %.1f MiB\n", title, kLargePackTextures, sizeMiB);
  std::printf("  %-11s %12s %12s %10s\n", "step", "wall s", "processor s", "peak MiB");
  const char* steps[] = {"read",      "write",     "write+sync",     "load",     "save-mem",          "save",
                         "load+save", "read-back", "save-structure", "save-new", "save-new-structure"};
  std::vector<Figure> figures;
  for (const char* step : steps) {
    const Figure figure = Measure(self, step, pack, out);
    figures.push_back(figure);
    std::printf("  %-11s %12.3f %12.3f %10.0f\n", step, figure.wall, figure.processor, figure.peakMiB);
  }
  const Figure& read = figures[0];
  const Figure& write = figures[1];
  const Figure& writeSync = figures[2];
  const Figure& load = figures[3];
  const Figure& save = figures[5];
  std::printf("  %-22s %7s %10s\n", "ratio", "wall", "processor");
  Ratio("load / read", load, read, "(target <= 1.5)");
  Ratio("save / write+sync", save, writeSync, "(target <= 2)");
  Ratio("save / write (no sync)", save, write, "");
  std::printf("  peak memory of load+save: %.2f x the pack's size (target < 3)\n",
              figures[6].peakMiB / sizeMiB);
  std::printf("  read-back of the saved file: %.4f s wall, %.4f s processor\n", figures[7].wall,
              figures[7].processor);
  Ratio("save / save-structure", save, figures[8], "(target <= 1.10 for a compressed pack)");
  Ratio("save-new / -structure", figures[9], figures[10], "(target <= 1.10 for a compressed pack)");
}

int Main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--step") return RunStep(argv[2], argv[3], argv[4]);
  // The plain pack alone, for timing a step by hand.
  if (argc == 3 && std::string(argv[1]) == "--make-pack") {
    WriteOutputFile(argv[2], test_support::PackBytes(LargePackSpec(test_support::Storage::kPlain)));
    return 0;
  }
  std::error_code error;
  const fs::path selfLink = fs::read_symlink("/proc/self/exe", error);
  const std::string self = error ? fs::absolute(argv[0]).string() : selfLink.string();
  const fs::path folder = fs::temp_directory_path() / ("quillet-pack-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path pack = folder / "pack.bin";
  const fs::path out = folder / "out.bin";
  for (auto [title, storage, block] :
       {std::tuple{"Plain pack", test_support::Storage::kPlain, test_support::BlockKind::kStored},
        std::tuple{"Compressed pack (stored blocks)", test_support::Storage::kCompressed,
                   test_support::BlockKind::kStored},
        std::tuple{"Compressed pack (LZ blocks)", test_support::Storage::kCompressed,
                   test_support::BlockKind::kLz}}) {
    WriteOutputFile(pack, test_support::PackBytes(LargePackSpec(storage, block)));
    Report(title, self, pack, out);
  }
  fs::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) { return quillet::bench::Main(argc, argv); }
