// The shelf of puzzles: from Ctrl+O to its window on the screen against the About box from its
// key, with 10 and 10,000 sets; 10,000 sets with warm thumbnails listed, and the memory they take;
// one thumbnail made against loading the picture and scaling it once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <optional>
#include <string>

#include "bench/largestpuzzle.h"
#include "bench/offscreengame.h"
#include "bench/resident.h"
#include "bench/targets.h"
#include "core/puzzleset.h"
#include "forms/kovaabt.h"
#include "forms/kovam.h"
#include "forms/shelf.h"
#include "forms/shelfmodel.h"
#include "imaging/solvedpicture.h"
#include "platform/tbitmap.h"
#include "platform/thumbnails.h"
#include "tools/puzzlemaker.h"
#include "tools/puzzleset.h"

namespace kova {

namespace fs = std::filesystem;

namespace {

constexpr int kRepetitions = 7;
// Openings of a window per repetition.
constexpr int kOpenings = 20;
constexpr int kFewSets = 10;
constexpr int kManySets = 10000;
constexpr double kShownTarget = 1.2;
constexpr double kListedTargetMs = 1000;
constexpr double kMemoryTargetMiB = 64;
constexpr double kThumbnailTarget = 1.2;
constexpr int kWaitMs = 60000;

double Fastest(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

// A folder of this many small sets, one written by the maker and the rest linked to its files.
class TSetFolder {
 public:
  explicit TSetFolder(int count) {
    const TMadePuzzle puzzle = MakePuzzle(Picture(), {4, 32, 1});
    const fs::path first = Path(0);
    WritePuzzleSet(puzzle, first);
    for (int k = 1; k < count; ++k) {
      for (const char* ext : {kDataFileExt, kPictureFileExt}) {
        fs::create_hard_link(SetFilePath(first, ext), SetFilePath(Path(k), ext));
      }
    }
  }
  fs::path Folder() const { return dir_.path().toStdString(); }

 private:
  static QImage Picture() {
    QImage picture(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) picture.setPixel(x, y, qRgb(x * 2, y * 2, x + y));
    }
    return picture;
  }
  fs::path Path(int k) const {
    char name[16];
    std::snprintf(name, sizeof name, "set%05d", k);
    return fs::path(dir_.path().toStdString()) / name;
  }
  QTemporaryDir dir_;
};

// Made by RunBenchmarks once the application exists.
TfrmKOVAM* window = nullptr;
const TSetFolder* few = nullptr;
const TSetFolder* many = nullptr;
const bench::TLargestPuzzle* largest = nullptr;

// The first paint of the next window opened, then that window closed again.
class TFirstPaint : public QObject {
 public:
  TFirstPaint() { qApp->installEventFilter(this); }
  ~TFirstPaint() override { qApp->removeEventFilter(this); }
  std::optional<double> ms;
  QElapsedTimer clock;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Paint && dialog != nullptr && !ms) {
      ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
  }
};

// Keys through the window, as the window system hands them over, so the menu bar sees them.
void Key(Qt::Key key, Qt::KeyboardModifier modifier) {
  QTest::keyClick(window->windowHandle(), key, modifier);
}

// The About box's key is Return on its item of the menu bar, which Alt and Right reach first.
void ReachAboutItem() {
  QTest::keyPress(window->windowHandle(), Qt::Key_Alt);
  QTest::keyRelease(window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
  Key(Qt::Key_Right, Qt::NoModifier);
}

std::optional<double> KeyToShownMs(Qt::Key key, Qt::KeyboardModifier modifier) {
  if (key == Qt::Key_Return) ReachAboutItem();
  TFirstPaint paint;
  paint.clock.start();
  Key(key, modifier);
  return paint.ms;
}

void KeyToShown(benchmark::State& state, Qt::Key key, Qt::KeyboardModifier modifier) {
  for (auto _ : state) {
    const std::optional<double> ms = KeyToShownMs(key, modifier);
    if (!ms) {
      state.SkipWithError("no window opened");
      return;
    }
    state.SetIterationTime(*ms / 1000);
  }
}

void BM_AboutShown(benchmark::State& state) { KeyToShown(state, Qt::Key_Return, Qt::NoModifier); }
BENCHMARK(BM_AboutShown)
    ->Iterations(kOpenings)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

void BM_ShelfShown(benchmark::State& state) {
  const TSetFolder& sets = state.range(0) == kManySets ? *many : *few;
  // The made-puzzles folder holds them.
  const QTemporaryDir data;
  QDir().mkpath(data.filePath(QStringLiteral("kova100")));
  QFile::link(QString::fromStdString(sets.Folder().string()),
              data.filePath(QStringLiteral("kova100/puzzles")));
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  KeyToShown(state, Qt::Key_O, Qt::ControlModifier);
}
BENCHMARK(BM_ShelfShown)
    ->Arg(kFewSets)
    ->Arg(kManySets)
    ->Iterations(kOpenings)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

// Every row in, and the looks of those on the screen read.
bool Listed(TfrmShelf& shelf, int rows) {
  TShelfModel& model = shelf.Model();
  QListView& view = *shelf.lstPuzzles;
  return QTest::qWaitFor(
      [&] {
        if (model.rowCount() != rows) return false;
        const QRect seen = view.viewport()->rect();
        for (int row = 1; row < rows; ++row) {
          const QRect place = view.visualRect(model.index(row));
          if (place.top() > seen.bottom()) return true;
          if (!model.LookRead(row)) return false;
        }
        return true;
      },
      kWaitMs);
}

// The rows of the sets and their heading.
void BM_ListWarmSets(benchmark::State& state) {
  const TSetFolder& sets = state.range(0) == kManySets ? *many : *few;
  const TShelfPlaces places{.made = sets.Folder()};
  const int rows = static_cast<int>(state.range(0)) + 1;
  {
    // The thumbnails of the first screen made, as an earlier run left them.
    TfrmShelf warm(nullptr, places);
    warm.show();
    Listed(warm, rows);
  }
  double resident = 0;
  for (auto _ : state) {
    TfrmShelf shelf(nullptr, places);
    shelf.show();
    if (!Listed(shelf, rows)) {
      state.SkipWithError("the shelf did not fill");
      return;
    }
    resident = std::max(resident, bench::ResidentMiB());
  }
  state.counters["resident_MiB"] = resident;
}
BENCHMARK(BM_ListWarmSets)
    ->Arg(kFewSets)
    ->Arg(kManySets)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

void BM_LoadAndScalePicture(benchmark::State& state) {
  for (auto _ : state) {
    TBitmap picture;
    picture.LoadFromFile(largest->PictureFile());
    benchmark::DoNotOptimize(picture.Image()
                                 .scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .constBits());
  }
}
BENCHMARK(BM_LoadAndScalePicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

// Made afresh each time: the cached one goes first.
void BM_MakeThumbnail(benchmark::State& state) {
  const fs::path cached = ThumbnailPathOf(largest->DataFile(), TThumbSize::Normal);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(cached);
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        ThumbnailOf(largest->DataFile(), TThumbSize::Normal, {largest->PictureFile()}, [] {
          return SolvedPictureOf(largest->DataFile(), static_cast<int>(TThumbSize::Normal)).picture;
        }).constBits());
  }
}
BENCHMARK(BM_MakeThumbnail)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Fastest);

}  // namespace

