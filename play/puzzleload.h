// The rules of a load beside its reading and drawing: loads counted, and play begun afresh.
#pragma once

#include <cstdint>

#include "core/board.h"
#include "core/movehistory.h"
#include "play/playui.h"

namespace kova {

// load_count counts successful loads up to this many, then starts again at 1.
inline constexpr int16_t kMaxLoadCount = 1000;

int16_t NextLoadCount(int16_t count);

// Once a load has committed its staged puzzle and shown its board: the load counted, the pointer
// taken to be over the first cell, no carry, no cursor, no peek, an empty history, and the board as
// loaded noted for a restart.
void PuzzleShown(TBoard& board, TPlayUi& ui, TMoveHistory& history);

}  // namespace kova
