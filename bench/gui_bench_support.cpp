/*
 * Runs window benchmarks under one QApplication, offscreen by default, against a compressed pack
 * built on first request and reused for the rest of the process. A message or question that
 * reaches NoDialogs aborts the run, so no benchmark waits for an answer.
 */
#include "gui_bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "common/file_io.h"
#include "pack_builder.h"

namespace quillet::bench {

void NoDialogs::ShowMessage(QWidget*, const QString& text, Icon) {
  std::fprintf(stderr, "unexpected message: %s\n", text.toUtf8().constData());
  std::abort();
}

app::SaveAnswer NoDialogs::AskToSave(QWidget*, const QString& question) {
  std::fprintf(stderr, "unexpected question: %s\n", question.toUtf8().constData());
  std::abort();
}

const std::filesystem::path& WindowPack() {
  static const std::filesystem::path path = [] {
    test_support::PackLayout layout;
    layout.platform = 5;
    layout.storage = test_support::Storage::kCompressed;
    for (int i = 0; i < kWindowPackTextures; ++i) {
      char name[24];
      // 7919 is prime, so names stay distinct unless the count is a multiple of it.
      std::snprintf(name, sizeof name, "TEXTURE_%05d",
                    (i * 7919) % kWindowPackTextures);  // names out of order
      // The unsigned product wraps, and the odd factor keeps the values distinct: i = 1 gives
      // 0x3C6EF372.
      layout.textures.push_back(test_support::MakeTexture(
          name, 0x9E3779B9u * static_cast<std::uint32_t>(i + 1), test_support::PixelFormat::kDxt1, 8, 8));
    }
    const auto folder = std::filesystem::temp_directory_path() / "quillet-gui-bench";
    std::filesystem::create_directories(folder);
    const auto file = folder / "large.bin";
    WriteOutputFile(file, test_support::PackBytes(layout));
    return file;
  }();
  return path;
}

void PaintNow() { QCoreApplication::processEvents(); }

int RunWindowBenchmarks(int argc, char** argv) {
  // Must precede QApplication, which picks its platform when constructed; a value already set
  // wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  // QApplication and Initialize have removed the options they know, so leftovers are errors.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace quillet::bench