void RunBenchmarks(int& argc, char** argv) {
  const QTemporaryDir cache;
  const QTemporaryDir pictures;
  qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
  qputenv("XDG_PICTURES_DIR", pictures.path().toUtf8());
  const TSetFolder few_sets(kFewSets);
  const TSetFolder many_sets(kManySets);
  const bench::TLargestPuzzle puzzle;
  few = &few_sets;
  many = &many_sets;
  largest = &puzzle;
  TfrmKOVAM main_window;
  TdlgKoAbout about;
  dlgKoAbout = &about;
  frmKOVAM = &main_window;
  window = &main_window;
  main_window.show();
  main_window.activateWindow();
  if (!QTest::qWaitForWindowActive(&main_window)) return;
  // Both boxes made once, as after their first use.
  KeyToShownMs(Qt::Key_Return, Qt::NoModifier);
  bench::TTargetReporter reporter;
  bench::RunWithTargets(argc, argv, reporter);
  for (const int sets : {kFewSets, kManySets}) {
    const std::string arg = "/" + std::to_string(sets);
    bench::PrintRatio("Ctrl+O to the shelf on the screen, " + std::to_string(sets) +
                          " sets, vs its key to the About box",
                      reporter.Time("BM_ShelfShown" + arg + "_median"),
                      reporter.Time("BM_AboutShown_median"), "ms", kShownTarget);
  }
  bench::PrintRatio("10,000 sets with warm thumbnails listed, first screen drawn, vs 1 s",
                    reporter.Time("BM_ListWarmSets/10000_median"), kListedTargetMs, "ms", 1.0);
  bench::PrintExcess("memory with the shelf of 10,000 sets open, vs the shelf of 10",
                     reporter.Counter("BM_ListWarmSets/10000_median", "resident_MiB"),
                     reporter.Counter("BM_ListWarmSets/10_median", "resident_MiB"), "MiB",
                     kMemoryTargetMiB);
  bench::PrintRatio("a thumbnail of the largest puzzle made, vs loading its picture and scaling it",
                    reporter.Time("BM_MakeThumbnail_median"),
                    reporter.Time("BM_LoadAndScalePicture_median"), "ms", kThumbnailTarget);
  frmKOVAM = nullptr;
  dlgKoAbout = nullptr;
}

}  // namespace kova

int main(int argc, char** argv) {
  return kova::bench::RunOffscreen(argc, argv, kova::RunBenchmarks);
}
