// Drawing the cells of the board that differ from what the surface shows.
#include "imaging/boardview.h"

#include <algorithm>

namespace kova {

namespace {

// Cells past the arrays' room are never on a board.
int16_t LastCell(const TBoard& board) {
  return static_cast<int16_t>(std::clamp<int>(board.parts_total, 0, kBoardEntries));
}

bool OnBoard(const TBoard& board, int16_t cell) { return cell >= 1 && cell <= LastCell(board); }

}  // namespace

void TBoardView::Showing(const TBoard& board) {
  part_no_ = board.part_no;
  part_dir_ = board.part_dir;
}

std::vector<int16_t> TBoardView::Show(const TBoard& board, std::span<const int16_t> first) {
  std::vector<int16_t> drawn;
  // A move draws every cell it names, as the swap of two equal cells always did: one whose square
  // still shows the picture file, or an odd code's last tile, may change though its values do not.
  for (const int16_t cell : first) {
    if (OnBoard(board, cell)) Draw(board, cell, drawn);
  }
  // Most changes are the cells named: one comparison of the whole arrays spares the cell by cell
  // search.
  if (part_no_ == board.part_no && part_dir_ == board.part_dir) return drawn;
  for (int16_t cell = 1; cell <= LastCell(board); ++cell) {
    if (Differs(board, cell)) Draw(board, cell, drawn);
  }
  return drawn;
}

bool TBoardView::Differs(const TBoard& board, int16_t cell) const {
  return part_no_[cell] != board.part_no[cell] || part_dir_[cell] != board.part_dir[cell];
}

void TBoardView::Draw(const TBoard& board, int16_t cell, std::vector<int16_t>& drawn) {
  buffers_.DrawCell(surface_, cell, board.part_no[cell], board.part_dir[cell]);
  part_no_[cell] = board.part_no[cell];
  part_dir_[cell] = board.part_dir[cell];
  drawn.push_back(cell);
}

}  // namespace kova
