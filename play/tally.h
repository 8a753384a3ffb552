// The figures of the game in play: moves made, hints used, time played.
#pragma once

#include <cstdint>

#include "play/moves.h"

namespace kova {

struct TPlayTally {
  std::int64_t moves = 0;
  std::int64_t hints = 0;
  std::int64_t played_ms = 0;
  bool operator==(const TPlayTally&) const = default;
};

// After a move was applied: a swap, a turn or a restart counts one, an undo takes one back, a redo
// adds it again.
void CountMove(TPlayTally& tally, const TPlayMove& move);

}  // namespace kova
