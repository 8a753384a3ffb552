// The figures of the game in play and the records of its puzzle, kept current and, once turned on,
// written to the puzzle's records file.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "play/engine.h"
#include "play/records.h"

namespace kova {

// Turns the writing on for this run (the game does at start); until then the figures are only
// counted. A records file that cannot be written is told to the player once from here on.
void KeepRecords();
// The records as a listener of play: timed while this window has the keyboard, the clock stopped
// at a solve until the next move; a hint counts before its move, and the game's one solve is the
// one the engine says.
class TRecordKeeper final : public TPlayListener {
 public:
  explicit TRecordKeeper(const QWidget& timed_window);
  ~TRecordKeeper() override;
  TRecordKeeper(const TRecordKeeper&) = delete;
  TRecordKeeper& operator=(const TRecordKeeper&) = delete;
  void Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) override;
};
// The puzzle's records, the game's time counted up to now; nothing counts before the first load.
TPuzzleRecords CurrentRecords();
// Told after every change of the figures.
void OnRecordsChanged(std::function<void()> changed);
// The clock play is timed by, in milliseconds from any start; an empty one is the system's.
void SetRecordsClock(std::function<std::int64_t()> now);
// Returns once the last records handed over are on disk; the program's end calls it too.
void FlushRecords();

}  // namespace kova
