// Moves as values, and the one function that applies any of them to the board.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "core/board.h"
#include "core/movehistory.h"

namespace kova {

// The part in a cell turned this many quarters counter-clockwise, by the turn rule each time.
struct TTurn {
  int16_t cell = 0;
  int quarters = 1;
  bool operator==(const TTurn&) const = default;
};
// The contents of two cells exchanged, each part with its turn code.
struct TSwap {
  int16_t from = 0;
  int16_t to = 0;
  bool operator==(const TSwap&) const = default;
};
// Cells given exactly these values, also turn codes the turn rule would never give.
struct TPutCells {
  TCellStates cells;
  bool operator==(const TPutCells&) const = default;
};
// The last move taken back, or the last one taken back done again; neither is recorded.
struct TUndo {
  bool operator==(const TUndo&) const = default;
};
struct TRedo {
  bool operator==(const TRedo&) const = default;
};

using TPlayMove = std::variant<TTurn, TSwap, TPutCells, TUndo, TRedo>;

// The cells of the board a move wrote, in the order it wrote them.
using TCellList = std::vector<int16_t>;

struct TMoveResult {
  // False when there was nothing to take back or do again: the board is as it was.
  bool applied = false;
  TCellList changed;
  // The move was applied and left the board solved: the finish events run.
  bool solved = false;
};

// Applies the move and records it in the history, so it can be taken back.
TMoveResult ApplyMove(TBoard& board, TMoveHistory& history, const TPlayMove& move);

}  // namespace kova
