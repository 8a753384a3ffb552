// What the accessible board says in words: its name, each cell's name, and what a move did.
#pragma once

#include <cstdint>
#include <string>

#include "core/board.h"
#include "play/moves.h"

namespace kova {

// "パズル盤 4×4".
std::string BoardName(const TBoard& board);
// Where the cell lies, whether its part is home, and the part's turn: "2行1列、正しい位置、上向き".
std::string CellName(const TBoard& board, std::int16_t cell);
// A short sentence of what an applied move did, on the board it left; a solve ends it with "完成".
std::string MoveSentence(const TBoard& board, const TPlayMove& move, const TMoveResult& result);

}  // namespace kova
