// Export All of a large pack against writing the same bytes as plain files.
//
// A pack of 4000 textures (about 250 MiB, made by the fixture builder) is
// opened as the programs open it and exported with Export All into an empty
// folder. The baseline writes files of the same names and sizes into another
// empty folder the plain way (open, write, close; no sync). Each is timed the
// fastest of three runs, taken in turn; the pack is opened anew (untimed)
// before every export, so that blocks are decoded each time. Target: Export
// All in no more than 2x the time of the baseline.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench_packs.h"
#include "commands/session/session.h"
#include "common/file_io.h"

namespace quillet::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;

// Shows only messages, on standard error.
class QuietReporter : public Reporter {
 public:
  void ShowMessage(const Text& text, Icon) override { std::fprintf(stderr, "%s\n", text.English().c_str()); }
  void SetStatus(const Text&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
};

void EmptyFolder(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
}

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

double ExportAll(const fs::path& pack, const fs::path& folder) {
  EmptyFolder(folder);
  QuietReporter reporter;
  Session session(reporter);
  if (!session.OpenFile(pack).Done()) std::exit(1);
  const auto start = Clock::now();
  if (!session.ExportAll(folder, ExportKind::kDds).Done()) std::exit(1);
  return Seconds(start);
}

double WritePlainFiles(const std::vector<std::pair<fs::path, std::uintmax_t>>& files,
                       const fs::path& folder) {
  EmptyFolder(folder);
  std::uintmax_t largest = 0;
  for (const auto& file : files) largest = std::max(largest, file.second);
  const std::vector<char> bytes(largest, 'x');
  const auto start = Clock::now();
  for (const auto& [name, size] : files) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(size));
  }
  return Seconds(start);
}

void Report(const char* title, const fs::path& work, test_support::Storage storage,
            test_support::BlockKind block) {
  const fs::path pack = work / "pack.bin";
  WriteOutputFile(pack, test_support::PackBytes(LargePackSpec(storage, block)));
  const fs::path exported = work / "exported";
  const fs::path plain = work / "plain";

  double exportTime = 1e30;
  double plainTime = 1e30;
  std::vector<std::pair<fs::path, std::uintmax_t>> files;
  std::uintmax_t total = 0;
  for (int run = 0; run < kRuns; ++run) {
    exportTime = std::min(exportTime, ExportAll(pack, exported));
    if (files.empty()) {
      for (const auto& entry : fs::directory_iterator(exported)) {
        files.emplace_back(entry.path().filename(), entry.file_size());
        total += entry.file_size();
      }
    }
    plainTime = std::min(plainTime, WritePlainFiles(files, plain));
  }
  std::printf("\n%s: %.1f MiB pack, %zu DDS files, %.1f MiB written\n", title,
              static_cast<double>(fs::file_size(pack)) / (1 << 20), files.size(),
              static_cast<double>(total) / (1 << 20));
  std::printf("  Export All          %8.3f s\n", exportTime);
  std::printf("  plain files         %8.3f s\n", plainTime);
  std::printf("  ratio               %8.2f   (target <= 2)\n", exportTime / plainTime);
}

}  // namespace
}  // namespace quillet::bench

int main() {
  using namespace quillet;
  const auto work =
      std::filesystem::temp_directory_path() / ("quillet-export-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(work);
  bench::Report("Plain pack", work, test_support::Storage::kPlain, test_support::BlockKind::kStored);
  bench::Report("Compressed pack (LZ blocks)", work, test_support::Storage::kCompressed,
                test_support::BlockKind::kLz);
  std::filesystem::remove_all(work);
  return 0;
}
