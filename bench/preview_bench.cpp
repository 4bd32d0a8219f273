// From the Preview command to the first frame of a large texture.
//
// A pack with one DXT5 texture of 2048 x 2048 pixels and its mipmaps, held in
// an LZ block, is made by the fixture builder and opened. Each run then does
// what "&Preview" does and waits for the preview's first frame:
//
//   decode   Session::Decode: the block decoded into pixel data beside the pack
//   show     PreviewWindow::Show: device texture, window size, swap chain,
//            the top level decoded for the sprite, the window shown
//   frame    the event loop until the first timer tick has drawn the frame
//            over green and presented it
//   total    decode + show + frame: the figure the target is about
//   paint    afterwards, the window painting the presented frame (apart)
//   cpu      the processor time of decode + show + frame (std::clock), which
//            a busy machine does not inflate as it does wall-clock time
//
// Before the runs, the program's start-up is done as quillet does it: the
// codec library is loaded, the owner window is shown and the preview window
// made, and the memory it makes ready beside the start-up is waited for (a
// user opens a pack and chooses a texture meanwhile). The first run is
// the first preview of the program and is given apart; the later runs find
// the preview window made. The preview is hidden between runs, and the
// texture counts as held by its block again after each preview, so every run
// decodes anew. Figures are the fastest, the median and the slowest of the
// later runs, in milliseconds of wall-clock time;
// the target is a total under 100 ms. Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise. Arguments meant for Google Benchmark
// programs are ignored.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "commands/session/session.h"
#include "common/file_io.h"
#include "pack/codec_glue.h"
#include "pack_builder.h"
#include "preview/preview_device.h"
#include "preview/preview_window.h"

namespace quillet::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSide = 2048;
constexpr int kRuns = 15;
constexpr double kTargetMs = 100.0;

// Messages go to the error output; no dialog is ever asked for.
class ConsoleReporter : public Reporter {
 public:
  void ShowMessage(const Text& text, Icon) override { std::fprintf(stderr, "%s\n", text.English().c_str()); }
  void SetStatus(const Text&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
};

test_support::PackLayout BenchLayout() {
  test_support::PackLayout layout;
  layout.platform = 5;
  layout.storage = test_support::Storage::kCompressed;
  layout.textures.push_back(test_support::MakeTexture("LARGE_DXT5", 0x5D5D5D5D,
                                                      test_support::PixelFormat::kDxt5, kSide, kSide, true,
                                                      test_support::Pattern::kGradient));
  layout.textures.back().block = test_support::BlockKind::kLz;
  return layout;
}

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

struct Figures {
  std::vector<double> decode, show, frame, total, paint, processor;
};

void PrintFirst(const char* name, const std::vector<double>& values) {
  std::printf("  %-6s %7.1f ms\n", name, values.front());
}

// The runs after the first.
void Print(const char* name, std::vector<double> values) {
  values.erase(values.begin());
  std::sort(values.begin(), values.end());
  std::printf("  %-6s fastest %7.1f ms   median %7.1f ms   slowest %7.1f ms\n", name, values.front(),
              values[values.size() / 2], values.back());
}

int Run() {
  const fs::path folder = fs::temp_directory_path() / "quillet-preview-bench";
  fs::create_directories(folder);
  const fs::path pack = folder / "large.bin";
  WriteOutputFile(pack, test_support::PackBytes(BenchLayout()));
  // The DXT encoder of the fixture builder leaves its worker threads spinning
  // for a while; they would take the processor from the first runs.
  std::this_thread::sleep_for(std::chrono::seconds(1));

  ConsoleReporter reporter;
  Session session(reporter);
  if (!session.OpenFile(pack).Done()) return 1;

  if (!ProbeCodecLibrary()) return 1;
  QWidget owner;
  owner.resize(462, 349);
  owner.show();
  QCoreApplication::processEvents();
  std::shared_ptr<preview::D3DRoot> root = preview::InitPreviewDevice(owner);
  preview::PreviewWindow window(
      root, owner, [](const Text& text) { std::fprintf(stderr, "%s\n", text.English().c_str()); });
  // Meanwhile a user opens a pack and chooses a texture: the memory the
  // window makes ready beside the start-up is there by the first preview.
  window.WaitUntilReady();

  Figures figures;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    const std::clock_t startClock = std::clock();
    const DecodedTexture decodedTexture = session.Decode(0);
    if (!decodedTexture.texture) return 1;
    const CTpkTexture* texture = decodedTexture.texture.get();
    const Clock::time_point decoded = Clock::now();
    window.Show(*texture);
    const Clock::time_point shown = Clock::now();
    if (window.Renderer() == nullptr) return 1;
    while (window.Renderer()->Chain().PresentedFrames() == 0) QCoreApplication::processEvents();
    const Clock::time_point presented = Clock::now();
    const std::clock_t presentedClock = std::clock();
    window.repaint();
    const Clock::time_point painted = Clock::now();

    figures.decode.push_back(Ms(decoded - start));
    figures.show.push_back(Ms(shown - decoded));
    figures.frame.push_back(Ms(presented - shown));
    figures.total.push_back(Ms(presented - start));
    figures.paint.push_back(Ms(painted - presented));
    figures.processor.push_back(1000.0 * static_cast<double>(presentedClock - startClock) / CLOCKS_PER_SEC);
    window.hide();
    QCoreApplication::processEvents();
  }
  fs::remove_all(folder);

  std::printf("Preview of a %d x %d DXT5 texture in an LZ block.\n", kSide, kSide);
  std::printf("The program's first preview:\n");
  PrintFirst("decode", figures.decode);
  PrintFirst("show", figures.show);
  PrintFirst("frame", figures.frame);
  PrintFirst("total", figures.total);
  PrintFirst("paint", figures.paint);
  PrintFirst("cpu", figures.processor);
  std::printf("The %d previews after it:\n", kRuns - 1);
  Print("decode", figures.decode);
  Print("show", figures.show);
  Print("frame", figures.frame);
  Print("total", figures.total);
  Print("paint", figures.paint);
  Print("cpu", figures.processor);
  std::vector<double> later(figures.total.begin() + 1, figures.total.end());
  std::sort(later.begin(), later.end());
  const double median = later[later.size() / 2];
  const double first = figures.total.front();
  std::printf("Target: total under %.0f ms: %s (first %.1f ms, median after it %.1f ms)\n", kTargetMs,
              first < kTargetMs && median < kTargetMs ? "met" : "missed", first, median);
  return 0;
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  (void)argc;
  try {
    return quillet::bench::Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "preview_bench: %s\n", error.what());
    return 1;
  }
}
