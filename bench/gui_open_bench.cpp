// Opening and listing a pack of 10 000 textures in the main window.
//
// The pack (PC, NFS U2/MW, compressed, 8 x 8 DXT1 textures; made by the
// fixture builder) is written once to a temporary folder. Each iteration makes
// a main window, shows it, opens the pack through the window (load, list
// fill, selection, caption), lets it paint, and closes it. The other figures
// split that time: the load alone, and sorting the listed rows by name. With
// the preview, the same open with the thumbnail view on: the grid is laid out
// and painted and the first batch of thumbnails made; the rest follow in the
// background. Target: open and list under one second, either way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>

#include "app/list/texture_list_model.h"
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/main_window/main_window.h"
#include "app/pictures/thumbnail_maker.h"
#include "gui_bench_support.h"
#include "pack/tpk_loader.h"
#ifdef QUILLET_BENCH_PREVIEW
#include <QAction>

#include "preview/preview_device.h"
#endif

namespace quillet::bench {
namespace {

constexpr int kTextureCount = kWindowPackTextures;

const std::filesystem::path& LargePack() { return WindowPack(); }

void BM_LoadOnly(benchmark::State& state) {
  const auto& path = LargePack();
  for (auto _ : state) {
    const LoadResult loaded = LoadPackFile(path);
    if (!loaded) state.SkipWithError("the pack does not load");
    benchmark::DoNotOptimize(loaded.file);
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

#ifdef QUILLET_BENCH_PREVIEW
void BM_OpenAndListThumbnails(benchmark::State& state) {
  const auto& path = LargePack();
  NoDialogs dialogs;
  std::int64_t madeAtOnce = 0;
  for (auto _ : state) {
    app::MainWindow window(dialogs, app::Edition{.withPreview = true});
    window.SetPreview(preview::MakePreviewPort(window, {}));
    window.findChild<QAction*>("mnuViewThumbnails")->setChecked(true);
    window.show();
    PaintNow();
    window.OpenFile(path);
    PaintNow();
    if (!window.Thumbnails()->Running()) state.SkipWithError("thumbnails were all made before the window painted");
    state.PauseTiming();
    for (int row = 0; row < kTextureCount; ++row) {
      const auto* model = window.findChild<QTreeView*>("lv")->model();
      if (model->index(row, 1).data(app::TextureListModel::kThumbnailRole).value<QImage>().isNull()) break;
      ++madeAtOnce;
    }
    state.ResumeTiming();
  }
  state.counters["textures"] = kTextureCount;
  state.counters["thumbnails_at_first_paint"] =
      benchmark::Counter(static_cast<double>(madeAtOnce), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenAndListThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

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

int main(int argc, char** argv) { return quillet::bench::RunWindowBenchmarks(argc, argv); }
