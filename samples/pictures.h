// The pictures of the bundled puzzles, drawn by code so that no picture file is shipped.
#pragma once

#include <QImage>

namespace kova {

// Each draws a side x side picture; the side is the board's, so the maker scales nothing. Every
// part of each looks different from every other part and from itself turned, so a player can
// tell where each belongs and which way up.
QImage DrawSunset(int side);
QImage DrawMosaic(int side);
QImage DrawHouse(int side);

}  // namespace kova
