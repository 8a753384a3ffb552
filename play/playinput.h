// Input turned into moves: keys and pointer events on the board give a move to apply or a change of
// the state of play. Which input counts when is decided here and nowhere else.
#pragma once

#include <cstdint>
#include <optional>

#include "core/board.h"
#include "play/keytable.h"
#include "play/moves.h"
#include "play/playui.h"

namespace kova {

// What a key asks of the game's windows rather than of play.
enum class TPlayRequest : std::uint8_t { None, SwitchSound, Records, Help, Shelf, Preferences };

// What an input asks of the window, beside the state of play it has changed.
struct TPlayStep {
  // The input is play's: the window does not pass it on.
  bool handled = false;
  // A part was picked up: the floating tile is drawn afresh with the part of drag_from.
  bool picked_up = false;
  std::optional<TPlayMove> move;
  // A hint was given, shown or played; it is counted.
  bool hinted = false;
  // A hint was asked for where none can be given.
  bool no_hint = false;
  // A part carried by keys went back to its own cell: put back, or dropped there.
  bool put_back = false;
  TPlayRequest request = TPlayRequest::None;
};

// The middle button and any other do nothing.
enum class TButton : std::uint8_t { Left, Right, Other };

// A pointer position on the board in client coordinates, and the client area's size.
struct TBoardPoint {
  int16_t x = 0;
  int16_t y = 0;
  int client_width = 0;
  int client_height = 0;
};

// Both edges of the client area count as inside.
bool InsideClient(const TBoardPoint& at);

TPlayStep PointerPress(TBoard& board, TPlayUi& ui, TButton button, const TBoardPoint& at);
TPlayStep PointerMove(TBoard& board, TPlayUi& ui, const TBoardPoint& at);
TPlayStep PointerRelease(TBoard& board, TPlayUi& ui, TButton button, const TBoardPoint& at);

TPlayStep KeyPress(TBoard& board, TPlayUi& ui, const TKeyPress& key);
TPlayStep KeyRelease(TBoard& board, TPlayUi& ui, const TKeyPress& key);

// Something took the keyboard from a carry by keys (a modal window, a menu): the part goes back.
void KeyCarryTaken(TBoard& board, TPlayUi& ui);
// The window lost the keyboard, so the key that holds the peek will not be seen let go.
void FocusLost(TPlayUi& ui);

}  // namespace kova
