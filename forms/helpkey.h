// F1 in the game's own windows beside the main one, whose keys of play have it.
#pragma once

class QWidget;

namespace kova {

// F1 in this window, or in a control of it, opens the help as the main window's help command
// does. Nothing while there is no main window.
void AddHelpKey(QWidget& window);

}  // namespace kova
