// The figures of the game in play and the records of its puzzle, kept current and, once turned on,
// written to the puzzle's records file.
#pragma once

#include <cstdint>
#include <functional>

#include "play/moves.h"
#include "play/records.h"

namespace kova {

// Turns the writing on for this run (the game does at start); until then the figures are only
// counted. A records file that cannot be written is told to the player once from here on.
void KeepRecords();
// After every successful load: the puzzle's records read, a damaged file set aside and the player
// told. A continued game takes up the figures its records kept; a fresh load starts at nought.
void RecordsLoaded(bool continued);
// After every move that was applied, and whenever a hint is used, before its move. A game counts
// one solve, its first made by a move (an undo or a redo only comes back to a board it had); a
// restart begins a new game. The clock stops at a solve until the next move.
void RecordsMoved(const TPlayMove& move, bool solved);
void RecordsHinted();
// The puzzle's records, the game's time counted up to now; nothing counts before the first load.
TPuzzleRecords CurrentRecords();
// Told after every change of the figures.
void OnRecordsChanged(std::function<void()> changed);
// The clock play is timed by, in milliseconds from any start; an empty one is the system's.
void SetRecordsClock(std::function<std::int64_t()> now);
// Returns once the last records handed over are on disk; the program's end calls it too.
void FlushRecords();

}  // namespace kova
