// The moves of play on the main window: each applied by play, then its cells shown.
#include "core/board.h"
#include "core/movehistory.h"
#include "forms/boardaccess.h"
#include "forms/gamekeeper.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "forms/recordkeeper.h"
#include "imaging/boardview.h"
#include "imaging/cellrect.h"
#include "play/moves.h"

namespace kova {

QRect TfrmKOVAM::CellRect(std::int16_t cell) { return CellRectOf(Board.CellSquare(cell)); }

void TfrmKOVAM::PlayMove(const TPlayMove& move) {
  const TMoveResult result = ApplyMove(Board, MoveHistory, move);
  if (!result.applied) return;
  board_view_->Show(Board, result.changed);
  board_notes_->Moved(move, result);
  GameStateChanged();
  RecordsMoved(move, result.solved);
  if (result.solved) RunFinishEvents();
}

}  // namespace kova
