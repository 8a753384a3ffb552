// Showing a dialog modally, which first ends any pointer hold as the window system would, and
// where a dialog without a place of its own opens.
#pragma once

class QDialog;

namespace kova {

// Cancels the pointer hold, then runs the dialog until it closes; returns its result. The dialog
// blocks the game's main window (and a modal window already open over it) only: the help, a
// window of its own, stays usable meanwhile.
int ShowModal(QDialog& dialog);

// From now on every showing of the dialog opens centred over the main window, or over the screen
// while the main window is not shown, and inside the screen's available area.
void CentreOverMainWindow(QDialog& dialog);

}  // namespace kova
