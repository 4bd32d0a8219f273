// One keystroke in the filter field above a list of 10 000 textures: the
// rows are filtered again, the count in the status bar set and the list
// painted. The texts typed in turn make the list keep every row, a tenth,
// one row, none, and every row again. Target: under 50 ms a keystroke.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTreeView>
#include <array>

#include "app/main_window/main_window.h"
#include "gui_bench_support.h"

namespace quillet::bench {
namespace {

void BM_FilterKeystroke(benchmark::State& state) {
  NoDialogs dialogs;
  app::MainWindow window(dialogs, app::Edition{});
  window.show();
  window.OpenFile(WindowPack());
  PaintNow();
  auto& field = *window.findChild<QLineEdit*>("txtFilter");
  const auto& rows = *window.findChild<QTreeView*>("lv")->model();
  // As typed, one character at a time, then cleared.
  const std::array<QString, 9> texts = {"t", "te", "texture_0", "texture_04", "texture_042", "texture_0421",
                                        "texture_04219", "texture_0", ""};
  std::size_t next = 0;
  for (auto _ : state) {
    field.setText(texts[next]);
    PaintNow();
    benchmark::DoNotOptimize(rows.rowCount());
    next = (next + 1) % texts.size();
  }
  state.counters["textures"] = kWindowPackTextures;
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) { return quillet::bench::RunWindowBenchmarks(argc, argv); }
