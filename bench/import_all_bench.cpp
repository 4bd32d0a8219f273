// Import All from Folder of many small pictures, as import-all runs it.
//
// 500 pictures of 256 x 256 (PNG files, each a little different) are imported
// with --fast into a pack of 500 DXT1 textures with all their levels; the pack
// is opened before and saved after, and all of it is timed. Target: under
// 10 s of wall time on a machine of two cores.
//
//   import_all_bench [FOLDER]
//
// With FOLDER, the pictures and the pack are made there once and kept, so
// that a profiler can be run on the import alone.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "commands/session/session.h"
#include "common/file_io.h"
#include "pack_builder.h"
#include "test_image_files.h"
#include "texture/rgba_image.h"

namespace quillet::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPictures = 500;
constexpr int kSide = 256;
constexpr double kTargetSeconds = 10;

// A picture with smooth shapes and some noise, so that the blocks differ.
RgbaImage Picture(int seed) {
  RgbaImage picture(kSide, kSide);
  std::uint32_t noise = 0x9e3779b9u * static_cast<std::uint32_t>(seed + 1);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      noise = noise * 1664525u + 1013904223u;
      std::uint8_t* pixel = picture.Pixel(x, y);
      pixel[0] = static_cast<std::uint8_t>((x * 255 / kSide + seed) & 0xFF);
      pixel[1] = static_cast<std::uint8_t>(((x + y) * 255 / (2 * kSide)) ^ ((noise >> 24) & 15));
      pixel[2] = static_cast<std::uint8_t>(y * 255 / kSide);
      pixel[3] = 255;
    }
  }
  return picture;
}

void MakeFolder(const fs::path& work) {
  const fs::path pictures = work / "pictures";
  if (fs::exists(work / "pack.bin")) return;
  fs::create_directories(pictures);
  test_support::PackLayout layout;
  layout.platform = 5;
  for (int i = 0; i < kPictures; ++i) {
    const std::string name = "PICTURE_" + std::to_string(i);
    layout.textures.push_back(test_support::MakeTexture(name, 0x10000000u + static_cast<std::uint32_t>(i),
                                                        test_support::PixelFormat::kDxt1, kSide, kSide,
                                                        true));
    WriteOutputFile(pictures / (name + ".png"), test_support::Png(Picture(i), test_support::PngColour::kRgb));
  }
  WriteOutputFile(work / "pack.bin", test_support::PackBytes(layout));
}

class Silent : public Reporter {
 public:
  void ShowMessage(const Text& text, Icon) override { std::fprintf(stderr, "%s\n", text.English().c_str()); }
  void SetStatus(const Text&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
};

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  using namespace quillet;
  using namespace quillet::bench;
  const bool kept = argc > 1 && argv[1][0] != '-';
  const fs::path work =
      kept ? fs::path(argv[1])
           : fs::temp_directory_path() / ("quillet-import-bench-" + std::to_string(getpid()));
  MakeFolder(work);

  Silent reporter;
  Session session(reporter);
  const auto start = Clock::now();
  const std::clock_t cpuStart = std::clock();
  if (!session.OpenFile(work / "pack.bin").Done()) return 1;
  const ImportAllReport report = session.ImportAll(work / "pictures", {ResizeChoice::kRefuse, true});
  if (!session.SaveFile(work / "out.bin").Done()) return 1;
  const double wall = Seconds(start);
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  std::printf("import-all of %d pictures of %d x %d into DXT1 with --fast, pack opened and saved:\n",
              kPictures, kSide, kSide);
  std::printf("  wall %.2f s, processor time %.2f s, %lld imported   (target: wall < %.0f s)\n", wall, cpu,
              static_cast<long long>(report.imported), kTargetSeconds);
  if (!kept) fs::remove_all(work);
  return report.imported == kPictures ? 0 : 1;
}
