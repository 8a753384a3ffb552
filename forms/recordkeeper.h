// The figures of the game in play and the records of its puzzle, kept current and, once turned on,
// written to the puzzle's records file.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

#include "play/engine.h"
#include "play/moves.h"
#include "play/records.h"

namespace kova {

// Turns the writing on for this run (the game does at start); until then the figures are only
// counted. A records file that cannot be written is told to the player once from here on.
void KeepRecords();
// The records as a listener of play: timed while this window has the keyboard.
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
// Returns once the last records handed over are on disk; the program's end calls it too.
void FlushRecords();

}  // namespace kova
