// Keeps the game in progress in the state file while it is played, so a later run can continue it.
#pragma once

#include <filesystem>

namespace kova {

// Turns the keeping on for this run (the game does at start); until then nothing is written.
void KeepGameState();
// After every successful load: from now on the state file follows this puzzle.
void GameStateLoaded(const std::filesystem::path& data_file);
// After every change of the cells in play. Cheap: the write waits for the event loop, and the
// changes made before it come in one write. A change that solves the board writes at once, since
// the finish events that follow hold the event loop.
void GameStateChanged();
// Writes a waiting state now; the program's end calls it too.
void FlushGameState();

}  // namespace kova
