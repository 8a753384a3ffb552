// Hints: which part out of place to show, where it belongs, and the move that puts it right.
#pragma once

#include <cstdint>
#include <optional>

#include "core/board.h"
#include "play/moves.h"

namespace kova {

struct THint {
  // The cell of the part out of place.
  int16_t cell = 0;
  // The cell where that part belongs; the same cell for a part home but turned.
  int16_t home = 0;
  bool operator==(const THint&) const = default;
};

// The first part that a swap can bring home, else the first part home but turned; nothing on a
// solved board, or where no part can be put right (part numbers a data file left out of range or
// twice over).
std::optional<THint> HintOf(const TBoard& board);
// The one move that puts the hinted part right: the swap that brings it home, or the turn, by as
// many quarters as it needs, that makes it upright. Neither ever adds a part out of place or
// turned.
std::optional<TPlayMove> HintMoveOf(const TBoard& board);

}  // namespace kova
