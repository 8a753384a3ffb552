// Hints chosen so that each one leaves the board no worse: a part brought home never leaves it.
#include "play/hints.h"

namespace kova {

namespace {

// The turn rule counts every code up to 1 as upright.
bool Turned(int16_t code) { return code > 1; }

// Quarters counter-clockwise that take a code to 1 by the turn rule: codes past 4 go to 1 at once.
int QuartersToUpright(int16_t code) { return code > 4 ? 1 : 5 - code; }

// A part that lies away from its home, whose home holds a part that is not its own: swapping the
// two brings this one home and moves nothing that was home.
bool SwapsHome(const TBoard& board, int16_t cell) {
  const int16_t part = board.part_no[cell];
  return part != cell && part >= 1 && part <= board.parts_total && board.part_no[part] != part;
}

}  // namespace

std::optional<THint> HintOf(const TBoard& board) {
  for (int16_t k = 1; k <= board.parts_total; ++k) {
    if (SwapsHome(board, k)) return THint{k, board.part_no[k]};
  }
  for (int16_t k = 1; k <= board.parts_total; ++k) {
    if (board.part_no[k] == k && Turned(board.part_dir[k])) return THint{k, k};
  }
  return std::nullopt;
}

std::optional<TPlayMove> HintMoveOf(const TBoard& board) {
  const std::optional<THint> hint = HintOf(board);
  if (!hint) return std::nullopt;
  if (hint->home != hint->cell) return TSwap{hint->cell, hint->home};
  return TTurn{hint->cell, QuartersToUpright(board.part_dir[hint->cell])};
}

}  // namespace kova
