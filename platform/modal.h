// Showing a dialog modally, which first ends any pointer hold as the window system would.
#pragma once

class QDialog;

namespace kova {

// Cancels the pointer hold, then runs the dialog until it closes; returns its result. The dialog
// blocks the game's main window (and a modal window already open over it) only: the help, a
// window of its own, stays usable meanwhile.
int ShowModal(QDialog& dialog);

}  // namespace kova
