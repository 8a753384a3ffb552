// What the accessible board says in words: its name, each cell's name, and what a move did.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/board.h"
#include "play/moves.h"
#include "play/playinput.h"
#include "play/playui.h"

namespace kova {

// "パズル盤 4×4".
std::string BoardName(const TBoard& board);
// Where the cell lies, whether its part is home, and the part's turn: "2行1列、正しい位置、上向き".
std::string CellName(const TBoard& board, std::int16_t cell);
// A short sentence of what an applied move did, on the board it left; a solve ends it with "完成".
std::string MoveSentence(const TBoard& board, const TPlayMove& move, const TMoveResult& result);

// What is spoken of each action of play. A move's words are its sentence and, where the keyboard
// cursor shows, its cell as it now is, before "完成".
std::string MoveSaid(const TBoard& board, const TPlayMove& move, const TMoveResult& result,
                     std::optional<std::int16_t> cursor);
// What an input did that is not a move: a part picked up or put back, a hint shown, or none to
// give; nothing when it did none of these.
std::string StepSaid(const TBoard& board, const TPlayUi& ui, const TPlayStep& step);
std::string PeekSaid(bool peeking);
// The puzzle by its name, and the board.
std::string LoadedSaid(const std::string& puzzle, const TBoard& board);

}  // namespace kova
