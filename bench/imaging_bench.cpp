// The cost of rebuilding the largest board and of rendering one tile, against copying the same
// cells one by one unturned (the rebuild's floor) and a plain copy of the whole picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/targets.h"
#include "core/board.h"
#include "imaging/picturebuffers.h"
#include "imaging/pixelcopy.h"
#include "platform/tbitmap.h"

namespace kova {

namespace {

constexpr std::int16_t kParts = 10;
constexpr std::int16_t kStep = 100;
constexpr int kSide = kParts * kStep;
constexpr std::int16_t kCells = kParts * kParts;
constexpr int kRepetitions = 7;
constexpr int kTurnCodes = 4;
// The rebuild may take this much longer than copying the same cells unturned.
constexpr double kRebuildTarget = 1.2;

TBitmap Picture() {
  TBitmap picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.Image().scanLine(y));
    for (int x = 0; x < kSide; ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
  }
  return picture;
}

// On a shared machine the fastest run is the one least disturbed by others.
double Fastest(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

// Every cell holds another cell's part, turned: codes 2 to 4 take turns.
std::int16_t PartOf(std::int16_t cell) { return static_cast<std::int16_t>(kCells + 1 - cell); }
std::int16_t CodeOf(std::int16_t cell) {
  return static_cast<std::int16_t>(cell % (kTurnCodes - 1) + 2);
}

void BM_RebuildLargestBoard(benchmark::State& state) {
  const TBitmap stored = Picture();
  TPictureBuffers buffers;
  buffers.CreateBuffers(kParts, kStep);
  for (auto _ : state) {
    for (std::int16_t k = 1; k <= kCells; ++k) buffers.RebuildCell(stored, k, PartOf(k), CodeOf(k));
    benchmark::DoNotOptimize(buffers.whole_bmp()->Image().constBits());
  }
}
BENCHMARK(BM_RebuildLargestBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

// Every cell rebuilt with one code, to tell which turn costs what.
void BM_RebuildEveryCellWithCode(benchmark::State& state) {
  const auto code = static_cast<std::int16_t>(state.range(0));
  const TBitmap stored = Picture();
  TPictureBuffers buffers;
  buffers.CreateBuffers(kParts, kStep);
  for (auto _ : state) {
    for (std::int16_t k = 1; k <= kCells; ++k) buffers.RebuildCell(stored, k, PartOf(k), code);
    benchmark::DoNotOptimize(buffers.whole_bmp()->Image().constBits());
  }
}
BENCHMARK(BM_RebuildEveryCellWithCode)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

// The rebuild's floor: the same cells to the same homes, unturned, one square copy each.
void BM_PerCellCopy(benchmark::State& state) {
  const TBitmap source = Picture();
  TBitmap target(kSide, kSide);
  for (auto _ : state) {
    for (std::int16_t k = 1; k <= kCells; ++k) {
      const TCellSquare from = CellSquareOf(k, kParts, kStep);
      const TCellSquare to = CellSquareOf(PartOf(k), kParts, kStep);
      CopySquare(source.Image(), from.left, from.top, target.Image(), to.left, to.top, kStep);
    }
    benchmark::DoNotOptimize(target.Image().constBits());
  }
}
BENCHMARK(BM_PerCellCopy)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

void BM_MakeTile(benchmark::State& state) {
  const auto code = static_cast<std::int16_t>(state.range(0));
  TPictureBuffers buffers;
  buffers.CreateBuffers(kParts, kStep);
  const TBitmap stored = Picture();
  for (std::int16_t k = 1; k <= kCells; ++k) buffers.RebuildCell(stored, k, k, 1);
  constexpr std::int16_t kMiddlePart = 45;
  for (auto _ : state) {
    buffers.MakeTile(kMiddlePart, code);
    benchmark::DoNotOptimize(buffers.part_bmp()->Image().constBits());
  }
}
BENCHMARK(BM_MakeTile)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

void BM_PlainCopyOfThePicture(benchmark::State& state) {
  const TBitmap source = Picture();
  TBitmap target(kSide, kSide);
  for (auto _ : state) {
    CopySquare(source.Image(), 0, 0, target.Image(), 0, 0, kSide);
    benchmark::DoNotOptimize(target.Image().constBits());
  }
}
BENCHMARK(BM_PlainCopyOfThePicture)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

}  // namespace

}  // namespace kova

int main(int argc, char** argv) {
  kova::bench::TTargetReporter reporter;
  kova::bench::RunWithTargets(argc, argv, reporter);
  kova::bench::PrintRatio("rebuild of the largest board, every cell turned, vs a per-cell copy",
                          reporter.Time("BM_RebuildLargestBoard_median"),
                          reporter.Time("BM_PerCellCopy_median"), "us", kova::kRebuildTarget);
  return 0;
}
