// The records kept as the game is played: time counted while the game window has the keyboard,
// every change handed to a writer thread so a move never waits for the disk.
#include "forms/recordkeeper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/messages.h"
#include "forms/gamekeeper.h"
#include "platform/latestjob.h"
#include "platform/recordsfile.h"
#include "platform/reporter.h"
#include "platform/toldonce.h"
#include "play/tally.h"

namespace kova {

namespace {

struct TKeeper {
  bool keeping = false;
  const QWidget* timed_window = nullptr;
  bool following_focus = false;
  bool loaded = false;
  TToldOnce not_kept{msg::kRecordsNotKept};
  // A damaged file that could not be set aside is never written over.
  bool writable = false;
  std::filesystem::path file;
  TPuzzleRecords records;
  // Runs while the game is timed; what it counted goes into the game's time when it stops.
  QElapsedTimer clock;
  std::function<void()> changed;
  std::unique_ptr<TLatestJob> writer;
};

TKeeper keeper;

// Play is timed while the game's own window has the keyboard: not while a message, the records
// window or another program has it.
bool GameActive() {
  return keeper.timed_window != nullptr &&
         QGuiApplication::focusWindow() == keeper.timed_window->windowHandle();
}

void StopClock() {
  if (!keeper.clock.isValid()) return;
  keeper.records.game.played_ms += keeper.clock.elapsed();
  keeper.clock.invalidate();
}

void FollowFocus() {
  if (!keeper.loaded) return;
  if (GameActive() && !keeper.clock.isValid()) keeper.clock.start();
  if (!GameActive()) StopClock();
}

void Changed() {
  if (keeper.changed) keeper.changed();
  if (!keeper.keeping || !keeper.writable) return;
  keeper.writer->Post([file = keeper.file, bytes = FormatRecords(CurrentRecords())] {
    if (!WriteRecordsFile(file, bytes)) keeper.not_kept.TellLater();
  });
}

// The records in the file, or fresh ones; a file that is not readable records is set aside first.
TPuzzleRecords ReadRecords() {
  const TRecordsBytes read = ReadRecordsFile(keeper.file);
  if (read.kind == TRecordsBytes::TKind::Missing) return {};
  if (read.kind == TRecordsBytes::TKind::Read) {
    if (std::optional<TPuzzleRecords> records = ParseRecords(read.bytes)) return *records;
  }
  if (!SetRecordsAside(keeper.file)) {
    keeper.writable = false;
    keeper.not_kept.Tell();
    return {};
  }
  ReportException(EGameStateError(msg::kRecordsDamaged));
  return {};
}

}  // namespace

void KeepRecords() {
  keeper.not_kept.Reset();
  if (keeper.keeping) return;
  keeper.keeping = true;
  keeper.writer = std::make_unique<TLatestJob>();
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, FlushRecords);
}

namespace {

void RecordsLoaded(const std::filesystem::path& data_file, bool continued) {
  if (!std::exchange(keeper.following_focus, true)) {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, &FollowFocus);
  }
  keeper.clock.invalidate();
  keeper.loaded = true;
  keeper.records = {};
  keeper.writable = keeper.keeping;
  if (keeper.keeping) {
    keeper.file = RecordsFileOf(PlayedSetDigest(data_file));
    keeper.records = ReadRecords();
  }
  if (!continued) keeper.records.game = {};
  FollowFocus();
  Changed();
}

void RecordsMoved(const TPlayMove& move, bool solved) {
  if (!keeper.loaded) return;
  CountMove(keeper.records.game, move);
  if (solved) RecordSolve(keeper.records, CurrentRecords().game);
  Changed();
}

void RecordsHinted() {
  if (!keeper.loaded) return;
  ++keeper.records.game.hints;
  Changed();
}

}  // namespace

TRecordKeeper::TRecordKeeper(const QWidget& timed_window) { keeper.timed_window = &timed_window; }

TRecordKeeper::~TRecordKeeper() {
  StopClock();
  keeper.timed_window = nullptr;
}

// A hint before its move, so a solve by a hint counts as a solve with hints.
void TRecordKeeper::Heard(const TPlayEngine&, const TPlayOutcome& outcome) {
  if (outcome.shown) RecordsLoaded(outcome.shown->data_file, outcome.shown->continued);
  if (outcome.hinted) RecordsHinted();
  if (outcome.move) RecordsMoved(*outcome.move, outcome.solved);
}

TPuzzleRecords CurrentRecords() {
  TPuzzleRecords records = keeper.records;
  if (keeper.clock.isValid()) records.game.played_ms += keeper.clock.elapsed();
  return records;
}

void OnRecordsChanged(std::function<void()> changed) { keeper.changed = std::move(changed); }

void FlushRecords() {
  if (!keeper.writer) return;
  // The time played since the last move is written too.
  if (keeper.loaded) Changed();
  keeper.writer->Finish();
}

}  // namespace kova
