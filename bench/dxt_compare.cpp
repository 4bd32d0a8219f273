// Compares the import's DXT compression (cluster fit, and range fit with
// --fast) with stb_dxt in its high-quality mode and with nvcompress on the
// same pictures: PSNR of RGB (and of alpha for DXT5) on the top level, all
// decoded by the same decoder, and the time for the whole mipmap chain.
// Then times the import of a folder of 500 pictures of 256 x 256 with --fast.
//
//   dxt_compare [PHOTO_FOLDER [PHOTOS]]
//
// PHOTO_FOLDER defaults to $QUILLET_BENCH_PHOTOS, where bench/run puts PNG
// files made from Debian's gnome-backgrounds pictures.
#include <cstring>  // stb_dxt's implementation needs memcpy
#define STB_DXT_IMPLEMENTATION
#include <stb_dxt.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "commands/session/session.h"
#include "commands/textures/image_import.h"
#include "common/file_io.h"
#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "pack_builder.h"
#include "test_image_files.h"
#include "texture/dds_image.h"
#include "texture/dxt_blocks.h"
#include "texture/texture_conversion.h"

namespace quillet::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

struct Quality {
  double rgb = 0;
  double alpha = 0;
};

double PsnrOf(double squares, std::size_t count) {
  if (squares == 0) return 99;
  return 10 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(count)));
}

Quality Compare(const RgbaImage& source, const RgbaImage& decoded) {
  double rgb = 0, alpha = 0;
  for (std::size_t i = 0; i < source.PixelCount(); ++i) {
    for (int c = 0; c < 3; ++c) rgb += std::pow(source.rgba[4 * i + c] - decoded.rgba[4 * i + c], 2.0);
    alpha += std::pow(source.rgba[4 * i + 3] - decoded.rgba[4 * i + 3], 2.0);
  }
  return {PsnrOf(rgb, source.PixelCount() * 3), PsnrOf(alpha, source.PixelCount())};
}

