// Applying moves: each rule on the board, noted before and after for the history.
#include "play/moves.h"

#include <optional>
#include <utility>

namespace kova {

namespace {

// Turns, swaps and put cells go through Recorded, which notes the cells, runs the rule, notes them
// again and hands both to the history. Undo and redo go through Put, which writes back the states
// the history returns and records nothing itself. Both paths give the written cells, which
// ApplyMove turns into a result.
TCellList CellsOf(const TCellStates& states) {
  TCellList cells;
  cells.reserve(states.size());
  for (const TCellState& state : states) cells.push_back(state.cell);
  return cells;
}

// Applies a rule to these cells, noting what they hold before and after it.
template <typename Rule>
TCellList Recorded(TBoard& board, TMoveHistory& history, TCellList cells, Rule rule) {
  // Read before the rule runs, since the rule overwrites these cells.
  TMove noted{.before = StatesOf(board, cells), .after = {}};
  rule();
  noted.after = StatesOf(board, cells);
  history.Record(std::move(noted));
  return cells;
}

struct TApply {
  TBoard& board;
  TMoveHistory& history;

  std::optional<TCellList> operator()(const TTurn& turn) const {
    return Recorded(board, history, {turn.cell}, [&] {
      // Zero quarters turn nothing, yet Recorded still notes a move.
      for (int quarter = 0; quarter < turn.quarters; ++quarter) board.TurnCell(turn.cell);
    });
  }
  std::optional<TCellList> operator()(const TSwap& swap) const {
    return Recorded(board, history, {swap.from, swap.to},
                    [&] { board.SwapCells(swap.from, swap.to); });
  }
  std::optional<TCellList> operator()(const TPutCells& put) const {
    return Recorded(board, history, CellsOf(put.cells), [&] { PutStates(board, put.cells); });
  }
  std::optional<TCellList> operator()(TUndo) const { return Put(history.Undo()); }
  std::optional<TCellList> operator()(TRedo) const { return Put(history.Redo()); }

  std::optional<TCellList> Put(const std::optional<TCellStates>& states) const {
    // With no states the board stays unwritten and ApplyMove returns applied as false.
    if (!states) return std::nullopt;
    PutStates(board, *states);
    return CellsOf(*states);
  }
};

}  // namespace

TMoveResult ApplyMove(TBoard& board, TMoveHistory& history, const TPlayMove& move) {
  std::optional<TCellList> changed = std::visit(TApply{board, history}, move);
  if (!changed) return {};
  // Asked after the write, so an undo or redo can report solved too.
  return {.applied = true, .changed = std::move(*changed), .solved = board.IsSolved()};
}

}  // namespace kova
