// Restart: every cell put back as the puzzle was loaded, as one move.
#pragma once

#include <optional>

#include "core/board.h"
#include "core/movehistory.h"
#include "play/moves.h"

namespace kova {

// Every cell of the board as it stands: what a load notes as the board to restart from.
TCellStates AllCellsOf(const TBoard& board);
// The cells that differ from the loaded ones, given their loaded values; nothing when none does.
std::optional<TPutCells> RestartMoveOf(const TBoard& board, const TCellStates& loaded);

}  // namespace kova
