// The one pointer hold of the program.
#include "platform/capture.h"

namespace kova {

namespace {
TPointerHolder* current_holder = nullptr;
}

void HoldPointer(TPointerHolder* holder) { current_holder = holder; }

void ReleasePointer(TPointerHolder* holder) {
  if (current_holder == holder) current_holder = nullptr;
}

void CancelPointerHold() {
  // Cleared first: the holder's cancel handler may itself show a window.
  TPointerHolder* holder = current_holder;
  current_holder = nullptr;
  if (holder != nullptr) holder->CancelHold();
}

}  // namespace kova
