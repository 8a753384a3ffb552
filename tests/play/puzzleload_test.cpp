// A load's count of loads, and play begun afresh after it.
#include "play/puzzleload.h"
#include "play/restart.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

// The count runs from 1 to 1000 and then goes back to 1, so 0 is a value before the first load
// that the wrap never returns to.
TEST(PuzzleLoad, CountWrapsAfterAThousand) {
  struct Case {
    int16_t before, after;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{999, 1000}, Case{1000, 1}}) {
    EXPECT_EQ(NextLoadCount(c.before), c.after) << c.before;
  }
}

TEST(PuzzleLoad, PlayBeginsAfresh) {
  TBoard board;
  board.cur_cell = 9;
  board.drag_on = true;
  board.drag_from = 4;
  board.load_count = 1000;
  TPlayUi ui{.playing = true,
             .cursor_shown = true,
             .carrier = TCarrier::Keys,
             .peeking = true,
             .tile_cell = 9};
  TMoveHistory history;
  history.Record({.before = {{1, 1, 1}}, .after = {{1, 1, 2}}});
  PuzzleShown(board, ui, history);
  EXPECT_EQ(board.load_count, 1);
  EXPECT_EQ(board.cur_cell, 1);
  EXPECT_FALSE(board.drag_on);
  // Only the flag of the drag is cleared; drag_from keeps its old 4.
  EXPECT_EQ(board.drag_from, 4);
  TPlayUi fresh;
  fresh.playing = true;
  // The board as loaded, for a restart.
  fresh.loaded = AllCellsOf(board);
  // The whole struct is compared, so a leftover such as peeking or tile_cell 9 fails here.
  EXPECT_EQ(ui, fresh);
  EXPECT_FALSE(history.Undo());
}

}  // namespace
}  // namespace kova
