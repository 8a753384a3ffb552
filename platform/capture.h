// Which control holds the pointer between a left press and its release, so a modal window can
// cancel it.
#pragma once

namespace kova {

class TPointerHolder {
 public:
  virtual ~TPointerHolder() = default;
  // Delivered as a left release at (-1, -1) in the holder's own coordinates.
  virtual void CancelHold() = 0;
};

void HoldPointer(TPointerHolder* holder);
void ReleasePointer(TPointerHolder* holder);
// Ends the current hold, if any, with its cancel release. Called before any modal window shows.
void CancelPointerHold();

}  // namespace kova
