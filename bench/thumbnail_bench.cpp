// The thumbnails of a pack of 10 000 textures, made while the window goes on
// answering.
//
// The pack is the window benchmarks' (PC, NFS U2/MW, compressed, 8 x 8 DXT1).
// A main window of quillet (with the preview) is shown with the thumbnail
// view on, and the pack is opened through it. Then:
//
//   open          OpenFile: load, list fill, first layout (apart: the
//                 thumbnails are not made there)
//   first screen  from the start of the open until every thumbnail in view
//                 is shown; target under 300 ms
//   all           until every thumbnail of the pack is made
//   stall         the longest time the event loop did not run while the
//                 thumbnails were made: the largest gap between the ticks of
//                 a 1 ms timer, less that millisecond; target under 50 ms
//
// and again with the pack opened anew, while the grid is scrolled a page
// every 16 ms and a filter text typed, a character every 60 ms, cleared and
// typed again, until every thumbnail is made: the longest stall then, and
// the longest a scroll step or keystroke took. Each run makes a new window;
// figures are the median of the runs and their slowest. Runs on Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise. Arguments meant
// for Google Benchmark programs are ignored.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "app/list/texture_list_model.h"
#include "app/main_window/main_window.h"
#include "app/pictures/thumbnail_maker.h"
#include "gui_bench_support.h"
#include "preview/preview_device.h"

namespace quillet::bench {
namespace {

constexpr int kRuns = 5;
constexpr double kFirstScreenTargetMs = 300.0;
constexpr double kStallTargetMs = 50.0;
constexpr int kTickMs = 1;

// The largest gap between the ticks of a timer that fires as often as it
// can, less the tick's own interval: how long input would have waited.
class StallMeter {
 public:
  StallMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
      longest_ = std::max(longest_, now - last_ - kTickMs);
      last_ = now;
    });
  }
  void Start() {
    longest_ = 0;
    clock_.start();
    last_ = 0;
    timer_.start();
  }
  void Stop() { timer_.stop(); }
  double Longest() const { return longest_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  double last_ = 0;
  double longest_ = 0;
};

double Ms(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

bool Made(const QModelIndex& index) {
  return !index.data(app::TextureListModel::kThumbnailRole).value<QImage>().isNull();
}

// Every row the grid shows has its thumbnail.
bool FirstScreenMade(QAbstractItemView& grid) {
  const QRect area = grid.viewport()->rect();
  const QModelIndex top = grid.indexAt(QPoint(area.left() + 2, area.top() + 2));
  if (!top.isValid()) return false;
  for (int row = top.row(); row < grid.model()->rowCount(); ++row) {
    const QModelIndex index = grid.model()->index(row, app::TextureListModel::kName);
    if (!grid.visualRect(index).intersects(area)) break;
    if (!Made(index)) return false;
  }
  return true;
}

struct Window {
  NoDialogs dialogs;
  app::MainWindow main{dialogs, app::Edition{.withPreview = true}};
  QAbstractItemView* grid = nullptr;

  Window() {
    main.SetPreview(preview::MakePreviewPort(main, {}));
    main.findChild<QAction*>("mnuViewThumbnails")->setChecked(true);
    main.resize(1000, 720);
    main.show();
    PaintNow();
    grid = main.findChild<QAbstractItemView*>("thumbs");
  }
};

struct Run {
  double open = 0, firstScreen = 0, all = 0, stall = 0;
  double busyStall = 0, slowestStep = 0;
  int visible = 0;
};

void MakeAll(Window& window, Run& run, const QElapsedTimer& clock) {
  StallMeter meter;
  meter.Start();
  while (window.main.Thumbnails()->Running()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (run.firstScreen == 0 && FirstScreenMade(*window.grid)) run.firstScreen = Ms(clock);
  }
  run.all = Ms(clock);
  meter.Stop();
  run.stall = meter.Longest();
}

void ScrollAndFilter(Window& window, Run& run) {
  window.main.OpenFile(WindowPack());  // the same pack again: every thumbnail anew
  auto& field = *window.main.findChild<QLineEdit*>("txtFilter");
  QScrollBar& bar = *window.grid->verticalScrollBar();
  const std::array<QString, 8> texts = {"t",          "te",          "tex",       "texture_0",
                                        "texture_04", "texture_042", "texture_0", ""};
  std::size_t next = 0;
  QTimer scroll;
  QObject::connect(&scroll, &QTimer::timeout, [&] {
    QElapsedTimer step;
    step.start();
    bar.setValue(bar.value() + bar.pageStep() >= bar.maximum() ? 0 : bar.value() + bar.pageStep());
    run.slowestStep = std::max(run.slowestStep, Ms(step));
  });
  QTimer type;
  QObject::connect(&type, &QTimer::timeout, [&] {
    QElapsedTimer step;
    step.start();
    field.setText(texts[next]);
    next = (next + 1) % texts.size();
    run.slowestStep = std::max(run.slowestStep, Ms(step));
  });
  StallMeter meter;
  meter.Start();
  scroll.start(16);
  type.start(60);
  while (window.main.Thumbnails()->Running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  scroll.stop();
  type.stop();
  meter.Stop();
  field.clear();
  run.busyStall = meter.Longest();
}

Run OneRun() {
  Window window;
  Run run;
  QElapsedTimer clock;
  clock.start();
  window.main.OpenFile(WindowPack());
  run.open = Ms(clock);
  MakeAll(window, run, clock);
  const QRect area = window.grid->viewport()->rect();
  for (int row = 0; row < window.grid->model()->rowCount(); ++row) {
    if (!window.grid->visualRect(window.grid->model()->index(row, 1)).intersects(area)) break;
    ++run.visible;
  }
  ScrollAndFilter(window, run);
  return run;
}

void Print(const char* name, std::vector<double> values, double target = 0) {
  std::sort(values.begin(), values.end());
  std::printf("%-36s %7.1f ms (slowest %7.1f ms)", name, values[values.size() / 2], values.back());
  if (target > 0) std::printf("   target < %.0f ms: %s", target, values.back() < target ? "met" : "missed");
  std::printf("\n");
}

int RunAll() {
  WindowPack();
  std::vector<Run> runs;
  for (int i = 0; i < kRuns; ++i) runs.push_back(OneRun());
  const auto figure = [&runs](double Run::*field) {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(run.*field);
    return values;
  };
  std::printf("Thumbnails of %d textures (8 x 8 DXT1), %d runs, %d thumbnails in view:\n",
              kWindowPackTextures, kRuns, runs.front().visible);
  Print("open (load, list)", figure(&Run::open));
  Print("first screen of thumbnails", figure(&Run::firstScreen), kFirstScreenTargetMs);
  Print("all thumbnails", figure(&Run::all));
  Print("longest event-loop stall", figure(&Run::stall), kStallTargetMs);
  Print("same, scrolling and filtering", figure(&Run::busyStall), kStallTargetMs);
  Print("slowest scroll step or keystroke", figure(&Run::slowestStep), kStallTargetMs);
  return 0;
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  (void)argc;
  return quillet::bench::RunAll();
}
