// Continuing the last game: the state file checked against its puzzle set, then the board restored.
#include <optional>

#include "core/board.h"
#include "core/errors.h"
#include "core/gamestate.h"
#include "core/messages.h"
#include "forms/gamekeeper.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "imaging/boardview.h"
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
void CheckPuzzleSet(const TGameState& state) {
  const TSetFiles files = SetFilesOf(state.data_file);
  if (!FileExists(files.data_file) || !FileExists(files.picture_file)) {
    throw EGameStateError(msg::kLastPuzzleMissing);
  }
  if (FilesDigest({files.data_file, files.event_file, files.picture_file}) != state.files_digest) {
    throw EGameStateError(msg::kLastPuzzleChanged);
  }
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
  OpenPuzzle(state->data_file, [&] {
    // Only a set changed between the check and the load can get here with another board.
    if (Board.parts_num != state->parts_num || Board.parts_step != state->parts_step) {
      throw EGameStateError(msg::kLastPuzzleChanged);
    }
    for (std::int16_t k = 1; k <= Board.parts_total; ++k) {
      const TKeptCell& kept = state->cells[static_cast<std::size_t>(k - 1)];
      Board.part_no[k] = kept.part_no;
      Board.part_dir[k] = kept.part_dir;
    }
    // Only cells kept otherwise than the picture file shows them are drawn: a turn code outside
    // 1 to 4 would draw nothing new there.
    board_view_->Show(Board);
    GameStateLoaded(state->data_file);
    ReadyFinishEvents();
  });
}

}  // namespace kova
