// Moves counted as the history sees them, so undo and redo keep the count honest.
#include "play/tally.h"

#include <algorithm>

namespace kova {

std::int64_t AddFigure(std::int64_t figure, std::int64_t more) {
  return std::min(figure + std::clamp<std::int64_t>(more, 0, kMaxFigure), kMaxFigure);
}

void CountMove(TPlayTally& tally, const TPlayMove& move) {
  if (std::holds_alternative<TUndo>(move)) {
    if (tally.moves > 0) --tally.moves;
  } else {
    tally.moves = AddFigure(tally.moves, 1);
  }
}

void THintTally::Asked(TPlayTally& tally, const THint& hint) {
  if (last_ == hint) return;
  last_ = hint;
  tally.hints = AddFigure(tally.hints, 1);
}

}  // namespace kova
