// The moves of the current puzzle, kept so they can be taken back and done again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "core/board.h"

namespace kova {

// What one cell holds.
struct TCellState {
  int16_t cell = 0;
  int16_t part_no = 0;
  int16_t part_dir = 0;
  bool operator==(const TCellState&) const = default;
};
using TCellStates = std::vector<TCellState>;

// What these cells of the board hold now.
TCellStates StatesOf(const TBoard& board, std::span<const int16_t> cells);
inline TCellStates StatesOf(const TBoard& board, std::initializer_list<int16_t> cells) {
  return StatesOf(board, std::span(cells.begin(), cells.size()));
}
// Gives each named cell exactly the values noted, whatever the turn rule would make of them.
void PutStates(TBoard& board, const TCellStates& states);

// The cells a move changed, as they were before it and after it.
struct TMove {
  TCellStates before;
  TCellStates after;
};

class TMoveHistory {
 public:
  // A new move; the moves taken back before it can no longer be done again.
  void Record(TMove move);
  // The cells as the last move found them, that move now taken back; nothing when none is left.
  std::optional<TCellStates> Undo();
  // The cells as the last move taken back left them, that move now done again.
  std::optional<TCellStates> Redo();
  void Clear();

 private:
  std::vector<TMove> moves_;
  // moves_[0, done_) are in effect; the rest were taken back.
  std::size_t done_ = 0;
};

// The history of the running game.
extern TMoveHistory MoveHistory;

}  // namespace kova
