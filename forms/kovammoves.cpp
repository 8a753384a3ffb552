// The moves of play, whichever input asked for them: turning a part, swapping two parts, and
// taking a move back or doing it again.
#include <initializer_list>
#include <utility>

#include "core/board.h"
#include "core/movehistory.h"
#include "forms/gamekeeper.h"
#include "forms/kovam.h"
#include "forms/kovamem.h"
#include "imaging/cellrect.h"
#include "imaging/picturebuffers.h"

namespace kova {

namespace {

// swap_on over the two cell draws of a swap, cleared also when a draw fails.
class TSwapDraws {
 public:
  TSwapDraws() { swap_on = true; }
  ~TSwapDraws() { swap_on = false; }
  TSwapDraws(const TSwapDraws&) = delete;
  TSwapDraws& operator=(const TSwapDraws&) = delete;
};

// Applies a rule to the board, noting the cells it touches before and after for the history.
template <typename Rule>
void Recorded(std::initializer_list<std::int16_t> cells, Rule rule) {
  TMove move{.before = StatesOf(Board, cells), .after = {}};
  rule();
  move.after = StatesOf(Board, cells);
  MoveHistory.Record(std::move(move));
}

}  // namespace

QRect TfrmKOVAM::CellRect(std::int16_t cell) { return CellRectOf(Board.CellSquare(cell)); }

void TfrmKOVAM::TurnPart(std::int16_t cell, int quarters) {
  Recorded({cell}, [&] {
    for (int quarter = 0; quarter < quarters; ++quarter) Board.TurnCell(cell);
  });
  PictureBuffers.DrawCell(Image1->Canvas(), cell, Board.part_no[cell], Board.part_dir[cell]);
  MoveDone();
}

void TfrmKOVAM::SwapParts(std::int16_t from, std::int16_t to) {
  TCanvas& board = Image1->Canvas();
  {
    const TSwapDraws swap;
    PictureBuffers.DrawCell(board, from, Board.part_no[to], Board.part_dir[to]);
    PictureBuffers.DrawCell(board, to, Board.part_no[from], Board.part_dir[from]);
  }
  // Hiding the marker and the tile repaints the cells they covered, but a drag begun on the tile
  // leaves the tile on its first cell, and other inputs hide nothing: both cells are asked for,
  // so the swap shows at once.
  board.Changed(CellRect(from));
  board.Changed(CellRect(to));
  Recorded({from, to}, [&] { Board.SwapCells(from, to); });
  MoveDone();
}

void TfrmKOVAM::UndoMove() {
  if (const auto cells = MoveHistory.Undo()) PutCells(*cells);
}

void TfrmKOVAM::RedoMove() {
  if (const auto cells = MoveHistory.Redo()) PutCells(*cells);
}

// The exact values noted, also turn codes the turn rule would never give back.
void TfrmKOVAM::PutCells(const TCellStates& states) {
  PutStates(Board, states);
  for (const TCellState& cell : states) {
    PictureBuffers.DrawCell(Image1->Canvas(), cell.cell, cell.part_no, cell.part_dir);
  }
  MoveDone();
}

// Every change of the board ends here, once its cells are redrawn.
void TfrmKOVAM::MoveDone() {
  GameStateChanged();
  if (Board.IsSolved()) RunFinishEvents();
}

}  // namespace kova
