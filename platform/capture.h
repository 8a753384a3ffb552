// Which control holds the pointer between a left press and its release, and what cancels the hold.
#pragma once

namespace kova {

class TPointerHolder {
 public:
  virtual ~TPointerHolder() = default;
  // Delivered as a left release at (-1, -1) in the holder's own coordinates.
  virtual void CancelHold() = 0;
};

// While a control holds the pointer, whatever takes the pointer or the keyboard from it (a menu
// opening, a window losing activation) cancels the hold, as a modal window does.
void HoldPointer(TPointerHolder* holder);
void ReleasePointer(TPointerHolder* holder);
// Ends the current hold, if any, with its cancel release: the one step every taker calls, the
// modal windows and the keyboard included.
void CancelPointerHold();
// True while the cancel release is delivered: its (-1, -1) is no place on the board, wherever the
// holding control stands.
bool CancellingHold();

}  // namespace kova
