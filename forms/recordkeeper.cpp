// The records kept as the game is played: time counted while the game window has the keyboard,
// every change handed to a writer thread so a move never waits for the disk.
#include "forms/recordkeeper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/messages.h"
#include "forms/gamekeeper.h"
#include "forms/recordkeeperfile.h"
#include "platform/latestjob.h"
#include "platform/recordsfile.h"
#include "platform/reporter.h"
#include "platform/toldonce.h"
#include "play/hints.h"
#include "play/tally.h"

namespace kova {

namespace {

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// This game's solves and bests for one records file, shared with the writer: it takes the solves
// out as it writes them, so a write that failed leaves them for the next one.
struct TShareBox {
  std::mutex mutex;
  std::int64_t unwritten = 0;
  TPuzzleRecords bests;
};

struct TKeeper {
  bool keeping = false;
  const QWidget* timed_window = nullptr;
  bool following_focus = false;
  bool loaded = false;
  TToldOnce not_kept{msg::kRecordsNotKept};
  TToldOnce damaged{msg::kRecordsDamaged};
  std::filesystem::path file;
  // As shown: the file's records at the load with this game's solves added.
  TPuzzleRecords records;
  std::shared_ptr<TShareBox> share = std::make_shared<TShareBox>();
  // The clock stops at a solve and goes on with the next move.
  bool stopped_at_solve = false;
  THintTally hint_tally;
  std::function<std::int64_t()> now = SteadyMs;
  // When the game's timing began; what it counted goes into the game's time when it stops.
  std::optional<std::int64_t> clock_from;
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

std::int64_t Counted() { return keeper.clock_from ? keeper.now() - *keeper.clock_from : 0; }

void StopClock() {
  keeper.records.game.played_ms = AddFigure(keeper.records.game.played_ms, Counted());
  keeper.clock_from.reset();
}

void FollowFocus() {
  if (!keeper.loaded) return;
  const bool timed = GameActive() && !keeper.stopped_at_solve;
  if (timed && !keeper.clock_from) keeper.clock_from = keeper.now();
  if (!timed) StopClock();
}

void Write(const std::filesystem::path& file, const std::shared_ptr<TShareBox>& box,
           const TPlayTally& game) {
  TGameShare share;
  {
    const std::lock_guard lock(box->mutex);
    share = {.unwritten = box->unwritten, .bests = box->bests, .game = game};
  }
  const TSharedRecords shared = ShareRecords(file, share);
  if (shared.set_aside) keeper.damaged.TellLater();
  if (!shared.written) {
    keeper.not_kept.TellLater();
    return;
  }
  const std::lock_guard lock(box->mutex);
  box->unwritten -= share.unwritten;
}

void Changed() {
  if (keeper.changed) keeper.changed();
  if (!keeper.keeping) return;
  keeper.writer->Post([file = keeper.file, box = keeper.share, game = CurrentRecords().game] {
    Write(file, box, game);
  });
}

// The records in the file, or fresh ones; a file that is not readable records is set aside first.
TPuzzleRecords ReadRecords() {
  const TKeptRecords kept = ReadKeptRecords(keeper.file);
  switch (kept.kind) {
    case TKeptRecords::TKind::Fresh:
    case TKeptRecords::TKind::Read:
      break;
    case TKeptRecords::TKind::SetAside:
      ReportException(EGameStateError(msg::kRecordsDamaged));
      break;
    case TKeptRecords::TKind::Stuck:
      keeper.not_kept.Tell();
      break;
  }
  return kept.records;
}

void CountSolve() {
  const TPlayTally game = keeper.records.game;
  RecordSolve(keeper.records, game);
  const std::lock_guard lock(keeper.share->mutex);
  keeper.share->unwritten = AddFigure(keeper.share->unwritten, 1);
  RecordSolve(keeper.share->bests, game);
}

}  // namespace

void KeepRecords() {
  keeper.not_kept.Reset();
  keeper.damaged.Reset();
  if (keeper.keeping) return;
  keeper.keeping = true;
  keeper.writer = std::make_unique<TLatestJob>();
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, FlushRecords);
}

namespace {

// The records of the set whose bytes the load read.
void RecordsLoaded(const std::string& set_digest, bool continued) {
  if (!std::exchange(keeper.following_focus, true)) {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, &FollowFocus);
  }
  keeper.clock_from.reset();
  keeper.loaded = true;
  keeper.records = {};
  keeper.share = std::make_shared<TShareBox>();
  keeper.stopped_at_solve = false;
  keeper.hint_tally.Moved();
  if (keeper.keeping) {
    keeper.file = RecordsFileOf(set_digest);
    keeper.records = ReadRecords();
  }
  if (!continued) keeper.records.game = {};
  FollowFocus();
  Changed();
}

// The clock stops at a solve until the next move; the engine says which solve is the game's one.
void RecordsMoved(const TPlayOutcome& outcome) {
  if (!keeper.loaded) return;
  CountMove(keeper.records.game, *outcome.move);
  keeper.hint_tally.Moved();
  keeper.stopped_at_solve = false;
  FollowFocus();
  if (outcome.solved) {
    StopClock();
    keeper.stopped_at_solve = true;
    if (outcome.game_solved) CountSolve();
  }
  Changed();
}

void RecordsHinted(const THint& hint) {
  if (!keeper.loaded) return;
  keeper.hint_tally.Asked(keeper.records.game, hint);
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
  if (outcome.shown) RecordsLoaded(outcome.shown->set_digest, outcome.shown->continued);
  if (outcome.hint) RecordsHinted(*outcome.hint);
  if (outcome.move) RecordsMoved(outcome);
}

TPuzzleRecords CurrentRecords() {
  TPuzzleRecords records = keeper.records;
  records.game.played_ms = AddFigure(records.game.played_ms, Counted());
  return records;
}

void OnRecordsChanged(std::function<void()> changed) { keeper.changed = std::move(changed); }

void SetRecordsClock(std::function<std::int64_t()> now) {
  StopClock();
  keeper.now = now ? std::move(now) : SteadyMs;
  FollowFocus();
}

void FlushRecords() {
  if (!keeper.writer) return;
  // The time played since the last move is written too.
  if (keeper.loaded) Changed();
  keeper.writer->Finish();
}

}  // namespace kova
