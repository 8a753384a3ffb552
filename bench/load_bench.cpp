// The cost of a whole load of the largest puzzle with its repaint against decoding its picture
// alone, of digesting the picture on either engine, and of one turn and one swap on its board. The
// load repeats on the same set, so it builds in the buffers the last one left, as every load after
// a game's first does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/largestpuzzle.h"
#include "bench/offscreengame.h"
#include "bench/targets.h"
#include "core/board.h"
#include "forms/kovam.h"
#include "imaging/picturebuffers.h"
#include "platform/sha256.h"
#include "platform/tbitmap.h"

namespace kova {

namespace {

using bench::kLargestParts;
using bench::kLargestStep;
using bench::TLargestPuzzle;

constexpr int kRepetitions = 7;
// The whole load may take this much longer than decoding its picture.
constexpr double kLoadTarget = 1.2;
// Cells whose parts the swap exchanges, back and forth.
constexpr std::int16_t kSwapFrom = 12;
constexpr std::int16_t kSwapTo = 89;

// On a shared machine the fastest run is the one least disturbed by others.
double Fastest(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

// Made by RunBenchmarks once the application exists.
const TLargestPuzzle* largest = nullptr;
TfrmKOVAM* window = nullptr;

QPoint CellCentre(std::int16_t cell) {
  return {(cell - 1) % kLargestParts * kLargestStep + kLargestStep / 2,
          (cell - 1) / kLargestParts * kLargestStep + kLargestStep / 2};
}

void BM_DecodePicture(benchmark::State& state) {
  for (auto _ : state) {
    TBitmap picture;
    picture.LoadFromFile(largest->PictureFile());
    benchmark::DoNotOptimize(picture.Image().constBits());
  }
}
BENCHMARK(BM_DecodePicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

// The picture's bytes through SHA-256 alone, by engine: the part of the load's digest that counts.
void BM_DigestPicture(benchmark::State& state) {
  const auto engine = static_cast<TSha256::TEngine>(state.range(0));
  if (engine != TSha256::TEngine::Qt && TSha256::Best() != engine) {
    state.SkipWithError("this processor has no SHA instructions");
    return;
  }
  QFile file(QString::fromStdString(largest->PictureFile().string()));
  if (!file.open(QIODevice::ReadOnly)) {
    state.SkipWithError("the picture cannot be read");
    return;
  }
  const QByteArray bytes = file.readAll();
  for (auto _ : state) {
    TSha256 sha(engine);
    sha.Add(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    benchmark::DoNotOptimize(sha.Result());
  }
}
BENCHMARK(BM_DigestPicture)
    ->ArgName("sha_instructions")
    ->Arg(static_cast<int>(TSha256::TEngine::Qt))
    ->Arg(static_cast<int>(TSha256::TEngine::ShaExtensions))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

void BM_LoadPuzzle(benchmark::State& state) {
  for (auto _ : state) {
    window->LoadPuzzle(largest->DataFile());
    window->repaint();
  }
  state.counters["load_count"] = Board.load_count;
}
BENCHMARK(BM_LoadPuzzle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

void BM_TurnOnePart(benchmark::State& state) {
  const QPoint at = CellCentre(kSwapFrom);
  for (auto _ : state) window->Image1MouseDown(Qt::RightButton, at.x(), at.y());
  QApplication::processEvents();
}
BENCHMARK(BM_TurnOnePart)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_SwapTwoParts(benchmark::State& state) {
  const QPoint from = CellCentre(kSwapFrom);
  const QPoint to = CellCentre(kSwapTo);
  for (auto _ : state) {
    window->Image1MouseDown(Qt::LeftButton, from.x(), from.y());
    window->Image1MouseMove(to.x(), to.y());
    window->Image1MouseUp(Qt::LeftButton, to.x(), to.y());
  }
  QApplication::processEvents();
}
BENCHMARK(BM_SwapTwoParts)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

}  // namespace

// The main window with the largest puzzle loaded, for the whole run.
void RunBenchmarks(int& argc, char** argv) {
  const TLargestPuzzle puzzle;
  largest = &puzzle;
  TfrmKOVAM main_window;
  frmKOVAM = &main_window;
  window = &main_window;
  main_window.show();
  main_window.LoadPuzzle(puzzle.DataFile());
  bench::TTargetReporter reporter;
  bench::RunWithTargets(argc, argv, reporter);
  bench::PrintRatio(
      "whole load of the largest puzzle with its repaint, every cell turned, again "
      "in warm buffers, vs decoding its picture",
      reporter.Time("BM_LoadPuzzle_median"), reporter.Time("BM_DecodePicture_median"), "ms",
      kLoadTarget);
  PictureBuffers.FreeBuffers();
  frmKOVAM = nullptr;
}

}  // namespace kova

int main(int argc, char** argv) {
  return kova::bench::RunOffscreen(argc, argv, kova::RunBenchmarks);
}
