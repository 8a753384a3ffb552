// The main window's way to its engine of play: moves asked for directly, and the state of play.
#include "core/board.h"
#include "forms/gameplay.h"
#include "forms/kovam.h"
#include "imaging/cellrect.h"

namespace kova {

QRect TfrmKOVAM::CellRect(std::int16_t cell) { return CellRectOf(Board.CellSquare(cell)); }

TPlayEngine& TfrmKOVAM::Engine() { return play_->Engine(); }

const TPlayUi& TfrmKOVAM::PlayUi() const { return play_->Engine().Ui(); }

void TfrmKOVAM::PlayMove(const TPlayMove& move) { Engine().Play(move); }

}  // namespace kova
