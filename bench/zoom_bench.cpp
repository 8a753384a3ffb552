// The board zoomed 4× against 1×: a turn with its cell's repaint, a whole load, and the memory the
// zoom adds, on the largest puzzle and a screen the 4000-pixel board fits.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/largestpuzzle.h"
#include "bench/offscreengame.h"
#include "bench/resident.h"
#include "bench/targets.h"
#include "core/board.h"
#include "forms/kovam.h"
#include "imaging/picturebuffers.h"
#include "platform/zoom.h"

namespace kova {

namespace {

using bench::kLargestParts;
using bench::kLargestSide;
using bench::kLargestStep;

constexpr int kRepetitions = 7;
constexpr int kZoomed = 4;
// The screen the offscreen platform gives: room for the 4000-pixel board with its window.
constexpr int kScreenSide = 4400;
constexpr std::int16_t kTurnedCell = 45;
// Applies to a reference already multiplied by 16, so a turn at 4x may cost 24 times the turn at
// 1x.
constexpr double kTurnTarget = 1.5;
constexpr double kFrameMicroseconds = 1e6 / 60;
// Multiplied into the reference itself, which is why the load's ratio is then held to 1.0.
constexpr double kLoadTarget = 1.2;
constexpr double kBytesPerMebibyte = 1024.0 * 1024.0;

double Fastest(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

// Both are borrowed from locals of RunBenchmarks, which sets them before any benchmark runs,
// because the benchmark functions take only their state.
const bench::TLargestPuzzle* largest = nullptr;
TfrmKOVAM* window = nullptr;

constexpr TZoom Times(int times) { return {.times = times, .parts = 1}; }

// The zoom asked for, or the run skipped where the screen does not take it.
bool ZoomTo(benchmark::State& state, int times) {
  // The zoom is read back once pending events are handled, since the window need not have kept the
  // one asked for; a figure taken at another zoom would pass under the wrong name.
  window->SetZoom(Times(times));
  QApplication::processEvents();
  if (window->Zoom() == Times(times)) return true;
  state.SkipWithError("the screen does not take the board at this zoom");
  return false;
}

// In unzoomed board pixels. Cells count from 1, row by row: with 10 parts of 100 pixels a side,
// cell 45 gives 44 % 10 = 4 and 44 / 10 = 4, so its corner is (400, 400).
QRect CellSquare(std::int16_t cell) {
  return {(cell - 1) % kLargestParts * kLargestStep, (cell - 1) / kLargestParts * kLargestStep,
          kLargestStep, kLargestStep};
}

void BM_TurnAtZoom(benchmark::State& state) {
  const int times = static_cast<int>(state.range(0));
  if (!ZoomTo(state, times)) return;
  const QRect shown = Times(times).Scaled(CellSquare(kTurnedCell));
  for (auto _ : state) {
    window->Image1MouseDown(Qt::RightButton, shown.center().x(), shown.center().y());
    // repaint draws before it returns, so the drawing falls inside the timed iteration; update
    // would only queue it.
    window->Image1->repaint(shown);
  }
}
// RunBenchmarks looks the results up by text such as "BM_TurnAtZoom/zoom:4_median", so a change to
// the function's name, the argument's name or kZoomed must be made there too.
BENCHMARK(BM_TurnAtZoom)
    ->ArgName("zoom")
    ->Arg(1)
    ->Arg(kZoomed)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

void BM_LoadAtZoom(benchmark::State& state) {
  if (!ZoomTo(state, static_cast<int>(state.range(0)))) return;
  for (auto _ : state) {
    window->LoadPuzzle(largest->DataFile());
    window->repaint();
  }
}
BENCHMARK(BM_LoadAtZoom)
    ->ArgName("zoom")
    ->Arg(1)
    ->Arg(kZoomed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

// The whole board drawn once at 4×, as the board image paints it, into an image of its own.
void BM_ScaledDraw(benchmark::State& state) {
  const QImage& surface = window->Image1->Canvas().Made();
  // Made outside the loop, so its allocation is not timed, and in the surface's own format, so the
  // draw needs no conversion between formats.
  QImage target(Times(kZoomed).Scaled(QSize(kLargestSide, kLargestSide)), surface.format());
  for (auto _ : state) {
    QPainter painter(&target);
    ZoomPainter(painter, Times(kZoomed));
    painter.drawImage(QPoint(0, 0), surface, QRect(0, 0, kLargestSide, kLargestSide));
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_ScaledDraw)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

// What the window holds more at 4× than at 1×, each shown and painted whole, in mebibytes.
double ZoomedMemory() {
  window->SetZoom(Times(1));
  window->repaint();
  QApplication::processEvents();
  const double at_one = bench::ResidentMiB();
  window->SetZoom(Times(kZoomed));
  window->repaint();
  QApplication::processEvents();
  // A negative result means no measurement: RunBenchmarks turns it into an empty value, which is
  // reported as not measured.
  if (window->Zoom() != Times(kZoomed)) return -1;
  return bench::ResidentMiB() - at_one;
}

// One screen the 4000-pixel board fits with its window.
QByteArray LargeScreen() {
  // The single arg call fills both %1 marks, so the screen is square.
  return QStringLiteral(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": %1,
    "height": %1, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
      .arg(kScreenSide)
      .toUtf8();
}

}  // namespace

// Sets up the one window all benchmarks share, runs them, then compares their medians. The puzzle
// is loaded first because the turn and the scaled draw work on whatever board the window holds.
// The puzzle is declared before the window and so outlives it.
void RunBenchmarks(int& argc, char** argv) {
  const bench::TLargestPuzzle puzzle;
  largest = &puzzle;
  TfrmKOVAM main_window;
  frmKOVAM = &main_window;
  window = &main_window;
  main_window.show();
  main_window.LoadPuzzle(puzzle.DataFile());
  QApplication::processEvents();
  bench::TTargetReporter reporter;
  bench::RunWithTargets(argc, argv, reporter);

  const std::optional<double> turn_one = reporter.Time("BM_TurnAtZoom/zoom:1_median");
  const std::optional<double> turn_zoomed = reporter.Time("BM_TurnAtZoom/zoom:4_median");
  const double pixel_ratio = kZoomed * kZoomed;
  bench::PrintRatio("a turn at 4x with its cell's repaint vs the same at 1x times 16 (the pixels)",
                    turn_zoomed, turn_one ? std::optional(*turn_one * pixel_ratio) : std::nullopt,
                    "us", kTurnTarget);
  bench::PrintRatio("a turn at 4x with its cell's repaint vs one 60 Hz frame", turn_zoomed,
                    kFrameMicroseconds, "us", 1.0);
  // With a load of 10 ms at 1x and a scaled draw of 5 ms, the load at 4x may take 1.2 * 10 + 5 =
  // 17 ms. If either is missing there is no reference.
  const std::optional<double> load_one = reporter.Time("BM_LoadAtZoom/zoom:1_median");
  const std::optional<double> draw = reporter.Time("BM_ScaledDraw_median");
  bench::PrintRatio(
      "a load at 4x with its repaint vs 1.2 loads at 1x and one scaled draw",
      reporter.Time("BM_LoadAtZoom/zoom:4_median"),
      load_one && draw ? std::optional(kLoadTarget * *load_one + *draw) : std::nullopt, "ms", 1.0);
  const double added = ZoomedMemory();
  // 1010 * 1010 pixels * 16 * 4 bytes is about 62.3 MiB.
  const double scaled_copy =
      static_cast<double>(kBoardSurfaceSize) * kBoardSurfaceSize * pixel_ratio * sizeof(QRgb);
  bench::PrintRatio("memory the window adds at 4x vs one 4x copy of the board surface",
                    added >= 0 ? std::optional(added) : std::nullopt,
                    scaled_copy / kBytesPerMebibyte, "MiB", 1.0);
  PictureBuffers.FreeBuffers();
  frmKOVAM = nullptr;
}

}  // namespace kova

// RunBenchmarks is passed on, not called here, because its window can only be built once a
// QApplication exists.
int main(int argc, char** argv) {
  return kova::bench::RunOffscreen(argc, argv, kova::RunBenchmarks, kova::LargeScreen());
}
