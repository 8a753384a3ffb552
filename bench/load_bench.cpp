// The cost of a whole load of the largest puzzle against decoding its picture alone, and of one
// turn and one swap on its board.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/board.h"
#include "forms/kovam.h"
#include "imaging/picturebuffers.h"
#include "platform/tbitmap.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova {

namespace {

constexpr int kParts = 10;
constexpr int kStep = 100;
constexpr int kSide = kParts * kStep;
constexpr std::uint32_t kSeed = 7;
constexpr int kTurnCodes = 4;
// Cells whose parts the swap exchanges, back and forth.
constexpr std::int16_t kSwapFrom = 12;
constexpr std::int16_t kSwapTo = 89;

// On a shared machine the fastest run is the one least disturbed by others.
double Fastest(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

QImage Picture() {
  QImage picture(kSide, kSide, QImage::Format_RGB32);
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < kSide; ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
  }
  return picture;
}

// The largest board with every cell turned, written without an event file, so no start event runs.
class TLargestPuzzle {
 public:
  TLargestPuzzle() {
    TMadePuzzle puzzle = MakePuzzle(Picture(), {kParts, kStep, kSeed});
    for (int k = 1; k <= puzzle.board.parts_total; ++k) {
      puzzle.board.part_dir[k] = static_cast<std::int16_t>(k % (kTurnCodes - 1) + 2);
    }
    puzzle.scrambled = RenderScrambled(puzzle.solved, puzzle.board);
    const std::filesystem::path base = dir_.filePath(QStringLiteral("largest")).toStdString();
    WritePuzzleSet(puzzle, base);
    data_file_ = SetFilePath(base, ".kod");
    picture_file_ = SetFilePath(base, ".kog");
  }

  const std::filesystem::path& DataFile() const { return data_file_; }
  const std::filesystem::path& PictureFile() const { return picture_file_; }

 private:
  QTemporaryDir dir_;
  std::filesystem::path data_file_;
  std::filesystem::path picture_file_;
};

// Made by RunBenchmarks once the application exists.
const TLargestPuzzle* largest = nullptr;
TfrmKOVAM* window = nullptr;

QPoint CellCentre(std::int16_t cell) {
  return {(cell - 1) % kParts * kStep + kStep / 2, (cell - 1) / kParts * kStep + kStep / 2};
}

void BM_DecodePicture(benchmark::State& state) {
  for (auto _ : state) {
    TBitmap picture;
    picture.LoadFromFile(largest->PictureFile());
    benchmark::DoNotOptimize(picture.Image().constBits());
  }
}
BENCHMARK(BM_DecodePicture)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

void BM_LoadPuzzle(benchmark::State& state) {
  for (auto _ : state) {
    window->LoadPuzzle(largest->DataFile());
    benchmark::DoNotOptimize(window->Image1->Canvas().Made().constBits());
  }
  state.counters["load_count"] = Board.load_count;
}
BENCHMARK(BM_LoadPuzzle)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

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
  main_window.LoadPuzzle(puzzle.DataFile());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PictureBuffers.FreeBuffers();
  frmKOVAM = nullptr;
}

}  // namespace kova

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window reads and writes its settings in a folder of the run's own.
  const QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  kova::RunBenchmarks(argc, argv);
  return 0;
}