RgbaImage Opaque(RgbaImage image) {
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

ConversionTarget TargetFor(const RgbaImage& image, bool dxt5) {
  ConversionTarget target;
  target.format = dxt5 ? codes::kFormatDxt5 : codes::kFormatDxt1;
  target.width = image.width;
  target.height = image.height;
  std::int64_t length = 0;
  for (std::int32_t level = 0;; ++level) {
    const std::int32_t w = std::max(1, image.width >> level), h = std::max(1, image.height >> level);
    length += DxtLevelBytes(dxt5 ? DxtKind::kDxt5 : DxtKind::kDxt1, w, h);
    target.levels = level + 1;
    if (w == 1 && h == 1) break;
  }
  target.dataLength = length;
  return target;
}

struct Result {
  Quality quality;
  double seconds = 0;
};

Result Ours(const RgbaImage& image, bool dxt5, bool fast) {
  const ConversionTarget target = TargetFor(image, dxt5);
  const auto start = Clock::now();
  const auto converted = ConvertImage(image, target, {fast});
  const double seconds = Seconds(start);
  DxtEncoding encoding;
  encoding.kind = dxt5 ? DxtKind::kDxt5 : DxtKind::kDxt1;
  return {Compare(image, DecompressDxt(converted->data, encoding, image.width, image.height)), seconds};
}

// stb_dxt on the same chain of levels (scaled as the import scales them; the
// scaling is not timed), one block at a time on one core.
Result Stb(const RgbaImage& image, bool dxt5) {
  std::vector<RgbaImage> levels = {image};
  for (std::int32_t level = 1; level < TargetFor(image, dxt5).levels; ++level) {
    levels.push_back(
        ScaleImage(image, std::max(1, image.width >> level), std::max(1, image.height >> level)));
  }
  ByteArray top;
  const auto start = Clock::now();
  for (const RgbaImage& level : levels) {
    ByteArray out(static_cast<std::size_t>(
        DxtLevelBytes(dxt5 ? DxtKind::kDxt5 : DxtKind::kDxt1, level.width, level.height)));
    std::uint8_t* block = out.data();
    std::uint8_t pixels[64];
    for (std::int32_t by = 0; by < (level.height + 3) / 4; ++by) {
      for (std::int32_t bx = 0; bx < (level.width + 3) / 4; ++bx) {
        for (int y = 0; y < 4; ++y) {
          for (int x = 0; x < 4; ++x) {
            const std::int32_t sx = std::min(level.width - 1, bx * 4 + x),
                               sy = std::min(level.height - 1, by * 4 + y);
            std::copy_n(level.Pixel(sx, sy), 4, pixels + 4 * (4 * y + x));
          }
        }
        stb_compress_dxt_block(block, pixels, dxt5 ? 1 : 0, STB_DXT_HIGHQUAL);
        block += dxt5 ? 16 : 8;
      }
    }
    if (top.empty()) top = std::move(out);
  }
  const double seconds = Seconds(start);
  DxtEncoding encoding;
  encoding.kind = dxt5 ? DxtKind::kDxt5 : DxtKind::kDxt1;
  return {Compare(image, DecompressDxt(top, encoding, image.width, image.height)), seconds};
}

// nvcompress as a program, on a TGA file of the picture; its own mipmaps.
Result Nvcompress(const RgbaImage& image, bool dxt5, const fs::path& scratch, bool fast = false) {
  const fs::path in = scratch / "nv-in.tga";
  const fs::path out = scratch / "nv-out.dds";
  WriteOutputFile(in, test_support::Tga(image, true, false, true));
  fs::remove(out);
  const std::string command = std::string("nvcompress -silent ") + (fast ? "-fast " : "") +
                              (dxt5 ? "-bc3 -alpha " : "-bc1 ") + in.string() + " " + out.string() +
                              " >/dev/null 2>&1";
  const auto start = Clock::now();
  const int status = std::system(command.c_str());
  const double seconds = Seconds(start);
  if (status != 0 || !fs::exists(out)) return {{-1, -1}, seconds};
  return {Compare(image, ReadDdsImage(ReadFileBytes(out))), seconds};
}

// The quality targets: colour at least nvcompress's + 1 dB and stb_dxt's
// (a result above 45 dB, near lossless, counts as met); DXT5 alpha at least
// nvcompress's + 0.5 dB. What is missing to each, in dB (0 when met).
// (Differences below 0.005 dB, which the table cannot show, count as none.)
double ColourShortfall(double ours, double stb, double nv) {
  if (ours > 45) return 0;
  const double shortfall = std::max({0.0, stb - ours, nv < 0 ? 0.0 : nv + 1 - ours});
  return shortfall < 0.005 ? 0 : shortfall;
}
double AlphaShortfall(double ours, double nv) {
  return nv < 0 || ours >= 99 ? 0 : std::max(0.0, nv + 0.5 - ours);
}

std::string Verdict(double shortfall) {
  char text[32];
  std::snprintf(text, sizeof text, shortfall == 0 ? "met" : "-%.2f", shortfall);
  return text;
}

void ComparePictures(const std::vector<NamedPicture>& pictures, const fs::path& scratch,
                     bool haveNvcompress) {
  std::printf("%-34s %-4s | %13s %13s %13s %13s | %8s %8s %8s %8s | %6s %6s\n", "picture", "fmt", "cluster",
              "fast", "stb_dxt HQ", "nvcompress", "t clust", "t fast", "t stb", "t nv", "colour", "alpha");
  std::printf("%-34s %-4s | %13s %13s %13s %13s | %8s %8s %8s %8s | %6s %6s\n", "", "", "rgb/alpha dB",
              "rgb/alpha dB", "rgb/alpha dB", "rgb/alpha dB", "s", "s", "s", "s", "target", "target");
  int colourRows = 0, colourMet = 0, alphaRows = 0, alphaMet = 0;
  std::string colourMissed, alphaMissed;
  for (const NamedPicture& picture : pictures) {
    for (const bool dxt5 : {false, true}) {
      const RgbaImage source = dxt5 ? picture.image : Opaque(picture.image);
      const Result cluster = Ours(source, dxt5, false);
      const Result fast = Ours(source, dxt5, true);
      const Result stb = Stb(source, dxt5);
      const Result nv = haveNvcompress ? Nvcompress(source, dxt5, scratch) : Result{{-1, -1}, 0};
      const auto cell = [dxt5](const Quality& q) {
        static char text[4][32];
        static int next = 0;
        char* out = text[next++ % 4];
        if (dxt5) {
          std::snprintf(out, 32, "%5.2f/%5.2f", q.rgb, q.alpha);
        } else {
          std::snprintf(out, 32, "%5.2f", q.rgb);
        }
        return out;
      };
      const std::string row = picture.name + (dxt5 ? " DXT5" : " DXT1");
      const double colour = ColourShortfall(cluster.quality.rgb, stb.quality.rgb, nv.quality.rgb);
      ++colourRows;
      colourMet += colour == 0;
      if (colour > 0) colourMissed += "\n    " + row + " by " + Verdict(colour).substr(1) + " dB";
      std::string alphaCell = "";
      if (dxt5 && picture.hasAlpha) {
        const double alpha = AlphaShortfall(cluster.quality.alpha, nv.quality.alpha);
        alphaCell = Verdict(alpha);
        ++alphaRows;
        alphaMet += alpha == 0;
        if (alpha > 0) alphaMissed += "\n    " + row + " by " + Verdict(alpha).substr(1) + " dB";
      }
      std::printf("%-34s %-4s | %13s %13s %13s %13s | %8.3f %8.3f %8.3f %8.3f | %6s %6s\n",
                  picture.name.c_str(), dxt5 ? "DXT5" : "DXT1", cell(cluster.quality), cell(fast.quality),
                  cell(stb.quality), cell(nv.quality), cluster.seconds, fast.seconds, stb.seconds, nv.seconds,
                  Verdict(colour).c_str(), alphaCell.c_str());
    }
  }
  std::printf(
      "target: colour PSNR (cluster fit) at least nvcompress's + 1 dB and stb_dxt's, or above 45 dB: "
      "met on %d of %d%s\n",
      colourMet, colourRows, colourMissed.empty() ? "" : (", missed on:" + colourMissed).c_str());
  std::printf(
      "target: DXT5 alpha PSNR at least nvcompress's + 0.5 dB: met on %d of %d pictures with alpha%s\n\n",
      alphaMet, alphaRows, alphaMissed.empty() ? "" : (", missed on:" + alphaMissed).c_str());
}

// The speed targets on one picture of 1024 x 1024 (the photograph's cut, or
// drawn shapes where there is none).
void TimeTheTarget(const std::string& name, RgbaImage picture, const fs::path& scratch, bool haveNvcompress) {
  if (picture.width != 1024) picture = ScaleImage(picture, 1024, 1024);
  // A second of alpha, so DXT5 has work in both halves of its blocks.
  for (std::int32_t y = 0; y < 1024; ++y) {
    for (std::int32_t x = 0; x < 1024; ++x)
      picture.Pixel(x, y)[3] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
  }
  const ConversionTarget target = TargetFor(picture, true);
  // Wall time on a machine that others share says little; the processor
  // time of the process (both cores together) says what the work costs.
  double best[2] = {1e9, 1e9};
  double cpu[2] = {1e9, 1e9};
  for (int run = 0; run < 3; ++run) {
    for (const bool fast : {false, true}) {
      const auto start = Clock::now();
      const std::clock_t cpuStart = std::clock();
      ConvertImage(picture, target, {fast});
      best[fast] = std::min(best[fast], Seconds(start));
      cpu[fast] = std::min(cpu[fast], static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    }
  }
  std::printf(
      "%s, 1024 x 1024 DXT5 with %d levels: %.3f s (cluster fit), %.4f s (--fast): %.1f times faster\n"
      "  processor time, both cores: %.3f s (cluster fit), %.4f s (--fast)\n",
      name.c_str(), target.levels, best[0], best[1], best[0] / best[1], cpu[0], cpu[1]);
  if (haveNvcompress) {
    // nvcompress's own mipmaps, its file written and read back included.
    double nv[2] = {1e9, 1e9};
    for (int run = 0; run < 3; ++run) {
      for (const bool fast : {false, true})
        nv[fast] = std::min(nv[fast], Nvcompress(picture, true, scratch, fast).seconds);
    }
    std::printf("  nvcompress on the same picture: %.3f s, %.3f s with -fast\n", nv[0], nv[1]);
  }
  std::printf("target: cluster fit under 1 s: %.3f s, %s\n", best[0], best[0] < 1 ? "met" : "missed");
  std::printf("target: --fast at least 10 times faster than cluster fit: %.1f times, %s\n", best[0] / best[1],
              best[0] / best[1] >= 10 ? "met" : "missed");
}

// 500 pictures of 256 x 256 in a folder, imported into a pack of 500 DXT1
// and DXT5 textures with --fast, and the pack saved, as import-all does.
void TimeTheFolder(const fs::path& scratch) {
  test_support::PackLayout layout;
  layout.platform = 5;
  const fs::path folder = scratch / "folder";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const RgbaImage ground = AlphaPictures(RgbaImage())[0].image;
  for (int i = 0; i < 500; ++i) {
    const bool dxt5 = i % 2 == 1;
    layout.textures.push_back(test_support::MakeTexture(
        "PICTURE_" + std::to_string(i), 0x10000000u + i,
        dxt5 ? test_support::PixelFormat::kDxt5 : test_support::PixelFormat::kDxt1, 256, 256, true));
    RgbaImage picture = ScaleImage(ground, 256, 256);
    picture.Pixel(i % 256, 0)[0] = static_cast<std::uint8_t>(i);  // each file its own
    WriteOutputFile(folder / ("PICTURE_" + std::to_string(i) + ".png"),
                    test_support::Png(picture, test_support::PngColour::kRgba));
  }
  WriteOutputFile(scratch / "folder.bin", test_support::PackBytes(layout));

  struct Silent : Reporter {
    void ShowMessage(const Text&, Icon) override {}
    void SetStatus(const Text&) override {}
    void SetProgress(std::int64_t, std::int64_t) override {}
  } reporter;
  Session session(reporter);
  const auto start = Clock::now();
  const std::clock_t cpuStart = std::clock();
  session.OpenFile(scratch / "folder.bin");
  const ImportAllReport report = session.ImportAll(folder, {ResizeChoice::kRefuse, true});
  session.SaveFile(scratch / "folder-out.bin");
  std::printf(
      "import-all of 500 pictures of 256 x 256 with --fast, pack opened and saved: %.2f s, processor "
      "time %.2f s (%lld imported)\n",
      Seconds(start), static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC,
      static_cast<long long>(report.imported));
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  using namespace quillet::bench;
  // Options meant for the Google Benchmark programs (bench/run passes its
  // arguments to every program) are not folders.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '-') args.emplace_back(argv[i]);
  }
  const char* fromRun = std::getenv("QUILLET_BENCH_PHOTOS");
  const fs::path photos = args.size() > 0      ? fs::path(args[0])
                          : fromRun != nullptr ? fs::path(fromRun)
                                               : fs::path("build-bench/photos");
  const int count = args.size() > 1 ? std::atoi(args[1].c_str()) : 4;
  const fs::path scratch = fs::temp_directory_path() / ("quillet-dxt-compare-" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  std::vector<NamedPicture> pictures = PhotoCuts(photos, count);
  if (pictures.empty())
    std::printf("no photographs found in %s: only drawn pictures\n", photos.string().c_str());
  const quillet::RgbaImage photo = pictures.empty() ? quillet::RgbaImage() : pictures.back().image;
  for (NamedPicture& picture : AlphaPictures(photo)) pictures.push_back(std::move(picture));
  for (NamedPicture& picture : IconPictures("/usr/share/icons/Adwaita/512x512"))
    pictures.push_back(std::move(picture));
  const bool haveNvcompress = std::system("command -v nvcompress >/dev/null 2>&1") == 0;
  if (!haveNvcompress) std::printf("nvcompress not found (Debian's libnvtt-bin): its columns stay empty\n");

  // "dxt_compare PHOTO_FOLDER 1 target" times the 1 s target alone, "... folder"
  // the folder of 500 pictures alone.
  const std::string only = args.size() >= 3 ? args[2] : "";
  if (only.empty()) ComparePictures(pictures, scratch, haveNvcompress);
  if (only.empty() || only == "target") {
    // Cluster fit takes longer on a detailed picture than on a smooth one;
    // fast mode costs about the same on all: the ratio is given for each.
    bool any = false;
    for (const NamedPicture& picture : pictures) {
      if (picture.image.width != 1024) continue;
      TimeTheTarget(picture.name, picture.image, scratch, haveNvcompress);
      any = true;
    }
    if (!any) TimeTheTarget("drawn shapes", AlphaPictures(photo)[0].image, scratch, haveNvcompress);
  }
  if (only == "target") {
    fs::remove_all(scratch);
    return 0;
  }
  TimeTheFolder(scratch);
  fs::remove_all(scratch);
  return 0;
}
