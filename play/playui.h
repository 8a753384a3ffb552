// The state of play beside the board: the keyboard cursor, who carries a part, the peek, a hint.
#pragma once

#include <cstdint>
#include <optional>

#include "core/movehistory.h"

namespace kova {

// Who holds the part being carried.
enum class TCarrier : std::uint8_t { None, Mouse, Keys };

// The carry itself is the board's drag_on from its drag_from, and the cursor's cell is the board's
// cur_cell, which the pointer moves as well; this holds what the board does not.
struct TPlayUi {
  // A puzzle is shown; until the first one no key plays.
  bool playing = false;
  // The keyboard cursor frame shows, on cur_cell.
  bool cursor_shown = false;
  TCarrier carrier = TCarrier::None;
  bool peeking = false;
  // The cell the floating tile stands on; none while it stays where the board's layout put it.
  std::optional<std::int16_t> tile_cell;
  // The cell a hint marks as the home of the part under the cursor, until the next key or pointer
  // use.
  std::optional<std::int16_t> hint_home = std::nullopt;
  // Every cell as the puzzle was loaded, which a restart puts back.
  TCellStates loaded = {};

  bool operator==(const TPlayUi&) const = default;
};

}  // namespace kova
