// Opening and listing a pack of 10 000 textures in the main window.
//
// The pack (PC, NFS U2/MW, compressed, 8 x 8 DXT1 textures; made by the
// fixture builder) is written once to a temporary folder. Each iteration makes
// a main window, shows it, opens the pack through the window (load, list
// fill, selection, caption), lets it paint, and closes it. The other figures
// split that time: the load alone, and sorting the listed rows by name.
// Target: open and list under one second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/dialog_service.h"
#include "app/main_window.h"
#include "common/file_io.h"
#include "pack/tpk_loader.h"
#include "pack_builder.h"

namespace quillet::bench {
namespace {

constexpr int kTextureCount = 10000;

// Answers no dialog; a message means the benchmark is wrong.
class NoDialogs : public app::DialogService {
 public:
  void ShowMessage(QWidget*, std::string_view text, Icon) override {
    std::fprintf(stderr, "unexpected message: %.*s\n", static_cast<int>(text.size()), text.data());
    std::abort();
  }
  std::optional<QString> ChooseFileToOpen(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<QString> ChooseFileToSave(QWidget*, const FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<QString> ChooseFolder(QWidget*, std::string_view) override { return std::nullopt; }
  int RunModal(QDialog&) override { return 0; }
  void EndProgram() override {}
};

const std::filesystem::path& LargePack() {
  static const std::filesystem::path path = [] {
    fixtures::PackSpec layout;
    layout.platform = 5;
    layout.storage = fixtures::Storage::kCompressed;
    for (int i = 0; i < kTextureCount; ++i) {
      char name[24];
      std::snprintf(name, sizeof name, "TEXTURE_%05d", (i * 7919) % kTextureCount);  // names out of order
      layout.textures.push_back(fixtures::MakeTexture(name, 0x9E3779B9u * static_cast<std::uint32_t>(i + 1),
                                                    fixtures::PixelFormat::kDxt1, 8, 8));
    }
    const auto folder = std::filesystem::temp_directory_path() / "quillet-gui-bench";
    std::filesystem::create_directories(folder);
    const auto file = folder / "large.bin";
    WriteFileReplacing(file, fixtures::PackBytes(layout));
    return file;
  }();
  return path;
}

void PaintNow() { QCoreApplication::processEvents(); }

void BM_LoadOnly(benchmark::State& state) {
  const auto& path = LargePack();
  for (auto _ : state) {
    CTpkLoader loader;
    if (!loader.LoadFile(path)) state.SkipWithError("the pack does not load");
    benchmark::DoNotOptimize(loader.Data);
  }
}
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenAndList(benchmark::State& state) {
  const auto& path = LargePack();
  NoDialogs dialogs;
  for (auto _ : state) {
    app::MainWindow window(dialogs, app::Edition{});
    window.show();
    PaintNow();
    if (state.range(0) != 0) emit window.findChild<QTreeView*>("lv")->header()->sectionClicked(1);
    window.OpenFile(path);
    PaintNow();
    if (window.findChild<QTreeView*>("lv")->model()->rowCount() != kTextureCount)
      state.SkipWithError("rows missing");
  }
  state.counters["textures"] = kTextureCount;
}
// 0: unsorted; 1: sorted by name before the open.
BENCHMARK(BM_OpenAndList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortByName(benchmark::State& state) {
  NoDialogs dialogs;
  app::MainWindow window(dialogs, app::Edition{});
  window.show();
  window.OpenFile(LargePack());
  PaintNow();
  QHeaderView& header = *window.findChild<QTreeView*>("lv")->header();
  for (auto _ : state) {
    emit header.sectionClicked(1);  // ascending, then descending, ...
    PaintNow();
  }
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
