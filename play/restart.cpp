// Restart as the cells that differ from the loaded board, so only they are redrawn.
#include "play/restart.h"

namespace kova {

TCellStates AllCellsOf(const TBoard& board) {
  TCellStates cells;
  for (int16_t k = 1; k <= board.parts_total; ++k) {
    cells.push_back({k, board.part_no[k], board.part_dir[k]});
  }
  return cells;
}

std::optional<TPutCells> RestartMoveOf(const TBoard& board, const TCellStates& loaded) {
  TPutCells put;
  for (const TCellState& cell : loaded) {
    if (board.part_no[cell.cell] != cell.part_no || board.part_dir[cell.cell] != cell.part_dir) {
      put.cells.push_back(cell);
    }
  }
  if (put.cells.empty()) return std::nullopt;
  return put;
}

}  // namespace kova
