// The moves of the current puzzle, kept so they can be taken back and done again.
#include "core/movehistory.h"

#include <utility>

namespace kova {

// Keeps each move as the states of its cells before and after, with done_ marking the place
// between undoing and redoing. Undo and Redo move that mark and hand back states without touching
// the board; the board changes when they go through PutStates.
TMoveHistory MoveHistory;

TCellStates StatesOf(const TBoard& board, std::span<const int16_t> cells) {
  TCellStates states;
  states.reserve(cells.size());
  for (const int16_t cell : cells)
    states.push_back({cell, board.part_no[cell], board.part_dir[cell]});
  return states;
}

void PutStates(TBoard& board, const TCellStates& states) {
  for (const TCellState& state : states) {
    board.part_no[state.cell] = state.part_no;
    board.part_dir[state.cell] = state.part_dir;
  }
}

void TMoveHistory::Record(TMove move) {
  // With three moves and done_ at 1, the last two are dropped and the new one becomes the second.
  moves_.resize(done_);
  moves_.push_back(std::move(move));
  done_ = moves_.size();
}

std::optional<TCellStates> TMoveHistory::Undo() {
  if (done_ == 0) return std::nullopt;
  --done_;
  return moves_[done_].before;
}

std::optional<TCellStates> TMoveHistory::Redo() {
  if (done_ == moves_.size()) return std::nullopt;
  ++done_;
  return moves_[done_ - 1].after;
}

void TMoveHistory::Clear() {
  moves_.clear();
  done_ = 0;
}

}  // namespace kova
