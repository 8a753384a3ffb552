// The main window's way to the shelf: shown as the other boxes are, its choice acted on after.
#pragma once

namespace kova {

class TfrmKOVAM;

// Shows the shelf over the game; then a puzzle chosen is loaded as the open command loads it
// (start events included), a picture chosen goes to the maker window, and the open dialog is
// shown when asked for.
void OpenShelf(TfrmKOVAM& game);

}  // namespace kova
