// Showing a dialog modally, which first ends any pointer hold as the window system would.
#pragma once

class QDialog;

namespace kova {

// Cancels the pointer hold, then runs the dialog until it closes; returns its result.
int ShowModal(QDialog& dialog);

}  // namespace kova
