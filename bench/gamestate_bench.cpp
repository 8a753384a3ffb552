// What keeping the game state costs: a turn with the keeping on against one without, and how long
// after a turn its state is on disk.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "bench/offscreengame.h"
#include "core/board.h"
#include "core/gamestate.h"
#include "forms/gamekeeper.h"
#include "forms/kovam.h"
#include "imaging/picturebuffers.h"
#include "platform/statefile.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova {

namespace {

constexpr int kParts = 10;
constexpr int kStep = 100;
constexpr std::uint32_t kSeed = 11;
constexpr std::int16_t kTurned = 45;
// The benchmarks of each phase: before the keeping is turned on, and after.
constexpr char kNotKeptPhase[] = "BM_TurnNotKept";
constexpr char kKeptPhase[] = "BM_TurnKept|BM_TurnUntilOnDisk";

double Fastest(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

TfrmKOVAM* window = nullptr;
std::filesystem::path data_file;

// The turns run as the pointer handlers run them: each in a pass of the event loop of its own.
// Keeping cannot be turned off once on, so this one runs in a phase of its own before it is on.
void BM_TurnNotKept(benchmark::State& state) {
  for (auto _ : state) {
    window->TurnPart(kTurned);
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TurnNotKept)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void StartKeeping() {
  KeepGameState();
  GameStateLoaded(data_file, Board);
  QApplication::processEvents();
}

// The move as the player waits for it; the writer thread writes meanwhile.
void BM_TurnKept(benchmark::State& state) {
  for (auto _ : state) {
    window->TurnPart(kTurned);
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TurnKept)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// From the move until its state is on disk: the time in which a kill would lose the move.
void BM_TurnUntilOnDisk(benchmark::State& state) {
  for (auto _ : state) {
    window->TurnPart(kTurned);
    FlushGameState();
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  const auto kept = ParseGameState(ReadStateFile(GameStateFile()).bytes);
  if (!kept || kept->cells[kTurned - 1].part_dir != Board.part_dir[kTurned]) {
    state.SkipWithError("the state file does not hold the last turn");
  }
}
BENCHMARK(BM_TurnUntilOnDisk)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

}  // namespace

void RunBenchmarks(int& argc, char** argv) {
  const QTemporaryDir sets;
  TMadePuzzle puzzle = MakePuzzle(QImage(kParts * kStep, kParts * kStep, QImage::Format_RGB32),
                                  {kParts, kStep, kSeed});
  // Never solved by the turns, so no finish events run.
  puzzle.board.part_no[1] = 2;
  puzzle.board.part_no[2] = 1;
  const std::filesystem::path base = sets.filePath(QStringLiteral("kept")).toStdString();
  WritePuzzleSet(puzzle, base);
  data_file = SetFilePath(base, ".kod");
  TfrmKOVAM main_window;
  frmKOVAM = &main_window;
  window = &main_window;
  main_window.show();
  main_window.LoadPuzzle(data_file);
  benchmark::Initialize(&argc, argv);
  benchmark::ConsoleReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter, kNotKeptPhase);
  StartKeeping();
  benchmark::RunSpecifiedBenchmarks(&reporter, kKeptPhase);
  benchmark::Shutdown();
  PictureBuffers.FreeBuffers();
  frmKOVAM = nullptr;
}

}  // namespace kova

int main(int argc, char** argv) {
  return kova::bench::RunOffscreen(argc, argv, kova::RunBenchmarks);
}
