// Moves counted as the history sees them, so undo and redo keep the count honest.
#include "play/tally.h"

namespace kova {

void CountMove(TPlayTally& tally, const TPlayMove& move) {
  if (std::holds_alternative<TUndo>(move)) {
    if (tally.moves > 0) --tally.moves;
  } else {
    ++tally.moves;
  }
}

}  // namespace kova
