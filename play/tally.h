// The figures of the game in play: moves made, hints used, time played.
#pragma once

#include <cstdint>
#include <optional>

#include "play/hints.h"
#include "play/moves.h"

namespace kova {

// No figure of play or of the records goes past this: far beyond a lifetime of play (thirty
// thousand years in milliseconds), and two such figures add without overflow.
inline constexpr std::int64_t kMaxFigure = 1'000'000'000'000'000;

// figure + more for figures within the bound, stopping at the bound.
std::int64_t AddFigure(std::int64_t figure, std::int64_t more);

struct TPlayTally {
  std::int64_t moves = 0;
  std::int64_t hints = 0;
  std::int64_t played_ms = 0;
  bool operator==(const TPlayTally&) const = default;
};

// After a move was applied: a swap, a turn or a restart counts one, an undo takes one back, a redo
// adds it again.
void CountMove(TPlayTally& tally, const TPlayMove& move);

// Hints counted as the player sees them: a hint asked for again before the next move is the same
// hint and counts once.
class THintTally {
 public:
  void Asked(TPlayTally& tally, const THint& hint);
  void Moved() { last_.reset(); }

 private:
  std::optional<THint> last_;
};

}  // namespace kova
