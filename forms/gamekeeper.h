// Keeps the game in progress in the state file while it is played, so a later run can continue it.
#pragma once

#include <filesystem>

namespace kova {

// Turns the keeping on for this run (the game does at start); until then nothing is written.
void KeepGameState();
// After every successful load: from now on the state file follows this puzzle.
void GameStateLoaded(const std::filesystem::path& data_file);
// After every change of the cells in play. Cheap: a copy of the board goes to a writer thread,
// which writes the newest copy it has; copies that come while it writes are coalesced.
void GameStateChanged();
// Returns once the last state handed over is on disk; the program's end calls it too.
void FlushGameState();

}  // namespace kova
