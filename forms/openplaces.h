// The places the open dialog's side panel offers a player: the bundled puzzles, the player's own,
// home, pictures.
#pragma once

#include <QFileDialog>
#include <QString>

namespace kova {

// The folder of the bundled puzzle sets for a program in program_dir: installed beside it under
// the data folder, or samples/ in the build tree; empty when neither is there.
QString SampleFolder(const QString& program_dir);

// The folder of the player's own puzzles, where the maker window puts them by default:
// $XDG_DATA_HOME/kova100/puzzles.
QString PlayerPuzzleFolder();

// Puts the bundled puzzles, the player's own puzzles, the home folder and the pictures folder,
// those that exist, in the dialog's side panel. The folder the dialog starts in is left as it is.
void OfferPlayerPlaces(QFileDialog& dialog);

// Gives the dialog a size and columns at which names, sizes and dates read whole, and has it open
// centred over the game.
void FitOpenDialog(QFileDialog& dialog);

}  // namespace kova
