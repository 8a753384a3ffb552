// Keeps the game in progress in the state file while it is played, so a later run can continue it.
#pragma once

#include <filesystem>
#include <string>

namespace kova {

// Turns the keeping on for this run (the game does at start); until then nothing is written. A
// state that cannot be written is told to the player once from here on.
void KeepGameState();
// Before the loaded puzzle is taken up: the digest of the set's bytes as that load read them, which
// ties the state and the records to the set.
void SetLoadedSetDigest(std::string digest);
const std::string& LoadedSetDigest();
// After every successful load: from now on the state file follows this puzzle.
void GameStateLoaded(const std::filesystem::path& data_file);
// After every change of the cells in play. Cheap: a copy of the board goes to a writer thread,
// which writes the newest copy it has; copies that come while it writes are coalesced.
void GameStateChanged();
// Returns once the last state handed over is on disk; the program's end calls it too.
void FlushGameState();
// What ties a state to its puzzle set: the board and the picture depend on the data and picture
// files' bytes alone, so the event file, read afresh by every load, is not part of it. The same
// digest as a load of those bytes gives.
std::string PlayedSetDigest(const std::filesystem::path& data_file);

}  // namespace kova
