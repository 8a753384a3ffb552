// Keeps the game in progress in the state file while it is played, so a later run can continue it.
#pragma once

#include <filesystem>
#include <string>

#include "core/board.h"
#include "play/engine.h"

namespace kova {

// Turns the keeping on for this run (the game does at start); until then nothing is written. A
// state that cannot be written is told to the player once from here on.
void KeepGameState();
// After every successful load: from now on the state file follows this puzzle.
void GameStateLoaded(const std::filesystem::path& data_file, const TBoard& board);
// After every change of the cells in play. Cheap: a copy of the board goes to a writer thread,
// which writes the newest copy it has; copies that come while it writes are coalesced.
void GameStateChanged(const TBoard& board);
// Returns once the last state handed over is on disk; the program's end calls it too.
void FlushGameState();
// The keeping as a listener of play: a load or continue, and every change of the cells.
class TGameKeeper final : public TPlayListener {
 public:
  void Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) override;
};
// What ties a state to its puzzle set: the board and the picture depend on the data and picture
// files' bytes alone, so the event file, read afresh by every load, is not part of it. The same
// digest as a load of those bytes gives.
std::string PlayedSetDigest(const std::filesystem::path& data_file);

}  // namespace kova
