// Play begun afresh by a load.
#include "play/puzzleload.h"

#include "play/restart.h"

namespace kova {

namespace {
// A load's end steps the count, then resets board, interface state and history together.
constexpr int16_t kFirstCount = 1;
constexpr int16_t kFirstCell = 1;
}  // namespace

int16_t NextLoadCount(int16_t count) {
  // 999 gives 1000, and 1000 gives 1.
  return count >= kMaxLoadCount ? kFirstCount : static_cast<int16_t>(count + 1);
}

void PuzzleShown(TBoard& board, TPlayUi& ui, TMoveHistory& history) {
  board.load_count = NextLoadCount(board.load_count);
  board.cur_cell = kFirstCell;
  board.drag_on = false;
  ui = TPlayUi{};
  ui.playing = true;
  // Noted after ui is replaced, which would otherwise wipe it.
  ui.loaded = AllCellsOf(board);
  history.Clear();
}

}  // namespace kova
