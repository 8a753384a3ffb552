// The two moves of play, whichever input asked for them: turning a part and swapping two parts.
#include "core/board.h"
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

}  // namespace

QRect TfrmKOVAM::CellRect(std::int16_t cell) { return CellRectOf(Board.CellSquare(cell)); }

void TfrmKOVAM::TurnPart(std::int16_t cell) {
  Board.TurnCell(cell);
  PictureBuffers.DrawCell(Image1->Canvas(), cell, Board.part_no[cell], Board.part_dir[cell]);
  GameStateChanged();
  if (Board.IsSolved()) RunFinishEvents();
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
  Board.SwapCells(from, to);
  GameStateChanged();
  if (Board.IsSolved()) RunFinishEvents();
}

}  // namespace kova
