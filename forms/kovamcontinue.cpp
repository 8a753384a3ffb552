// Continuing the last game: the state file checked against its puzzle set, then the board restored.
#include <optional>
#include <string>
#include <utility>

#include "core/board.h"
#include "core/errors.h"
#include "core/gamestate.h"
#include "core/messages.h"
#include "core/puzzleset.h"
#include "forms/gamekeeper.h"
#include "forms/kovam.h"
#include "forms/settings.h"
#include "platform/fileexists.h"
#include "platform/reporter.h"
#include "platform/statefile.h"

namespace kova {

namespace {

TGameState ReadLastGame() {
  const TStateBytes read = ReadStateFile(GameStateFile());
  if (read.kind == TStateBytes::TKind::Missing) throw EGameStateError(msg::kNoLastGame);
  std::optional<TGameState> state;
  if (read.kind == TStateBytes::TKind::Read) state = ParseGameState(read.bytes);
  if (!state) throw EGameStateError(msg::kLastGameDamaged);
  return *state;
}

// The set must be the very bytes the game was played on: a picture or board changed since would
// put the kept cells on a different puzzle.
void CheckSameSet(const TGameState& state) {
  if (PlayedSetDigest(state.data_file) != state.files_digest) {
    throw EGameStateError(msg::kLastPuzzleChanged);
  }
}

// Before the load: the files are there and unchanged, so a refusal costs no load.
void CheckPuzzleSet(const TGameState& state) {
  const TSetFiles files = SetFilesOf(state.data_file);
  if (!FileExists(files.data_file) || !FileExists(files.picture_file)) {
    throw EGameStateError(msg::kLastPuzzleMissing);
  }
  CheckSameSet(state);
}

// On the staged board, before the load commits: the set may have changed while it was read, and a
// record whose digest was taken after such a change holds the cells of another board.
void CheckStagedBoard(const TGameState& state, const TBoard& staged) {
  CheckSameSet(state);
  if (!StateFitsBoard(state, staged)) throw EGameStateError(msg::kLastPuzzleChanged);
}

}  // namespace

void TfrmKOVAM::ContinueLastGame() {
  std::optional<TGameState> state;
  Guarded([&] {
    TGameState read = ReadLastGame();
    CheckPuzzleSet(read);
    state = std::move(read);
  });
  if (!state) return;
  // A refused continue starts as a first start does, with the folder the settings gave.
  const std::string ko_dir = Settings.KoDir;
  TCellStates kept;
  for (std::size_t k = 0; k < state->cells.size(); ++k) {
    const TKeptCell& cell = state->cells[k];
    kept.push_back({static_cast<std::int16_t>(k + 1), cell.part_no, cell.part_dir});
  }
  const bool continued = OpenPuzzle(
      state->data_file, [&](const TBoard& staged) { CheckStagedBoard(*state, staged); },
      std::move(kept));
  if (!continued) Settings.KoDir = ko_dir;
}

}  // namespace kova
